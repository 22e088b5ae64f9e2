#pragma once
// The pile-head load cases: Loading Type, head conditions, axial thrust, length-study flag. Filled by the
// LOADING and thrust readers; the pushover, stiffness-matrix and buckling analyses write their steps over the
// entries. Every call starts it empty (in an LRFD run Num_Load_Cases becomes the number of combinations).

#include <cstdint>

#include "base/table.h"

// Input load cases (and LRFD combinations) of one run.
constexpr int Max_Input_Load_Cases = 100;
// Room in every table indexed by load case that the pushover and stiffness-matrix analyses write:
// they store up to 2 x 101 steps as load cases.
constexpr int Max_Load_Cases = 204;

// Loading Types: what `Condition_1` and `Condition_2` prescribe at the pile head (also `i_Type_BC`).
enum Loading_Type : int32_t {
    Loading_Shear_And_Moment = 1,          // shear, moment
    Loading_Shear_And_Slope = 2,           // shear, slope (rad)
    Loading_Shear_And_Rot_Stiffness = 3,   // shear, rotational stiffness (moment per radian)
    Loading_Deflection_And_Moment = 4,     // deflection, moment
    Loading_Deflection_And_Slope = 5,      // deflection, slope (rad)
};

// Values in lb, in-lb and in (US customary) or kN, kN-m and m (SI); never converted after reading.
struct Load_Cases_Record {
    int32_t Num_Load_Cases = 0;
    Table<int32_t, Max_Load_Cases> Load_Type;        // Loading Type 1..5
    Table<double, Max_Load_Cases> Condition_1;       // head shear or deflection, by Loading Type
    Table<double, Max_Load_Cases> Condition_2;       // head moment, slope or rotational stiffness
    Table<double, Max_Load_Cases> Axial_Thrust_Force;  // axial thrust of the case (compression positive)
    Table<bool, Max_Load_Cases> Compute_Top_Y_Vs_Pile_Length;  // run the length study after the case
};
extern Load_Cases_Record Load_Cases;
