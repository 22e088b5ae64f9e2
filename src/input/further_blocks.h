#pragma once
// The further blocks of the input data file: the axial thrusts of a run for bending properties only, the tip
// resistance curves, pile batter and ground slope, group-action p-y multipliers, the LRFD load combinations
// and the depths of printed p-y curves.

void Read_Axial_Thrust_Loads();    // AXIAL THRUST LOADS
void Read_Axial_Thrust_Loading();  // AXIAL THRUST LOADING: a mode line first
void Read_Tip_Shear_Curve();       // TIP SHEAR
void Read_Tip_Moment_Curve();      // TIP MOMENT
void Read_Pile_Batter_And_Slope(); // PILE BATTER AND SLOPE
void Read_Group_Effect_Factors();  // GROUPEFF and GROUP EFFECT FACTORS
void Read_LRFD_Factors();          // LRFD FACTORS AND CASES
void Read_PY_Output_Depths();      // DEPTHS OF PRINTED P-Y CURVES

// Checks the factors of LRFD combination c: Input Data Error 72 when its load factors add up to 0 or less,
// else Input Data Error 73 when its moment resistance factor is 0 or less.
void Check_LRFD_Factors(int c);
