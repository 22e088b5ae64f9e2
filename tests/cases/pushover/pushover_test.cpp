// The pushover of a long elastic pile in an "Elast SG" soil of constant modulus, against the closed form of a
// long pile on a Winkler foundation, with a free head, a fixed head and both.
//
// With beta = (k / 4 EI)^(1/4), a long pile pushed to a head deflection y carries the head shear
//     free head (zero moment):  V = 2 EI beta^3 y, its largest moment 0.322397 V / beta at x = pi / (4 beta);
//     fixed head (zero slope):  V = 4 EI beta^3 y and the head moment M = -2 EI beta^2 y, its largest.
//   EI = 29e6 psi x 2549.35 in^4 = 7.3931e10 lb-in^2, k = 100 pci x 24 in = 2400 lb/in^2, beta = 0.00949 /in:
//   at 0.5 in the free head carries 63,215 lb and 2.147e6 in-lb at 82.7 in, the fixed head 126,430 lb and
//   -6,660,236 in-lb. The pile is elastic, so every step is the same multiple of its deflection.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/pi_value.h"
#include "cases/case_support.h"
#include "output/number_format.h"
#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/pushover_results.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using test_support::Contains;
using test_support::Count_Occurrences;

constexpr double EI = 29.0e6 * 2549.35;
constexpr double k = 100.0 * 24.0;
constexpr double Tolerance = 0.003;
constexpr int Nodes = 101;

double Beta() { return std::pow(k / (4.0 * EI), 0.25); }

std::string Pushover_Block(int fixity, int distribution, int points, const std::string& lines) {
    return "PILE PUSHOVER ANALYSIS DATA\n" + std::to_string(fixity) + "\n" + std::to_string(distribution) + "\n" +
           std::to_string(points) + "\n" + lines;
}

std::string Input(const std::string& block) {
    return Replace_Block(Case_Input("pushover", "pushover-us.inp"), "PILE PUSHOVER ANALYSIS DATA", "END", block);
}

void Expect_Near(double value, double expected, const std::string& what) {
    EXPECT_NEAR(value, expected, Tolerance * std::fabs(expected)) << what;
}

std::vector<std::string> Records(const test_support::Run_Result& run, const std::string& label) {
    return test_support::Labelled_Records(run.Plot_Lines(), label);
}

class PushoverCase : public case_test::Case_Run_Test {};

// Each fixity pushes the head through 0.125, 0.25, 0.375 and 0.5 in; both fixities run the free-head steps first.
TEST_F(PushoverCase, EachFixityCarriesTheLongPileHeadShear) {
    struct Case {
        int fixity;
        int pinned, fixed;  // steps of each head condition
    };
    const double beta = Beta();
    for (const Case& c : {Case{0, 4, 0}, Case{1, 0, 4}, Case{2, 4, 4}}) {
        const std::string name = "fixity " + std::to_string(c.fixity);
        const auto run = test_support::Run_Input(Input(Pushover_Block(c.fixity, 1, 4, "0.5\n0.125\n0.0\n")));
        ASSERT_EQ(run.status, 0) << name << "\n" << run.report;
        EXPECT_EQ(Solver_State.Pushover_Steps_Pinned, c.pinned) << name;
        EXPECT_EQ(Solver_State.Pushover_Steps_Fixed, c.fixed) << name;
        const Pushover_Results_Record& r = Pushover_Results;
        for (int s = 1; s <= c.pinned + c.fixed; ++s) {
            const std::string what = name + " step " + std::to_string(s);
            const bool free_head = s <= c.pinned;
            const double y = 0.125 * (free_head ? s : s - c.pinned);
            EXPECT_EQ(Load_Cases.Load_Type(s), free_head ? 4 : 5) << what;
            EXPECT_DOUBLE_EQ(r.PO_Top_Deflection(s), y) << what;
            if (free_head) {
                const double shear = 2.0 * EI * beta * beta * beta * y;
                Expect_Near(r.PO_Top_Shear(s), shear, what + " shear");
                Expect_Near(r.PO_Max_Moment(s), 0.322397 * shear / beta, what + " largest moment");
                EXPECT_NEAR(r.PO_X_Max_Moment(s), Pi_Value / (4.0 * beta), 0.5 * Solver_State.h) << what;
                EXPECT_NEAR(r.PO_Top_Moment(s), 0.0, 1e-6 * shear) << what;
            } else {
                Expect_Near(r.PO_Top_Shear(s), 4.0 * EI * beta * beta * beta * y, what + " shear");
                Expect_Near(r.PO_Top_Moment(s), -2.0 * EI * beta * beta * y, what + " head moment");
                EXPECT_DOUBLE_EQ(r.PO_Max_Moment(s), std::fabs(r.PO_Top_Moment(s))) << what << ": at the head";
                EXPECT_EQ(r.PO_X_Max_Moment(s), 0.0) << what;
            }
            EXPECT_DOUBLE_EQ(r.PO_Max_Shear(s), std::fabs(r.PO_Top_Shear(s))) << what << ": at the head";
            EXPECT_EQ(r.PO_Hinge_Mark(s), "       ") << what;
        }
        // The planned counts first, the node records of every step, then the counts solved and a row per step.
        EXPECT_EQ(Records(run, "Line 16po:").size(), 1u) << name;
        EXPECT_EQ(Records(run, "Line 9po:").size(), static_cast<std::size_t>(c.pinned + c.fixed)) << name;
        EXPECT_EQ(Records(run, "Line 10po(").size(), static_cast<std::size_t>(Nodes * (c.pinned + c.fixed))) << name;
        EXPECT_EQ(Records(run, "Line 17:").size(), static_cast<std::size_t>(c.pinned + c.fixed)) << name;
        EXPECT_EQ(Records(run, "Line 17a:").size(), 0u) << name << ": no hinge";
        EXPECT_EQ(Records(run, "Line 16:").at(0).substr(0, 15),
                  Records(run, "Line 16po:").at(0).substr(0, 15))
            << name << ": every planned step solved";
        EXPECT_TRUE(Contains(run.report, "Results of Push-over Analysis")) << name;
    }
}

// Displacements by distribution: logarithmic from 0.1 to 1.0 in ten steps (D(2) = 0.1 + 0.9 log10 2), the same
// arithmetically, or the user's list; with both fixities the fixed-head steps repeat them.
TEST_F(PushoverCase, DisplacementsFollowTheDistribution) {
    struct Case {
        const char* name;
        std::string block;
        std::vector<double> expected;  // Condition_1 of steps 1, 2, ... ; with fixity 2 again from step n + 1
        bool both;
    };
    const Case cases[] = {
        {"logarithmic", Pushover_Block(2, 0, 10, "1.0\n0.1\n0.0\n"),
         {0.1, 0.370927, 0.529409, 0.641854, 0.729073, 0.800336, 0.860588, 0.912781, 0.958818, 1.0}, true},
        {"arithmetic", Pushover_Block(0, 1, 10, "1.0\n0.1\n0.0\n"),
         {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}, false},
        {"user list", Pushover_Block(1, 2, 3, "0.05\n0.4\n0.2\n0.0\n"), {0.05, 0.4, 0.2}, false},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(Input(c.block));
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.report;
        const int n = static_cast<int>(c.expected.size());
        for (int j = 1; j <= n; ++j) {
            EXPECT_NEAR(Load_Cases.Condition_1(j), c.expected[j - 1], 5e-7) << c.name << " step " << j;
            EXPECT_DOUBLE_EQ(Pushover_Results.PO_Top_Deflection(j), Load_Cases.Condition_1(j)) << c.name;
            if (c.both) {
                EXPECT_EQ(Load_Cases.Condition_1(n + j), Load_Cases.Condition_1(j)) << c.name << " step " << j;
            }
        }
    }
}

// A uniform distributed load w along the pile is carried by every step: a fixed head pushed to y carries
// 4 EI beta^3 (y - w / k), the deflection beyond the w / k that the load alone gives a long pile.
TEST_F(PushoverCase, StepsCarryTheRunsDistributedLoad) {
    const double w = 100.0;  // lb/in
    std::string text = case_test::Replace_Line(Input(Pushover_Block(1, 2, 1, "0.5\n0.0\n")),
                                               "UseDistributedLoading NO", "UseDistributedLoading ONE");
    text = Replace_Block(text, "LOADING", "PILE PUSHOVER ANALYSIS DATA",
                         "LOADING\n1\n1  1  10000.0  0.0  0.0  1\n2\n1  0.0  100.0\n2  60.0  100.0\n");
    const auto run = test_support::Run_Input(text);
    ASSERT_EQ(run.status, 0) << run.report;
    const double beta = Beta();
    Expect_Near(Pushover_Results.PO_Top_Shear(1), 4.0 * EI * beta * beta * beta * (0.5 - w / k), "head shear");
}

// Soft clay pushed beyond the deflection limit without converging by the eleventh pass: the step ends the
// analysis with Runtime Error 48 (numbered 248 in its block), and no pushover results are written.
TEST_F(PushoverCase, AStepBeyondTheDeflectionLimitEndsTheAnalysis) {
    const std::string soft_clay = "SOIL LAYERS\n1\n1   0.0  60.0\n55.0  300.0  0.02\n55.0  300.0  0.02\n";
    std::string text =
        Replace_Block(Input(Pushover_Block(0, 2, 2, "1.0\n6.0\n0.0\n")), "SOIL LAYERS", "LOADING", soft_clay);
    text = case_test::Replace_Line(text, "100.0", "3.0");  // the deflection limit
    const auto run = test_support::Run_Input(text);
    EXPECT_EQ(run.status, 248) << run.report;
    EXPECT_TRUE(Contains(run.report, "\n\n\n**** Runtime Error No. 248 ****\n\n"
                                     "The limit on iterations has been reached in computing pile pushover analysis. \n"
                                     "Please increase the maximum number of iterations to 1000 in the Program Options \n"
                                     "and Settings and repeat the analysis.\n\n"))
        << run.report;
    EXPECT_TRUE(Contains(run.report, "The analysis ended due to runtime error No. 48."));
    EXPECT_FALSE(Contains(run.report, "Results of Push-over Analysis"));
    EXPECT_EQ(Records(run, "Line 16po:").size(), 1u);
    EXPECT_EQ(Records(run, "Line 9po:").size(), 1u) << "the first step was solved";
    EXPECT_EQ(Records(run, "Line 16:").size(), 0u) << "neither the results nor the zero record";
}

// The same pipe with a plastic moment Mp = 9,942 in-kips (section type 12, nonlinear bending stiffness). Elastic,
// the free head bends it most, 0.6448 EI beta^2 y, at 82.7 in; the fixed head most at the head, 2 EI beta^2 y:
// the free head reaches Mp at 2.315 in, the fixed head at 0.746 in. Pushed to 0.5, 1.0, ... 2.5 in, the free
// head forms its hinge at step 5, the fixed head at step 7 (its second), and every hinge holds Mp.
TEST_F(PushoverCase, ElasticPlasticPipeFormsItsHingesAtThePlasticMoment) {
    const double Mp = 9.942e6;
    const double beta = Beta();
    EXPECT_NEAR(Mp / (0.644794 * EI * beta * beta), 2.315, 0.001) << "free head: first deflection at Mp";
    EXPECT_NEAR(Mp / (2.0 * EI * beta * beta), 0.7464, 0.0001) << "fixed head: first deflection at Mp";

    const auto run = test_support::Run_Input(Case_Input("pushover", "pushover-elastic-plastic-us.inp"));
    ASSERT_EQ(run.status, 0) << run.report;
    const Pushover_Results_Record& r = Pushover_Results;
    const std::vector<std::string> report = run.Report_Lines();
    for (int s = 1; s <= 10; ++s) {
        const std::string what = "step " + std::to_string(s);
        const bool free_head = s <= 5;
        const bool hinge = s == 5 || s >= 7;
        EXPECT_EQ(r.PO_Hinge_Mark(s), hinge ? "P.Hinge" : "       ") << what;
        if (hinge) {
            EXPECT_GT(r.PO_Max_Moment(s), 0.999 * Mp) << what;
            EXPECT_LT(r.PO_Max_Moment(s), 1.0002 * Mp) << what << ": the hinge holds the plastic moment, no more";
        } else {
            EXPECT_LT(r.PO_Max_Moment(s), Mp) << what;
        }
        if (free_head) {
            EXPECT_NEAR(r.PO_X_Max_Moment(s), Pi_Value / (4.0 * beta), Solver_State.h) << what << ": the hinge depth";
        } else {
            EXPECT_DOUBLE_EQ(std::fabs(r.PO_Top_Moment(s)), r.PO_Max_Moment(s)) << what << ": at the head";
        }
        if (s > 1 && s != 6) {
            EXPECT_GT(r.PO_Top_Shear(s), r.PO_Top_Shear(s - 1)) << what << ": the soil takes more load";
        }
        // The row of the step ends with the hinge column, which the plastic moment of the nodes brings in.
        const std::string end = free_head ? (hinge ? " P.Hinge" : std::string(8, ' '))
                                          : (hinge ? " P.Hinge " : std::string(9, ' '));
        int rows = 0;
        for (const std::string& line : report) {
            if (line.rfind(Format_Integer(s, 5) + (free_head ? "     Pin-head " : "    Fixed-head"), 0) != 0) continue;
            ++rows;
            EXPECT_EQ(line.substr(line.size() - end.size()), end) << what << ": " << line;
        }
        EXPECT_EQ(rows, 1) << what;
    }
    EXPECT_TRUE(Contains(run.report, "Depth to   Depth to    Run   \n")) << "the hinge column";
    // Each block's yield point: the first step with a hinge.
    const std::string yield_label = "Line 17a: yieldpoint#";
    EXPECT_EQ(Records(run, "Line 17a:"), (std::vector<std::string>{test_support::Plot_Record("    5", yield_label),
                                                                    test_support::Plot_Record("    7", yield_label)}));
    // The last step, pushed to 2.5 in with a fixed head, is left in the node arrays: a hinge at the head.
    const std::vector<std::string> nodes = Records(run, "Line 10po(");
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(10 * Nodes));
    EXPECT_EQ(nodes[9 * Nodes].substr(105, 3), "  1") << "the head node of the last step is a hinge";
    EXPECT_TRUE(Node_Plastic_Hinges.Node_Hinge_Flag(1));
    const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
    EXPECT_NEAR(solved.head_moment, -Mp, 0.001 * Mp);
    // The moments balance to round-off; the head shear of a fixed head comes from a one-sided difference, which
    // the soft hinge at the head leaves within 0.2 % of the largest shear.
    const test_support::Pile_Equilibrium& e = solved.equilibrium;
    EXPECT_LT(std::fabs(e.moment_imbalance), 1e-9 * e.moment_scale) << test_support::Equilibrium_Text(e);
    EXPECT_LT(std::fabs(e.shear_imbalance), 2e-3 * e.shear_scale) << test_support::Equilibrium_Text(e);
}

// The example: the pushover curves of soft clay over sand rise ever less steeply, and the fixed head carries more
// shear than the free head at every deflection.
TEST_F(PushoverCase, TheExamplesPushoverCurvesRiseAndFlatten) {
    const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/pushover-si.inp", 2);
    ASSERT_EQ(run.status, 0) << run.report;
    const int n = 10;
    ASSERT_EQ(Solver_State.Pushover_Steps_Pinned, n);
    ASSERT_EQ(Solver_State.Pushover_Steps_Fixed, n);
    const Pushover_Results_Record& r = Pushover_Results;
    for (int s = 1; s <= 2 * n; ++s) {
        if (s > n) {
            EXPECT_GT(r.PO_Top_Shear(s), r.PO_Top_Shear(s - n)) << s;
        }
        if (s == 1 || s == n + 1) continue;
        EXPECT_GT(r.PO_Top_Shear(s), r.PO_Top_Shear(s - 1)) << s;
        const double secant = r.PO_Top_Shear(s) / r.PO_Top_Deflection(s);
        EXPECT_LT(secant, r.PO_Top_Shear(s - 1) / r.PO_Top_Deflection(s - 1)) << s;
    }
    EXPECT_TRUE(Contains(run.report, "Axial thrust force for pushover analysis               =   220,000000 kN"));
}

}  // namespace
