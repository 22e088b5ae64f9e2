#include "section/section_curve_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/units.h"
#include "output/plot_records.h"
#include "section/moment_curvature_report.h"
#include "section/section_plot_records.h"
#include "state/active_section.h"
#include "state/axial_thrust_list.h"
#include "state/hinge_curves_present.h"
#include "state/m_ei_curvature_tables.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"

namespace {

constexpr int Bisection_Limit = 50;
constexpr double Area_Tolerance = 1e-4;  // the relative difference of areas that ends the bisection
constexpr int Elastoplastic_Hinge_Point = 3;

// The first point past which the curve is no longer elastic: first yield, or first crack of the prestressed
// sections (whose strands do not yield first).
int First_Yield_Point(int curve) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    return Active_Section.Reinforcement_Law <= Reinforcement_Law_Rebar ? t.MC_Yield_Point(curve)
                                                                       : t.MC_Crack_Point(curve);
}

// The signed difference of the areas under the elastoplastic line of stiffness ke and plastic moment mp and
// under the curve, over the segments of points j + 1 to n (trapezoids at the right-hand points).
double Area_Difference(int curve, int j, int n, double ke, double mp) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double plastic_curvature = mp / ke;
    double difference = 0.0;
    for (int k = j + 1; k <= n - 1; ++k) {
        const double phi = t.MC_Curvature(k + 1, curve);
        const double line = phi < plastic_curvature ? ke * phi : mp;
        difference += (phi - t.MC_Curvature(k, curve)) / 2.0 * (line - t.MC_Moment(k + 1, curve));
    }
    return difference;
}

int Bounded_Curves() {
    return std::clamp(Section_Thrusts.Num_Section_Thrusts, 0, static_cast<int>(Max_Axial_Thrusts));
}

}  // namespace

bool Compute_Equivalent_Elastoplastic_Curve(int curve) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    t.EP_Point_Count(curve) = 0;
    const int n = t.MC_Point_Count(curve);
    const int j = First_Yield_Point(curve);
    // Without a first-yield point of positive moment there is no elastic line to start from.
    if (j < 1 || j > n || t.MC_Moment(j, curve) <= 0.0 || t.MC_Curvature(j, curve) <= 0.0) return false;
    Write_Moment_Curvature_Table(true, Section_Thrusts.Section_Thrust(curve));

    const double ke = t.MC_Moment(j, curve) / t.MC_Curvature(j, curve);
    // The first trial plastic moment is the mean of M(j) and M(j + 2) .. M(n), bracketed by their extremes.
    double mp = t.MC_Moment(j, curve);
    double lower = mp, upper = mp;
    if (n > j + 1) {
        double sum = mp;
        for (int k = j + 2; k <= n; ++k) {
            const double m = t.MC_Moment(k, curve);
            sum += m;
            lower = std::min(lower, m);
            upper = std::max(upper, m);
        }
        mp = sum / (n - j);
    }
    double area = 0.0;
    for (int k = j + 1; k <= n - 1; ++k)
        area += (t.MC_Moment(k, curve) + t.MC_Moment(k + 1, curve)) / 2.0 *
                (t.MC_Curvature(k + 1, curve) - t.MC_Curvature(k, curve));
    // A curve without area beyond first yield keeps its first trial.
    if (area != 0.0) {
        for (int evaluation = 1; evaluation <= Bisection_Limit; ++evaluation) {
            const double difference = Area_Difference(curve, j, n, ke, mp);
            if (std::abs(difference) / std::abs(area) < Area_Tolerance || evaluation == Bisection_Limit) break;
            if (difference > 0.0) {
                upper = mp;
                mp = (mp + lower) / 2.0;
            } else {
                lower = mp;
                mp = (mp + upper) / 2.0;
            }
        }
    }
    const double points[Elastoplastic_Points][3] = {
        {0.0, 0.0, ke},
        {t.MC_Curvature(j, curve), t.MC_Moment(j, curve), ke},
        {mp / ke, mp, ke},
        {t.MC_Curvature(n, curve), mp, mp / t.MC_Curvature(n, curve)},
    };
    for (int p = 1; p <= Elastoplastic_Points; ++p) {
        t.EP_Curvature(p, curve) = points[p - 1][0];
        t.EP_Moment(p, curve) = points[p - 1][1];
        t.EP_EI(p, curve) = points[p - 1][2];
    }
    t.EP_Point_Count(curve) = Elastoplastic_Points;
    if (!Program_Options.PrintSummaryOnly) Write_Elastoplastic_Rows(curve);
    return true;
}

void Copy_Curves_To_EI_Tables(int s) {
    const M_EI_Curvature_Tables_Record& mc = M_EI_Curvature_Tables;
    Section_EI_Tables_Record& tables = Section_EI_Tables;
    const bool us = Section_In_US_Units();
    for (int t = 1; t <= Bounded_Curves(); ++t) {
        const int points = mc.MC_Point_Count(t);
        Axial_Thrust_List.Axial_Thrust(t) = Section_Thrusts.Section_Thrust(t);
        tables.Curve_Point_Count(t, s) = points;
        tables.Nominal_Moment_Capacity(t, s) = mc.MC_Moment_Capacity(t) * Kilo_Factor(us);
        Write_Plot_Record(
            Plot_Int(points) + std::string(10, ' ') + Plot_Real(Section_Thrusts.Section_Thrust(t)) +
                Plot_Real(mc.MC_Moment_Capacity(t)),
            std::string(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                             "Section "
                           : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                             "Section ") +
                std::to_string(s) + ", Thrust " + std::to_string(t));
        auto store = [&](int k, double moment, double stiffness, double curvature) {
            tables.Moment_Table(k, t, s) = moment;
            tables.EI_Table(k, t, s) = stiffness;
            tables.Curvature_Table(k, t, s) = curvature;
        };
        for (int k = 1; k <= points; ++k) store(k, mc.MC_Moment(k, t), mc.MC_EI(k, t), mc.MC_Curvature(k, t));
        Write_Curve_Point_Records(Top_Curve_Tables(), s, t, points,
                                  us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                     : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
                                  ", CurvPnt#=");
        tables.Hinge_Check(t, s) = 0;
        tables.Hinge_Point(t, s) = 0;
        if (!Active_Section.Elastoplastic_Requested || mc.EP_Point_Count(t) != Elastoplastic_Points) continue;
        // The solver sees the elastoplastic curve, with its plastic hinge at the plastic point.
        Write_Plot_Record(Plot_Int(Elastoplastic_Points) + std::string(10, ' '),
                          "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section " + std::to_string(s) +
                              ", Thrust " + std::to_string(t));
        Hinge_Curves_Present = true;
        tables.Curve_Point_Count(t, s) = Elastoplastic_Points;
        tables.Hinge_Check(t, s) = 1;
        tables.Hinge_Point(t, s) = Elastoplastic_Hinge_Point;
        for (int p = 1; p <= Elastoplastic_Points; ++p)
            store(p, mc.EP_Moment(p, t), mc.EP_EI(p, t), mc.EP_Curvature(p, t));
        Write_Curve_Point_Records(Top_Curve_Tables(), s, t, Elastoplastic_Points,
                                  us ? "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                     : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
                                  ", CurvPnt#=");
    }
}
