#pragma once
// The pile as a polyline of section end points: entry 2k - 1 is the top and 2k the bottom of section k. Filled
// by the SECTIONS reader; every call starts it empty.

#include <cstdint>

#include "base/table.h"
#include "state/pile_sections.h"

constexpr int Max_Section_End_Points = 2 * Max_Sections;

struct Section_End_Points_Record {
    int32_t Number_Of_Section_End_Points = 0;  // twice Number_Of_Sections
    Table<double, Max_Section_End_Points> End_Point_Depth;   // below the pile head (ft / m, in after the echo)
    Table<double, Max_Section_End_Points> End_Point_Width;   // width or diameter facing the soil: the pile
                                                             // width of the p-y models
    Table<double, Max_Section_End_Points> End_Point_Second_Dimension;  // pole diameter of an embedded pole
    Table<double, Max_Section_End_Points> End_Point_Inertia;
    Table<double, Max_Section_End_Points> End_Point_Modulus;  // elastic modulus
    Table<double, Max_Section_End_Points> End_Point_Area;
};
extern Section_End_Points_Record Section_End_Points;
