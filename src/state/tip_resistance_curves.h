#pragma once
// Resistance at the pile tip: shear versus tip deflection ("UseTipShear") and moment versus tip rotation
// ("UseTipMoment"), piecewise linear, abscissae ascending from 0. Filled by the TIP SHEAR and TIP MOMENT
// readers in internal units; every call starts it empty.

#include <cstdint>

#include "base/table.h"

constexpr int Max_Tip_Curve_Points = 52;

struct Tip_Resistance_Curves_Record {
    int32_t Num_Tip_Shear_Points = 0;
    Table<double, Max_Tip_Curve_Points> Tip_Shear_Displacement;  // in / m
    Table<double, Max_Tip_Curve_Points> Tip_Shear_Force;         // lb / kN
    int32_t Num_Tip_Moment_Points = 0;
    Table<double, Max_Tip_Curve_Points> Tip_Moment_Rotation;     // rad
    Table<double, Max_Tip_Curve_Points> Tip_Moment_Resistance;   // in-lb / kN-m
};
extern Tip_Resistance_Curves_Record Tip_Resistance_Curves;
