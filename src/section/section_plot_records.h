#pragma once
// The plot records of a section's curves in Section_EI_Tables: one record per point with its moment, bending
// stiffness and curvature, labelled with the section, the thrust and the point.

#include <string_view>

#include "state/section_ei_tables.h"

// The three tables a curve is read from (the top tables, or the bottom ones of a tapered elastic section).
struct Curve_Table_Set {
    const Section_Curve_Table<double>& moment;
    const Section_Curve_Table<double>& stiffness;
    const Section_Curve_Table<double>& curvature;
};
Curve_Table_Set Top_Curve_Tables();

// Points 1 to `points` of curve t of section s: moment, stiffness and curvature in scientific form, then
// `label`, s, ", AxLd#=", t, `point_word` and the point.
void Write_Curve_Point_Records(const Curve_Table_Set& tables, int s, int t, int points, std::string_view label,
                               std::string_view point_word);
