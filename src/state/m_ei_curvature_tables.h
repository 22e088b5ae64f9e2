#pragma once
// The moment-curvature curves of the section being analysed, one per thrust of Section_Thrusts (curve i is the
// i-th thrust), each of up to Max_Curve_Points points of increasing curvature, with the extreme values and run
// letters of every point, the nominal capacity of every curve and its equivalent elastoplastic curve. Rebuilt
// for every section; a later section overwrites it, and a field the current section's kind does not set keeps
// older values of the same call, which nothing reads for that kind. It is large, so a call does not clear it. Units of the section analysis: kips, inches, ksi, in-kips, kip-in2 and rad/in (US customary),
// kN, metres, kPa, kN-m, kN-m2 and rad/m (SI); compression positive.

#include <array>
#include <cstdint>

#include "base/table.h"
#include "state/axial_thrust_list.h"
#include "state/section_ei_tables.h"

constexpr int Elastoplastic_Points = 4;

template <typename T>
using MC_Point_Table = Table2<T, Max_Curve_Points, Max_Axial_Thrusts>;  // (point, curve)
template <typename T>
using MC_Curve_Table = Table<T, Max_Axial_Thrusts>;
using EP_Point_Table = Table2<double, Elastoplastic_Points, Max_Axial_Thrusts>;

// The three run letters of a point: "C" or blank; "Y", "Z" or blank; "T" or blank.
using Point_Letters = std::array<char, 3>;

struct M_EI_Curvature_Tables_Record {
    MC_Point_Table<double> MC_Curvature;
    MC_Point_Table<double> MC_Moment;
    MC_Point_Table<double> MC_EI;                  // moment / curvature
    MC_Point_Table<double> MC_Neutral_Axis;        // depth below the compression edge
    MC_Point_Table<double> MC_Compression_Strain;  // extreme compression fibre, total strain (prestress shortening included)
    MC_Point_Table<double> MC_Tension_Strain;      // extreme tension fibre
    MC_Point_Table<double> MC_Concrete_Stress;     // largest concrete stress over the slices
    MC_Point_Table<double> MC_Bar_Stress;          // bar stress of greatest magnitude, with its sign
    MC_Point_Table<double> MC_Steel_Stress;        // casing, pipe wall or H shape: greatest magnitude
    MC_Point_Table<double> MC_Core_Steel_Stress;   // core steel: greatest magnitude
    MC_Point_Table<double> MC_Confined_Stress;     // largest confined concrete stress
    MC_Point_Table<double> MC_Cover_Stress;        // largest cover concrete stress
    MC_Point_Table<double> MC_Least_Bar_Strain;    // most tensile strain of the bars
    MC_Point_Table<Point_Letters> MC_Point_Flags;
    MC_Curve_Table<int32_t> MC_Point_Count;
    MC_Curve_Table<double> MC_Moment_Capacity;     // nominal moment capacity of the curve
    MC_Curve_Table<double> MC_Capacity_Strain;     // compressive strain at which the capacity was taken
    MC_Curve_Table<int32_t> MC_Yield_Point;        // first point with yielded steel; 0 when none
    MC_Curve_Table<int32_t> MC_Crack_Point;        // first point with cracked concrete; 0 when none
    // The equivalent elastoplastic curve of each curve: the origin, first yield, the plastic point, the end;
    // EP_Point_Count is 0 for a curve that has none (no first yield to start from).
    MC_Curve_Table<int32_t> EP_Point_Count;
    EP_Point_Table EP_Curvature;
    EP_Point_Table EP_Moment;
    EP_Point_Table EP_EI;
};
extern M_EI_Curvature_Tables_Record M_EI_Curvature_Tables;
