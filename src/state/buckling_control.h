#pragma once
// Control data of the pile buckling analysis. Filled by the DATA PILE BUCKLING ANALYSIS reader (only while
// "ComputePileBuckling YES" is set) in internal units; the analysis may lower both loads, and the lowered
// values stay. Every call starts it blank.

#include <cstdint>

constexpr int Max_Buckling_Trials = 101;  // at most this many axial loads (Num_Buckling_Loads)

// `Buckling_Head_Fixity`: the pile-head condition of every trial.
enum Buckling_Fixity : int32_t {
    Buckling_Shear_And_Moment = 0,         // Loading Type 1
    Buckling_Shear_And_Slope = 1,          // Loading Type 2
    Buckling_Shear_And_Rot_Stiffness = 2,  // Loading Type 3
};

struct Buckling_Control_Record {
    int32_t Buckling_Head_Fixity = 0;         // Buckling_Fixity
    int32_t Num_Buckling_Loads = 0;           // trial thrusts
    double Buckling_Head_Shear = 0.0;         // lb / kN
    double Buckling_Head_Moment = 0.0;        // in-lb / kN-m (fixity 0)
    double Buckling_Head_Slope = 0.0;         // rad (fixity 1)
    double Buckling_Head_Rot_Stiffness = 0.0; // moment per radian (fixity 2)
    double Min_Buckling_Load = 0.0;           // first and last compression load, lb / kN
    double Max_Buckling_Load = 0.0;
};
extern Buckling_Control_Record Buckling_Control;
