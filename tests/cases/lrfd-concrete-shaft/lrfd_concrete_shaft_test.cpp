// The LRFD checks of a reinforced concrete drilled shaft: the headline shaft (36 in, twelve #9 bars on a circle
// with 3 in of cover, f'c = 4 ksi, fy = 60 ksi, 50 ft in soft clay over sand) under three combinations of dead
// (H 10 kips, P 250 kips), live (H 20 kips, P 125 kips) and wind loads (H 30 kips, M 4,500 in-kips):
//   Strength III, 0.9 DL + 1.4 W, phi 0.9:       H 51 kips, M 6,300 in-kips, P 225 kips, thrust P / phi 250 kips;
//   Service I, DL + LL + 0.3 W, phi 1.0:        H 39 kips, M 1,350 in-kips, P 375 kips, thrust 375 kips;
//   Strength I, 1.25 DL + 1.75 LL, phi 0.75:    H 47.5 kips, no moment,    P 531.25 kips, thrust 708.333 kips.
// The shaft is analysed at those three thrusts; each combination's factored axial load lies at phi times its
// own thrust, so its factored capacity is phi times the shaft's nominal capacity at that thrust.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_check_results.h"
#include "state/lrfd_factored_loads.h"
#include "state/section_ei_tables.h"
#include "state/warning_log.h"

namespace {

using test_support::Contains;

constexpr double Pi = 3.141592653589793;

class LRFDConcreteShaft : public case_test::Case_Run_Test {};

// The nominal moment capacity (in-kips) of the shaft under the thrust P (kips) by the rectangular stress block
// of ACI 318: 0.85 f'c over the depth a = 0.85 c of the circle, an extreme concrete strain of 0.003, elastic
// perfectly plastic bars by strain compatibility, the concrete that a compressed bar displaces taken off it.
double Stress_Block_Capacity(double thrust) {
    constexpr double radius = 18.0, fc = 4.0, fy = 60.0, es = 29000.0, crushing = 0.003;
    const double bar_radius = radius - 3.0 - 1.128 / 2.0;
    // Force and moment about the centre of the section whose neutral axis lies c below the compressed edge.
    auto section = [&](double c, double& moment) {
        const double a = std::min(0.85 * c, 2.0 * radius);
        const double half_angle = std::acos((radius - a) / radius);
        const double wedge = half_angle - std::sin(half_angle) * std::cos(half_angle);
        const double area = radius * radius * wedge;
        const double arm = 2.0 * radius * std::pow(std::sin(half_angle), 3) / (3.0 * wedge);
        double force = 0.85 * fc * area;
        moment = force * arm;
        for (int i = 0; i < 12; ++i) {
            const double y = bar_radius * std::sin(i * Pi / 6.0);
            const double depth = radius - y;
            double stress = std::clamp(es * crushing * (c - depth) / c, -fy, fy);
            if (depth < a) stress -= 0.85 * fc;
            force += stress;  // bars of 1.0 sq. in.
            moment += stress * y;
        }
        return force;
    };
    double low = 1.0, high = 2.0 * radius, moment = 0.0;
    for (int step = 0; step < 100; ++step) {
        const double c = 0.5 * (low + high);
        (section(c, moment) > thrust ? high : low) = c;
    }
    section(0.5 * (low + high), moment);
    return moment;
}

// The report's row of the performance table for a combination of the one section.
std::string Performance_Row(const std::string& report, int combination, double phi) {
    char start[64];
    std::snprintf(start, sizeof start, "\n%3d     1        %4.2f  ", combination, phi);
    const std::size_t at = report.find(start);
    if (at == std::string::npos) return "";
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

TEST_F(LRFDConcreteShaft, ShaftIsCheckedAtItsStressBlockCapacityUnderEachCombinationsThrust) {
    const auto run =
        test_support::Run_Input(case_test::Case_Input("lrfd-concrete-shaft", "lrfd-concrete-shaft-us.inp"));
    ASSERT_EQ(run.status, -400) << run.messages;
    EXPECT_EQ(test_support::Count_Occurrences(run.messages, "The convergence criteria have been met for load case"), 3);

    struct Case {
        const char* name;
        double shear, moment, axial, phi, thrust;
        const char* verdict;
    };
    const Case cases[] = {
        {"Strength III", 51000.0, 6.3e6, 225000.0, 0.90, 250.0, "FAIL"},
        {"Service I", 39000.0, 1.35e6, 375000.0, 1.00, 375.0, "Pass"},
        {"Strength I", 47500.0, 0.0, 531250.0, 0.75, 708.0 + 1.0 / 3.0, "Pass"},
    };
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    ASSERT_EQ(LRFD_Axial_Thrust_List.Num_LRFD_Thrusts, 3);
    ASSERT_EQ(tables.Curve_Thrust_Count(1), 3);
    for (int c = 1; c <= 3; ++c) {
        const Case& k = cases[c - 1];
        const std::string what = k.name;
        EXPECT_NEAR(LRFD_Factored_Loads.Factored_Shear(c), k.shear, 1e-6) << what;
        EXPECT_NEAR(LRFD_Factored_Loads.Factored_Moment(c), k.moment, 1e-6) << what;
        EXPECT_NEAR(LRFD_Factored_Loads.Factored_Axial(c), k.axial, 1e-6) << what;
        // The thrusts ascend with the combinations.
        EXPECT_EQ(LRFD_Axial_Thrust_List.LRFD_Thrust_Index(c), c) << what;
        EXPECT_NEAR(LRFD_Axial_Thrust_List.LRFD_Thrust(c), k.thrust, 1e-9 * k.thrust) << what;
        EXPECT_NEAR(tables.Curve_Thrust(c, 1), k.thrust, 1e-9 * k.thrust) << what;

        // The section's own concrete law (a parabola to its peak at 1.7 f'c / Ec = 0.001886, then falling
        // towards 0.85 f'c at 0.0038) carries 0.774 f'c c of compression per unit width at an edge strain of
        // 0.003, with its resultant 0.415 c deep, where the stress block carries 0.7225 f'c c at 0.425 c. The
        // neutral axis therefore rises a little and the lever arm grows: integrating that law over thin strips
        // of the circle with the bars in place gives 12,420, 13,644 and 16,136 in-kips, 1.3 %, 1.4 % and 2.3 %
        // above the stress block's 12,263, 13,453 and 15,766 in-kips. So the capacity lies above the stress
        // block by at most 3 %.
        const double block = Stress_Block_Capacity(k.thrust);
        const double mn = tables.Nominal_Moment_Capacity(c, 1) / 1000.0;  // in-kips
        EXPECT_GT(mn, block) << what;
        EXPECT_LT(mn, 1.03 * block) << what;

        // Pu = phi x thrust: the capacity of the combination's own thrust, factored.
        EXPECT_NEAR(r.Factored_Moment_Capacity(1, c), k.phi * mn * 1000.0, 1e-9 * mn * 1000.0) << what;
        EXPECT_GE(std::abs(r.Developed_Moment(1, c)), k.moment) << what;
        const double fraction = std::abs(r.Developed_Moment(1, c)) / r.Factored_Moment_Capacity(1, c);
        EXPECT_NEAR(r.Moment_Fraction(1, c), fraction, 1e-12) << what;
        EXPECT_EQ(fraction >= 1.0, std::string(k.verdict) == "FAIL") << what << ": " << fraction;

        const std::string row = Performance_Row(run.report, c, k.phi);
        EXPECT_TRUE(Contains(row, std::string("     ") + k.verdict + "  ")) << what << "\n" << run.report;
        EXPECT_TRUE(Contains(row, k.name)) << what << "\n" << row;
    }
    // Strength III exceeds its factored capacity but stays below the nominal one: the shaft still stands.
    EXPECT_LT(std::abs(r.Developed_Moment(1, 1)), tables.Nominal_Moment_Capacity(1, 1) * 1000.0);

    EXPECT_TRUE(Contains(run.report, "\n1 LRFD load combinations have failed.\n")) << run.report;
    EXPECT_EQ(Warning_Log.Warning_Count(400), 1);
    EXPECT_TRUE(Contains(run.report, "LRFD Load Case No.                    = 1\n"
                                     "Pile Section No.                      = 1\n\n"))
        << run.report;
    // No input shear capacity: the table has no shear checks.
    EXPECT_FALSE(Contains(run.report, "Fac. Shear"));

    // The nodes keep the last combination, Strength I: a free head under its shear alone, in equilibrium.
    const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
    EXPECT_NEAR(solved.head_shear, 47500.0, 1e-6 * 47500.0);
    EXPECT_NEAR(solved.head_moment, 0.0, 1e-9 * std::abs(solved.largest_moment));  // to round-off
    case_test::Expect_Equilibrium(solved, 1, "Strength I");
}

// The same shaft, soil and loads in SI units: the thrusts stay in kN (not divided by 1000) and the capacities,
// fractions and verdicts are those of the US customary run converted (1 kip = 4.4482216 kN, 1 in-lb =
// 1.12984829e-4 kN-m), to the rounding of the SI input.
TEST_F(LRFDConcreteShaft, ShaftInSIUnitsReproducesTheUSChecks) {
    struct Checked {
        double thrust[3], capacity[3], fraction[3];
        std::string report;
    };
    auto run_checks = [](const char* file, Checked& checked) {
        const auto run = test_support::Run_Input(case_test::Case_Input("lrfd-concrete-shaft", file));
        ASSERT_EQ(run.status, -400) << file << "\n" << run.messages;
        ASSERT_EQ(Section_EI_Tables.Curve_Thrust_Count(1), 3) << file;
        for (int c = 1; c <= 3; ++c) {
            checked.thrust[c - 1] = LRFD_Axial_Thrust_List.LRFD_Thrust(c);
            checked.capacity[c - 1] = LRFD_Check_Results.Factored_Moment_Capacity(1, c);
            checked.fraction[c - 1] = LRFD_Check_Results.Moment_Fraction(1, c);
        }
        checked.report = run.report;
    };
    Checked us{}, si{};
    run_checks("lrfd-concrete-shaft-us.inp", us);
    run_checks("lrfd-concrete-shaft-si.inp", si);
    const double phi[3] = {0.90, 1.00, 0.75};
    const char* verdict[3] = {"FAIL", "Pass", "Pass"};
    for (int i = 0; i < 3; ++i) {
        const std::string what = "combination " + std::to_string(i + 1);
        EXPECT_NEAR(si.thrust[i], 4.4482216 * us.thrust[i], 1e-6 * si.thrust[i]) << what;
        EXPECT_NEAR(si.capacity[i], 1.12984829e-4 * us.capacity[i], 3e-4 * si.capacity[i]) << what;
        EXPECT_NEAR(si.fraction[i], us.fraction[i], 3e-4 * us.fraction[i]) << what;
        EXPECT_TRUE(Contains(Performance_Row(si.report, i + 1, phi[i]), std::string("     ") + verdict[i] + "  "))
            << what << "\n" << si.report;
    }
    EXPECT_TRUE(Contains(si.report, "\n1 LRFD load combinations have failed.\n"));
}

}  // namespace
