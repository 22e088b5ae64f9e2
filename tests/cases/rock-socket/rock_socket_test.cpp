// A drilled shaft 1 m in diameter socketed in rock, SI units: soft clay from 0 to 2 m over weak rock (or vuggy
// limestone) to 6 m over granite to 12 m, or over granite alone. Every load case converges, its solution is in
// equilibrium, and 1 m into the upper rock the secant modulus the run ended with reproduces the published curve
// of that rock there.
//
// The published curves at 3 m (b = 1 m, ground surface at the pile head, rock surface at 2 m):
//   weak rock: qu = 3000 kPa, RQD 50 %, Eir = 500 MPa, k_rm = 0.0005: alpha_r = 1 - 50 / 150,
//     pur = alpha_r qu b (1 + 1.4 xr / b) = 4800 kN/m at xr = 1 m, yrm = 0.0005 m, p = (pur / 2)(y / yrm)^0.25
//     beyond ya;
//   vuggy limestone: qu = 14000 kPa (su = 7000 kPa): p = 2000 su y up to 0.0004 b, then
//     0.8 b su + 100 su (y - 0.0004 b) up to 0.0024 b;
//   granite: mi = 32 (rock type 35), GSI 60, qu = 50 MPa, nu = 0.25, Ei = 7.5 GPa, EI = 25 GPa x 0.049087385 m^4,
//     unit weights 8 kN/m^3 in the clay and 14 kN/m^3 in the rock: the deep flow resistance controls,
//     pu = 7165.4335 kN/m (the wedge gives 66104.4 kN/m); Erm = (Ei / 100) exp(GSI / 21.7) = 1.1909006e6 kPa and
//     Ki = (b / 0.3048) Erm exp(-2 nu) (EI / (Erm b^4))^0.284 = 2.3900945e6 kPa; p = y / (1 / Ki + y / pu).
// (Computed independently of the engine by a short script of the criteria.)

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::With_Only_Load_Case;

double Weak_Rock_P(double y) {
    constexpr double pur = 4800.0, yrm = 0.0005;
    return std::fmin(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
}

double Vuggy_Limestone_P(double y) {
    constexpr double su = 7000.0, b = 1.0;
    if (y < 0.0004 * b) return 2000.0 * su * y;
    return 0.8 * b * su + 100.0 * su * (y - 0.0004 * b);
}

double Granite_P(double y) {
    constexpr double ki = 2390094.4690363687, pu = 7165.4335205666885;
    return y / (1.0 / ki + y / pu);
}

struct Rock_Profile {
    const char* what;
    const char* rock_layers;  // the SOIL LAYERS block after the clay
    double (*published_p)(double y);  // the upper rock's curve at 3 m
};

const Rock_Profile Profiles[] = {
    {"weak rock over granite",
     "10   2.0   6.0\n12.0  3000.0  500000.0  50.0  0.0005\n12.0  3000.0  500000.0  50.0  0.0005\n"
     "13   6.0  12.0\n14.0  50000.0  35  0.25  60.0  7500000.0  0.0\n14.0  50000.0  35  0.25  60.0  7500000.0  0.0\n",
     Weak_Rock_P},
    {"vuggy limestone over granite of input rock mass modulus",
     "11   2.0   6.0\n12.0  14000.0\n12.0  14000.0\n"
     "13   6.0  12.0\n14.0  50000.0  35  0.25  60.0  0.0  1500000.0\n14.0  50000.0  35  0.25  60.0  0.0  1500000.0\n",
     Vuggy_Limestone_P},
    {"granite",
     "13   2.0  12.0\n14.0  50000.0  35  0.25  60.0  7500000.0  0.0\n14.0  50000.0  35  0.25  60.0  7500000.0  0.0\n",
     Granite_P},
};

// The user file with the profile's rock, converged to a tight tolerance for the curve checks.
std::string Rock_Socket_Input(const Rock_Profile& profile) {
    const int layers = std::string(profile.rock_layers).find("\n13   6.0") == std::string::npos ? 2 : 3;
    const std::string block = "SOIL LAYERS\n" + std::to_string(layers) +
                              "\n1   0.0   2.0\n8.0  30.0  0.01\n8.0  30.0  0.01\n" + profile.rock_layers;
    const std::string input = Case_Input("rock-socket", "rock-socket-si.inp");
    return Replace_Line(Replace_Block(input, "SOIL LAYERS", "LOADING", block), "2.54E-7", "1.0E-10");
}

class RockSocketCase : public case_test::Case_Run_Test {};

TEST_F(RockSocketCase, TheUserFileConvergesWithoutWarnings) {
    const auto run = test_support::Run_Input(Case_Input("rock-socket", "rock-socket-si.inp"));
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(test_support::Count_Occurrences(run.messages, "The convergence criteria have been met for load case"), 2);
}

TEST_F(RockSocketCase, EveryCaseConvergesInEquilibriumOnThePublishedRockCurves) {
    const int loading_types[] = {Loading_Shear_And_Moment, Loading_Shear_And_Slope};
    for (const Rock_Profile& profile : Profiles) {
        for (int j = 1; j <= 2; ++j) {
            const std::string what = std::string(profile.what) + ", load case " + std::to_string(j);
            const auto run = test_support::Run_Input(With_Only_Load_Case(Rock_Socket_Input(profile), j));
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            ASSERT_TRUE(test_support::Contains(run.messages, "The convergence criteria have been met for load case 1"))
                << what;
            const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
            case_test::Expect_Equilibrium(solved, loading_types[j - 1], what);
            EXPECT_GT(solved.head_deflection, 0.0) << what;

            // The modulus was computed from the deflection of the pass before the last, which differs from the
            // last by at most the tolerance; on these curves that moves Es y from p(y) by less than
            // tolerance / |y| relatively.
            const int node = case_test::Node_At_Depth(3.0);
            ASSERT_GT(node, 0);
            const double y = std::fabs(Pile_Nodes.Y(node));
            ASSERT_GT(y, 1e-6) << what;
            const double margin = Program_Options.ConvergenceTolerance / y + 1e-9;
            EXPECT_NEAR(Pile_Nodes.Es(node) * y, profile.published_p(y), margin * profile.published_p(y)) << what;
        }
    }
}

// The example is the user file with its p-y curves printed at 1, 3 and 7 m, extended to the largest deflections
// after the load cases: the curves come from each layer's model and change no result of the last case.
TEST_F(RockSocketCase, TheExamplePrintsItsRockCurvesAndGivesTheResultsOfTheUnprintedRun) {
    const auto plain = test_support::Run_Input(Case_Input("rock-socket", "rock-socket-si.inp"));
    ASSERT_EQ(plain.status, 0);
    const case_test::Solved_Pile without = case_test::Evaluate_Solution();
    std::vector<double> stiffness, moduli;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        stiffness.push_back(Pile_Nodes.EI(i));
        moduli.push_back(Pile_Nodes.Es(i));
    }
    SetUp();
    const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/rock-socketed-shaft-si.inp");
    ASSERT_EQ(run.status, 0) << run.report;
    for (const char* title : {"p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
                              "p-y Curve Computed Using Weak Rock Criteria",
                              "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"})
        EXPECT_EQ(test_support::Count_Occurrences(run.report, title), 1) << title;
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 8(17): y(m),  p(kN/m),  for weak rock"), 1);
    // The printed granite curve takes the section's elastic stiffness.
    EXPECT_TRUE(test_support::Contains(run.report, "Bending Stiffness of pile (Initial)                    = "
                                                   "    1227185. kN-m^2"));
    const case_test::Solved_Pile with = case_test::Evaluate_Solution();
    EXPECT_EQ(with.head_deflection, without.head_deflection);
    EXPECT_EQ(with.largest_moment, without.largest_moment);
    ASSERT_EQ(static_cast<std::size_t>(Solver_State.Num_Nodes), stiffness.size());
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(Pile_Nodes.EI(i), stiffness[k]) << i;
        EXPECT_EQ(Pile_Nodes.Es(i), moduli[k]) << i;
    }
}

}  // namespace
