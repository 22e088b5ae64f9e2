#pragma once
// Moment, bending-stiffness and curvature curves of every section for every axial thrust, with the plastic-hinge
// limits and the thrusts the curves belong to. Filled by section analysis, one section's entries at a time;
// keeps older values of the same call beyond each curve's points, which nothing reads. It is large, so a call
// does not clear it: every section's curves are computed before any of them is read.

#include <cstdint>

#include "base/table.h"
#include "state/axial_thrust_list.h"
#include "state/pile_sections.h"

// Curves are indexed (point, thrust, section): thrust t is entry t of the section's own Curve_Thrust list
// (sections can be analysed for different thrusts), section s counts from the pile head, curvature ascends
// along the points. Table units are kip-in, kip-in2 and rad/in (US customary) or kN-m, kN-m2 and rad/m (SI);
// the nodes work in lb and in, so US customary moments are divided by 1000 on the way into a table and
// stiffnesses multiplied by 1000 on the way out.

constexpr int Max_Curve_Points = 150;

template <typename T>
using Section_Curve_Table = Table3<T, Max_Curve_Points, Max_Axial_Thrusts, Max_Sections>;
template <typename T>
using Section_Thrust_Table = Table2<T, Max_Axial_Thrusts, Max_Sections>;

struct Section_EI_Tables_Record {
    Section_Curve_Table<double> Moment_Table;
    Section_Curve_Table<double> EI_Table;
    Section_Curve_Table<double> Curvature_Table;
    Section_Thrust_Table<int32_t> Curve_Point_Count;      // valid points of each curve
    Section_Thrust_Table<double> Nominal_Moment_Capacity; // in-lb (the curve's kip-in x 1000) / kN-m
    // The same at the bottom of a tapered elastic section.
    Section_Curve_Table<double> Moment_Table_Bottom;
    Section_Curve_Table<double> EI_Table_Bottom;
    Section_Curve_Table<double> Curvature_Table_Bottom;
    Section_Thrust_Table<int32_t> Curve_Point_Count_Bottom;
    Section_Thrust_Table<double> Nominal_Moment_Capacity_Bottom;
    Section_Thrust_Table<int32_t> Hinge_Check;  // > 0: a node reaching Hinge_Point's curvature forms a hinge
    Section_Thrust_Table<int32_t> Hinge_Point;  // the point whose curvature marks a plastic hinge
    // The thrusts of each section's curves, ascending: kips / kN, compression positive.
    Table<int32_t, Max_Sections> Curve_Thrust_Count;
    Section_Thrust_Table<double> Curve_Thrust;  // (thrust, section)
};
extern Section_EI_Tables_Record Section_EI_Tables;
