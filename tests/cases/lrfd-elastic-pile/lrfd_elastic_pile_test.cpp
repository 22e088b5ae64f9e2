// A long elastic pipe pile in an "Elast SG" soil of constant modulus (the pile of the elastic-subgrade case)
// under two LRFD load combinations with a uniform distributed load, against the closed form of a long pile on
// a Winkler foundation. A uniform load w on a pile with free ends moves it sideways by w / k with no bending,
// so it adds w / k to the head deflection of the head shear and moment:
//   y(0) = 2 V beta / k + 2 M beta^2 / k + w / k,   beta = (k / (4 EI))^(1/4),
//   k = 100 pci x 24 in = 2400 lb/in^2, EI = 29e6 psi x 2549.35 in^4.
// Strength I: V = 1.25 x 5200 + 1.75 x 2000 = 10,000 lb, M = 1.25 x 800,000 = 1e6 in-lb, w = 1.25 x 8 = 10 lb/in.
// Service I:  V = 7200 lb, M = 800,000 in-lb, w = 8 lb/in.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Evaluate_Solution;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Solved_Pile;
using test_support::Contains;
using test_support::Count_Occurrences;

constexpr double K = 2400.0;
constexpr double EI = 29.0e6 * 2549.35;

std::string Input() { return Case_Input("lrfd-elastic-pile", "lrfd-elastic-pile-us.inp"); }

// The input with combination `c` of the file alone.
std::string With_Only_Combination(int c) {
    const std::string combination =
        c == 1 ? "1  1.25 1.75 0 0 0 0 0 0 0 0 0 0 0  0.9  0.9\nStrength I\n"
               : "1  1.0 1.0 0 0 0 0 0 0 0 0 0 0 0  1.0  1.0\nService I\n";
    return Replace_Block(Input(), "LRFD FACTORS AND CASES", "END", "LRFD FACTORS AND CASES\n1\n" + combination);
}

class LRFDElasticPile : public case_test::Case_Run_Test {};

TEST_F(LRFDElasticPile, BothCombinationsAreSolvedAndPass) {
    const auto run = test_support::Run_Input(Input());
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(Count_Occurrences(run.messages, "The convergence criteria have been met for load case"), 2);
    // The distributed loads are reported at the set-up of every combination.
    EXPECT_EQ(Count_Occurrences(run.report, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"), 2);
    EXPECT_TRUE(Contains(run.report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
    EXPECT_TRUE(Contains(run.report, "\nLRFD Load Case No.                    = 1\n"));
}

TEST_F(LRFDElasticPile, EachCombinationMatchesTheLongPileClosedForm) {
    const double beta = std::pow(K / (4.0 * EI), 0.25);
    struct Case {
        int combination;
        double shear, moment, w;
    };
    for (const Case& c : {Case{1, 10000.0, 1.0e6, 10.0}, Case{2, 7200.0, 8.0e5, 8.0}}) {
        const std::string what = "combination " + std::to_string(c.combination);
        const auto run = test_support::Run_Input(With_Only_Combination(c.combination));
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) ASSERT_NEAR(Pile_Nodes.W(k), c.w, 1e-9) << what << " node " << k;
        const Solved_Pile solved = Evaluate_Solution();
        const double exact = 2 * c.shear * beta / K + 2 * c.moment * beta * beta / K + c.w / K;
        EXPECT_NEAR(solved.head_deflection, exact, 0.005 * exact) << what;
        EXPECT_NEAR(solved.head_shear, c.shear, 1e-6 * c.shear) << what;
        EXPECT_NEAR(solved.head_moment, c.moment, 1e-6 * c.moment) << what;
        case_test::Expect_Equilibrium(solved, 1, what);
    }
}

// An LRFD run takes its loads and combinations from its own file, and checks capacities that only the
// moment-curvature analysis computes.
TEST_F(LRFDElasticPile, InputThatCannotBeCheckedIsRefused) {
    const std::string elastic_plastic_section =
        "SECTIONS\n1\n1\n12\n80.0\n150000.0\n150000.0\n3\n29000000.0\n9.94e6\n9.94e6\n24.0\n24.0\n0.5\n0.5\n"
        "36.914\n36.914\n2549.35\n2549.35\n";
    struct Case {
        const char* what;
        std::string input;
        int status;
        const char* problem;
    };
    const Case cases[] = {
        {"no combinations", Replace_Block(Input(), "LRFD FACTORS AND CASES", "END", ""), 177,
         "Problem:  The run uses LRFD (\"UseLRFD YES\"), but the input data file has no LRFD FACTORS AND CASES "
         "block."},
        {"no loads", Replace_Block(Input(), "LRFD LOADS", "LRFD FACTORS AND CASES", ""), 177,
         "Problem:  The run uses LRFD (\"UseLRFD YES\"), but the input data file has no LRFD LOADS block."},
        {"neither", Replace_Block(Input(), "LRFD LOADS", "END", ""), 177,
         "Problem:  The run uses LRFD (\"UseLRFD YES\"), but the input data file has no LRFD LOADS and no LRFD "
         "FACTORS AND CASES block."},
        {"elastic-plastic section of an elastic run",
         Replace_Block(Input(), "SECTIONS", "SOIL LAYERS", elastic_plastic_section), 178,
         "Problem:  The LRFD checks need the moment capacity of pile section 1 (section type 12),"},
        {"decreasing depths of a distributed load", Replace_Line(Input(), "2  960.0  8.0", "2  -10.0  8.0"), 179,
         "Problem:  Point 2 of the distributed load of LRFD load 1 lies above point 1."},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(c.input);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, std::string("\n") + c.problem + "\n")) << c.what << "\n" << run.report;
    }
}

}  // namespace
