#pragma once
// Control data of the pile-head stiffness-matrix analysis. Filled by the FOUNDATION STIFFNESS reader in
// internal units (in, lb, rad or m, kN, rad); LGO keeps load case 1's loading in the Case1 fields while the
// matrix is computed. Every call starts it blank.

#include <cstdint>

#include "state/load_cases.h"

constexpr int Max_Kmatrix_Points = 101;
constexpr int Max_Kmatrix_Steps = Max_Load_Cases;  // the 2 x Num_Kmatrix_Points steps are stored as load cases

// `Kmatrix_Computation_Method`: what the two series of steps grow towards.
enum Kmatrix_Method : int32_t {
    Kmatrix_From_Case1_Loads = 0,          // load case 1's shear and moment
    Kmatrix_From_Case1_Displacements = 1,  // the head deflection and rotation load case 1 produced
    Kmatrix_From_Input_Displacements = 2,  // Max_Head_Displacement and Max_Head_Rotation
};

// `Kmatrix_Point_Distribution` and `Pushover_Point_Distribution` 0 and 1.
enum Point_Distribution : int32_t {
    Point_Distribution_Logarithmic = 0,
    Point_Distribution_Arithmetic = 1,
    Point_Distribution_User_List = 2,  // pushover only
};

struct Stiffness_Control_Record {
    int32_t Kmatrix_Computation_Method = 0;  // Kmatrix_Method
    int32_t Num_Kmatrix_Points = 0;          // steps per series, at most Max_Kmatrix_Points
    int32_t Kmatrix_Point_Distribution = 0;  // Point_Distribution
    double Max_Head_Displacement = 0.0;      // method 2
    double Max_Head_Rotation = 0.0;          // method 2, rad
    double Case1_Condition_1 = 0.0;          // copy of load case 1 while the matrix is computed
    double Case1_Condition_2 = 0.0;
    double Case1_Axial_Thrust = 0.0;         // the axial thrust of every step
};
extern Stiffness_Control_Record Stiffness_Control;
