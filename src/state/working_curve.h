#pragma once
// One user moment curve of a type-13 section in table units (kip-in and kip-in2 in US customary runs, kN-m
// and kN-m2 in SI runs), with a leading zero point when the input curve starts above zero moment. Scratch of
// the section driver: every curve overwrites it.

#include "base/table.h"
#include "state/pile_sections.h"

constexpr int Max_Working_Curve_Points = Max_User_Curve_Points + 2;

struct Working_Curve_Record {
    Table<double, Max_Working_Curve_Points> Working_Moment;
    Table<double, Max_Working_Curve_Points> Working_Curvature;
    Table<double, Max_Working_Curve_Points> Working_EI;
};
extern Working_Curve_Record Working_Curve;
