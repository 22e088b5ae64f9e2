#include "section/user_curve_tables.h"

#include <algorithm>
#include <string>

#include "base/units.h"
#include "output/plot_records.h"
#include "output/run_files.h"
#include "section/section_plot_records.h"
#include "state/hinge_curves_present.h"
#include "state/pile_sections.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_unit_code.h"
#include "state/working_curve.h"

namespace {

constexpr int Hinge_Point_Of_Bilinear_Curve = 2;

// Loads curve i into Working_Curve in table units, with a leading zero point when the curve starts above
// zero moment; returns the number of working points. A point at zero moment without stiffness (the origin)
// takes the stiffness of the point after it: the curve's initial stiffness.
int Load_Working_Curve(const Pile_Section& s, int i, double unit) {
    Working_Curve_Record& w = Working_Curve;
    const int n = s.User_Curve_Points(i);
    const int lead = s.User_Moment(1, i) != 0.0 ? 1 : 0;
    if (lead == 1) {
        w.Working_Moment(1) = 0.0;
        w.Working_Curvature(1) = 0.0;
        w.Working_EI(1) = s.User_EI(1, i) / unit;
    }
    for (int j = 1; j <= n; ++j) {
        w.Working_Moment(j + lead) = s.User_Moment(j, i) / unit;
        w.Working_Curvature(j + lead) = s.User_Curvature(j, i);
        w.Working_EI(j + lead) = s.User_EI(j, i) / unit;
    }
    const int count = n + lead;
    for (int j = count - 1; j >= 1; --j)
        if (w.Working_Moment(j) == 0.0 && w.Working_EI(j) <= 0.0) w.Working_EI(j) = w.Working_EI(j + 1);
    return count;
}

// A table point; its curvature is its moment over its stiffness (none at zero moment).
void Store_Point(int p, int i, int s, double moment, double stiffness) {
    Section_EI_Tables_Record& tables = Section_EI_Tables;
    tables.Moment_Table(p, i, s) = moment;
    tables.EI_Table(p, i, s) = stiffness;
    tables.Curvature_Table(p, i, s) = moment == 0.0 ? 0.0 : moment / stiffness;
}

// Fills the table of curve i from the working curve; returns its number of points.
int Resample_Curve(const Pile_Section& s, int i, int section, int working_points) {
    const Working_Curve_Record& w = Working_Curve;
    const int n = s.User_Curve_Points(i);
    const int lead = working_points - n;
    const int intervals = working_points - 1;  // at least 1: every curve has two points or more
    const int per_interval = (Max_Curve_Points - n) / intervals;
    if (per_interval == 0) {  // the input points themselves, without the leading point
        for (int p = 1; p <= n; ++p) Store_Point(p, i, section, w.Working_Moment(p + lead), w.Working_EI(p + lead));
        return n;
    }
    int p = 0;
    for (int j = 1; j <= intervals; ++j) {
        const double m0 = w.Working_Moment(j), m1 = w.Working_Moment(j + 1);
        const double ei0 = w.Working_EI(j), ei1 = w.Working_EI(j + 1);
        for (int q = 0; q < per_interval; ++q) {
            const double f = static_cast<double>(q) / per_interval;
            Store_Point(++p, i, section, m0 + (m1 - m0) * f, ei0 + (ei1 - ei0) * f);
        }
    }
    Store_Point(++p, i, section, w.Working_Moment(working_points), w.Working_EI(working_points));
    return p;
}

double Largest_Moment(int i, int section, int points) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    double largest = tables.Moment_Table(1, i, section);
    for (int p = 2; p <= points; ++p) largest = std::max(largest, tables.Moment_Table(p, i, section));
    return largest;
}

void Write_Origin_Lines(int section) {
    Report_File.Line("Moment-Curvature properties for Section " + std::to_string(section) +
                     " were determined from input nonlinear ");
    Report_File.Line("M-EI properties. Bending stiffness values for computations will be determined by ");
    Report_File.Line("interpolation along and in between curves using curvature and axial thrust values. ");
    Report_File.End_Line();
}

void Write_Curve_Records(int i, int section, bool us) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    const int points = tables.Curve_Point_Count(i, section);
    Write_Plot_Record(
        Plot_Int(points) + std::string(10, ' ') + Plot_Real(tables.Curve_Thrust(i, section)) +
            Plot_Real(Largest_Moment(i, section, points)),
        std::string(us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                         "(in-kips), Section "
                       : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                         "(kN-m), Section ") +
            std::to_string(section));
    Write_Curve_Point_Records(Top_Curve_Tables(), section, i, points,
                              us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                                 : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=",
                              ", CurvPnt#=");
}

}  // namespace

void Compute_User_Curve_Tables(int section) {
    const Pile_Section& s = Pile_Sections.Section(section);
    Section_EI_Tables_Record& tables = Section_EI_Tables;
    const bool us = Section_In_US_Units();
    const double unit = Kilo_Factor(us);  // lb to kips
    const int curves = std::clamp(s.User_Curve_Count, 0, Max_User_Curves);
    Write_Plot_Record(Plot_Int(curves), "Line 3b : Number of axial thrusts for input M-EI section");
    tables.Curve_Thrust_Count(section) = curves;
    for (int i = 1; i <= curves; ++i) {
        tables.Curve_Thrust(i, section) = s.User_Thrusts(i) / unit;
        const int working_points = Load_Working_Curve(s, i, unit);
        const int points = Resample_Curve(s, i, section, working_points);
        tables.Curve_Point_Count(i, section) = points;
        if (i == 1) Write_Origin_Lines(section);
        // In-lb in US customary runs, like the capacities of the other routes.
        tables.Nominal_Moment_Capacity(i, section) = Largest_Moment(i, section, points) * unit;
        tables.Hinge_Check(i, section) = 0;
        tables.Hinge_Point(i, section) = 0;
        if (!s.User_Curves_Bilinear) continue;
        tables.Curve_Point_Count(i, section) = 3;
        tables.Hinge_Check(i, section) = 1;
        tables.Hinge_Point(i, section) = Hinge_Point_Of_Bilinear_Curve;
        Hinge_Curves_Present = true;
        for (int p = 1; p <= 3; ++p) {
            tables.Moment_Table(p, i, section) = s.User_Moment(p, i) / unit;
            tables.EI_Table(p, i, section) = s.User_EI(p, i) / unit;
            tables.Curvature_Table(p, i, section) = s.User_Curvature(p, i);
        }
    }
    for (int i = 1; i <= curves; ++i) Write_Curve_Records(i, section, us);
}
