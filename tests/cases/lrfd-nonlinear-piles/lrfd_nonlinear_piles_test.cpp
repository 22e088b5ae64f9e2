// LRFD runs of piles with nonlinear bending stiffness ("ComputeEIOnly NO"), whose moment capacities come from
// the section analysis, in an "Elast SG" soil of constant modulus k = 100 pci x 24 in = 2400 lb/in^2.
//
// A head moment M0 alone on a long pile in a Winkler foundation bends it as
//   M(x) = M0 e^(-beta x) (cos beta x + sin beta x),   V(x) = -2 beta M0 e^(-beta x) sin beta x,
// so while the pile stays elastic the largest moment is M0 at the head and the largest shear is
// sqrt(2) e^(-pi/4) beta M0 = 0.644794 beta M0 at beta x = pi/4, with beta = (k / (4 EI))^(1/4).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/load_case_results.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_check_results.h"
#include "state/lrfd_factored_loads.h"
#include "state/section_ei_tables.h"
#include "state/warning_log.h"

namespace {

using case_test::Case_Input;
using test_support::Contains;

constexpr double Pi = 3.141592653589793;
constexpr double K = 2400.0;
constexpr double EI = 29.0e6 * 2549.35;

double Beta() { return std::pow(K / (4.0 * EI), 0.25); }
double Largest_Elastic_Shear(double head_moment) { return std::sqrt(2.0) * std::exp(-Pi / 4.0) * Beta() * head_moment; }

class LRFDNonlinearPiles : public case_test::Case_Run_Test {};

// Section type 12, a pipe of plastic moment Mp = 9.94e6 in-lb and shear capacity 62 kips, phi = 0.9 for both.
// Strength I: M0 = 1.25 x 4e6 + 1.75 x 2e6 = 8.5e6 in-lb; the heavier combination: 1.5 x 4e6 + 1.75 x 2e6 =
// 9.5e6 in-lb. Both stay below Mp, so the pile is elastic and the closed form holds. The factored moment
// capacity is 0.9 x 9.94e6 = 8,946,000 in-lb; the factored shear capacity 0.9 x 62,000 = 55,800 lb.
TEST_F(LRFDNonlinearPiles, ElasticPlasticPipeFailsTheHeavierCombinationInMomentAndShear) {
    const auto run = test_support::Run_Input(Case_Input("lrfd-nonlinear-piles", "lrfd-elastic-plastic-pipe-us.inp"));
    ASSERT_EQ(run.status, -400) << run.messages;
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    struct Case {
        int combination;
        double head_moment;
        const char* moment_cells;  // fraction and verdict as the row shows them
        bool shear_fails;
    };
    for (const Case& c : {Case{1, 8.5e6, "0.950145     Pass", false}, Case{2, 9.5e6, "1.061927     FAIL", true}}) {
        const std::string what = "combination " + std::to_string(c.combination);
        EXPECT_NEAR(r.Factored_Moment_Capacity(1, c.combination), 8.946e6, 1e-3) << what;
        EXPECT_NEAR(r.Developed_Moment(1, c.combination), c.head_moment, 1e-6 * c.head_moment) << what;
        EXPECT_NEAR(r.Moment_Fraction(1, c.combination), c.head_moment / 8.946e6, 1e-6) << what;
        const double shear = Largest_Elastic_Shear(c.head_moment);
        EXPECT_NEAR(r.Factored_Shear_Capacity(1, c.combination), 55800.0, 1e-6) << what;
        EXPECT_NEAR(std::abs(r.Developed_Shear(1, c.combination)), shear, 0.003 * shear) << what;
        EXPECT_NEAR(r.Shear_Fraction(1, c.combination), shear / 55800.0, 0.003 * shear / 55800.0) << what;
        EXPECT_TRUE(Contains(run.report, c.moment_cells)) << what << "\n" << run.report;
        EXPECT_EQ(shear / 55800.0 >= 1.0, c.shear_fails) << what;
    }
    // One section failing both checks in one combination counts two failures.
    EXPECT_TRUE(Contains(run.report, "\n2 LRFD load combinations have failed.\n")) << run.report;
    EXPECT_EQ(Warning_Log.Warning_Count(400), 2);
    EXPECT_TRUE(Contains(run.report, "LRFD Load Case No.                    = 2\n"
                                     "Pile Section No.                      = 1\n"
                                     "Maximum Developed Shear Force         = -58"));
    EXPECT_TRUE(Contains(run.report, "Factored Shear Capacity at Node       = 55800.00 lbs\n"));
}

// Section type 4, a steel pipe 24 in. x 0.5 in. with Fy = 36 ksi: Z = (24^3 - 23^3) / 6 = 276.17 in^3,
// Mp = Fy Z = 9942 in-kips, Py = Fy A = 1328.894 kips. The curves are computed at the nominal thrusts P / phi:
// Strength II (1.25 DL + 1.35 LL): P = 385 kips, M0 = 6.45e6 in-lb, thrust 427.778 kips;
// the heavier combination (1.4 DL + 1.75 LL): P = 455 kips, M0 = 7.7e6 in-lb, thrust 505.556 kips.
// Each factored axial load lies at phi times its own thrust, so the factored capacity is phi times the
// section's nominal capacity at that thrust, which approaches the plastic interaction of a thin tube,
// Mn = Mp cos(pi P / (2 Py)), from below (the curve stops short of full plastification).
TEST_F(LRFDNonlinearPiles, SteelPipeIsCheckedAtItsCapacityUnderEachCombinationsThrust) {
    const auto run = test_support::Run_Input(Case_Input("lrfd-nonlinear-piles", "lrfd-steel-pipe-us.inp"));
    ASSERT_EQ(run.status, -400) << run.messages;
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    ASSERT_EQ(LRFD_Axial_Thrust_List.Num_LRFD_Thrusts, 2);
    ASSERT_EQ(tables.Curve_Thrust_Count(1), 2);
    const double mp = 36000.0 * (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
    const double py = 1328.894;
    struct Case {
        int combination;
        double axial, head_moment, thrust;
        bool fails;
    };
    for (const Case& c : {Case{1, 385000.0, 6.45e6, 427.7778, false}, Case{2, 455000.0, 7.7e6, 505.5556, true}}) {
        const std::string what = "combination " + std::to_string(c.combination);
        const int k = c.combination;  // the thrusts ascend with the combinations
        EXPECT_NEAR(tables.Curve_Thrust(k, 1), c.thrust, 1e-4) << what;
        const double mn = tables.Nominal_Moment_Capacity(k, 1);
        const double interaction = mp * std::cos(Pi * c.thrust / (2.0 * py));
        EXPECT_LT(mn, interaction) << what;
        EXPECT_GT(mn, 0.96 * interaction) << what;
        EXPECT_NEAR(r.Factored_Moment_Capacity(1, c.combination), 0.9 * mn, 1e-6 * mn) << what;
        // The head moment is the boundary value; the axial load bends the pile a little more just below it.
        EXPECT_GE(r.Developed_Moment(1, c.combination), c.head_moment) << what;
        EXPECT_LT(r.Developed_Moment(1, c.combination), 1.005 * c.head_moment) << what;
        const double fraction = r.Developed_Moment(1, c.combination) / (0.9 * mn);
        EXPECT_NEAR(r.Moment_Fraction(1, c.combination), fraction, 1e-9) << what;
        EXPECT_EQ(fraction >= 1.0, c.fails) << what;
    }
    // No shear capacity is given: no shear columns, and the moment failure is the only one.
    EXPECT_FALSE(Contains(run.report, "Fac. Shear"));
    EXPECT_TRUE(Contains(run.report, "\n1 LRFD load combinations have failed.\n")) << run.report;
    EXPECT_EQ(Warning_Log.Warning_Count(400), 1);
    EXPECT_TRUE(Contains(run.report, "LRFD Load Case No.                    = 2\n"
                                     "Pile Section No.                      = 1\n\n"));
}

// The same pipe, soil and loads in SI units: the thrusts stay in kN (not divided by 1000), and the capacities,
// fractions and verdicts are those of the US customary run converted (1 kip = 4.4482216 kN, 1 in-lb =
// 1.12984829e-4 kN-m).
TEST_F(LRFDNonlinearPiles, SteelPipeInSIUnitsReproducesTheUSChecks) {
    struct Checked {
        double thrust[2], capacity[2], fraction[2];
    };
    auto run_checks = [](const char* file, Checked& checked) {
        const auto run = test_support::Run_Input(Case_Input("lrfd-nonlinear-piles", file));
        ASSERT_EQ(run.status, -400) << file << "\n" << run.messages;
        ASSERT_EQ(Section_EI_Tables.Curve_Thrust_Count(1), 2) << file;
        for (int c = 1; c <= 2; ++c) {
            checked.thrust[c - 1] = Section_EI_Tables.Curve_Thrust(c, 1);
            checked.capacity[c - 1] = LRFD_Check_Results.Factored_Moment_Capacity(1, c);
            checked.fraction[c - 1] = LRFD_Check_Results.Moment_Fraction(1, c);
        }
    };
    Checked us{}, si{};
    run_checks("lrfd-steel-pipe-us.inp", us);
    run_checks("lrfd-steel-pipe-si.inp", si);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(si.thrust[i], 4.4482216 * us.thrust[i], 1e-4 * si.thrust[i]) << "combination " << i + 1;
        EXPECT_NEAR(si.capacity[i], 1.12984829e-4 * us.capacity[i], 1e-4 * si.capacity[i]) << "combination " << i + 1;
        EXPECT_NEAR(si.fraction[i], us.fraction[i], 1e-4) << "combination " << i + 1;
    }
}

// The example: a steel pipe in soft clay over sand under three combinations of dead, live, wind and stream
// loads. Strength I factors the head loads to H = 1.25 x 5 + 1.75 x 30 = 58.75 kips, M = 1.75 x 1e6 in-lb and
// P = 1.25 x 150 + 1.75 x 60 = 292.5 kips; Service I (the last combination, whose solution the nodes keep) to
// H = 5 + 30 + 0.3 x 12 = 38.6 kips and M = 1e6 in-lb, balanced with the stream load by the soil.
TEST_F(LRFDNonlinearPiles, ExampleSteelPipeInLayeredSoilPassesEveryCombination) {
    const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/lrfd-steel-pipe-us.inp");
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(test_support::Count_Occurrences(run.messages, "The convergence criteria have been met for load case"), 3);
    EXPECT_TRUE(Contains(run.report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
    EXPECT_NEAR(LRFD_Factored_Loads.Factored_Shear(1), 58750.0, 1e-6);
    EXPECT_NEAR(LRFD_Factored_Loads.Factored_Moment(1), 1.75e6, 1e-6);
    EXPECT_NEAR(LRFD_Factored_Loads.Factored_Axial(1), 292500.0, 1e-6);
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    for (int c = 1; c <= 3; ++c) {
        const std::string what = "combination " + std::to_string(c);
        EXPECT_LT(r.Moment_Fraction(1, c), 1.0) << what;
        EXPECT_NEAR(r.Factored_Shear_Capacity(1, c), 553700.0, 1e-6) << what;
        EXPECT_GE(std::abs(r.Developed_Moment(1, c)), LRFD_Factored_Loads.Factored_Moment(c)) << what;
    }
    EXPECT_EQ(r.Worst_Moment_Combination, 1);
    const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
    EXPECT_NEAR(solved.head_shear, 38600.0, 1e-6 * 38600.0);
    EXPECT_NEAR(solved.head_moment, 1.0e6, 1e-6 * 1.0e6);
    case_test::Expect_Equilibrium(solved, 1, "Service I");
}

// The example shaft of user moment-EI curves: its own curves stand at 0 and 200 kips with the largest moments
// 3.3e7 and 3.96e7 in-lb, while the run's LRFD list holds the nominal thrusts of its two combinations. A dead
// load of H = 40 kips and P = 72 kips under 1.25 DL gives Pu = 90 kips, nominal thrust 100 kips, and
// Mn = 3.3e7 + (100 / 200) x 0.66e7 = 3.63e7 in-lb; under 0.9 DL, Pu = 64.8 kips, thrust 72 kips and
// Mn = 3.3e7 + 0.36 x 0.66e7 = 3.5376e7 in-lb; phi = 0.9 for both.
TEST_F(LRFDNonlinearPiles, UserCurveShaftIsCheckedOnItsOwnCurvesThrusts) {
    const std::string example = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/user-curve-shaft-us.inp");
    const std::string input = case_test::Replace_Block(
        case_test::Replace_Line(example, "UseLRFD NO", "UseLRFD YES"), "LOADING", "END",
        "LRFD LOADS\n1\n1  1  40000.0  0.0  72000.0  0\n"
        "LRFD FACTORS AND CASES\n2\n"
        "1  1.25 0 0 0 0 0 0 0 0 0 0 0 0  0.9  0.9\nStrength I\n"
        "2  0.9 0 0 0 0 0 0 0 0 0 0 0 0  0.9  0.9\nLeast dead load\n");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.messages;
    ASSERT_EQ(LRFD_Axial_Thrust_List.Num_LRFD_Thrusts, 2);
    EXPECT_NEAR(LRFD_Axial_Thrust_List.LRFD_Thrust(1), 72.0, 1e-9);
    EXPECT_NEAR(LRFD_Axial_Thrust_List.LRFD_Thrust(2), 100.0, 1e-9);
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    EXPECT_NEAR(r.Factored_Moment_Capacity(1, 1), 0.9 * 3.63e7, 1e-3);
    EXPECT_NEAR(r.Factored_Moment_Capacity(1, 2), 0.9 * 3.5376e7, 1e-3);
    for (int c = 1; c <= 2; ++c)
        EXPECT_NEAR(r.Moment_Fraction(1, c), std::abs(r.Developed_Moment(1, c)) / r.Factored_Moment_Capacity(1, c), 1e-12);
    EXPECT_TRUE(Contains(run.report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
}

}  // namespace
