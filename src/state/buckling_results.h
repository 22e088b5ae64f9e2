#pragma once
// The responses of every stored buckling trial and the fitted buckling capacity. Filled by the buckling
// analysis; kept until the next buckling analysis. Internal units (lb or kN for thrusts).

#include "base/table.h"

constexpr int Buckling_Result_Slots = 104;  // room for the trials (at most Max_Buckling_Trials are run)

struct Buckling_Results_Record {
    Table<double, Buckling_Result_Slots> BK_Thrust;          // axial thrust of the trial
    Table<double, Buckling_Result_Slots> BK_Top_Deflection;  // Y of node 1
    Table<double, Buckling_Result_Slots> BK_Max_Moment;      // signed, of largest magnitude along the pile
    Table<double, Buckling_Result_Slots> BK_Max_Shear;       // signed, of largest magnitude along the pile
    double BK_Capacity = 0.0;  // the hyperbolic fit's capacity, then limited
    double BK_Fit_A = 0.0;     // slope of the fit
    double BK_Fit_B = 0.0;     // intercept of the fit
};
extern Buckling_Results_Record Buckling_Results;
