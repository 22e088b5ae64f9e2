// Lateral soil movement ("UseSoilMovement ONE" and "ALL") end to end.
//
// A free pile with no load at its head in an elastic subgrade follows any soil movement that is linear in depth
// exactly: y = y_soil makes the soil reaction k (y - y_soil) zero and the pile straight, so its moment and shear
// are zero everywhere. The files: a 24 in pipe 40 ft long in 100 pci (US, ONE: 2.0 in at the head falling to
// 0.5 in at the tip) and a 610 mm pipe 12.2 m long in 27000 kN/m3 (SI, ALL: load case 1 a uniform 25 mm, load
// case 2 40 mm at the head falling to -10 mm at the tip).
//
// A battered pile in soft clay under soil movement, with "UseOpppositeDirectionLoadforBatterandSoilMovement"
// both ways: the sloping-ground factor of the clay follows the movement of the pile against the soil (YES) or
// the pile's own movement (NO).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/pi_value.h"
#include "cases/case_support.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Solved_Pile;

constexpr const char* Folder = "soil-movement";

struct Movement_Case {
    const char* file;
    int load_case;
    double head, tip;  // soil movement at the pile head and at the tip, internal units (in or m)
    double k;          // subgrade modulus times width: lb/in^2 or kN/m^2
    double length;     // in or m
    bool last;         // the last load case of the file, whose node arrays LGO leaves
};
const Movement_Case Movement_Cases[] = {
    {"soil-movement-one-us.inp", 1, 2.0, 0.5, 100.0 * 24.0, 480.0, true},
    {"soil-movement-all-si.inp", 1, 0.025, 0.025, 27000.0 * 0.61, 12.2, false},
    {"soil-movement-all-si.inp", 2, 0.040, -0.010, 27000.0 * 0.61, 12.2, true},
};

class SoilMovementCase : public case_test::Case_Run_Test {};

TEST_F(SoilMovementCase, FreeUnloadedPileFollowsASoilMovementLinearInDepth) {
    for (const Movement_Case& c : Movement_Cases) {
        const std::string what = std::string(c.file) + " load case " + std::to_string(c.load_case);
        const auto run = test_support::Run_Input(Case_Input(Folder, c.file));
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        const double movement = std::max(std::fabs(c.head), std::fabs(c.tip));
        const Load_Case_Results_Record& r = Load_Case_Results;
        EXPECT_NEAR(r.Case_Head_Deflection(c.load_case), c.head, 1e-9 * movement) << what;
        // Zero up to the round-off of the difference scheme, against the moment and shear that a soil reaction
        // of k times the movement would cause along the pile.
        EXPECT_LT(std::fabs(r.Case_Max_Moment(c.load_case)), 1e-9 * c.k * movement * c.length * c.length) << what;
        EXPECT_LT(std::fabs(r.Case_Max_Shear(c.load_case)), 1e-9 * c.k * movement * c.length) << what;
        if (!c.last) continue;
        for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
            const double soil = c.head + (c.tip - c.head) * Pile_Nodes.X(i) / c.length;
            ASSERT_NEAR(Pile_Nodes.Y(i), soil, 1e-9 * movement) << what << " node " << i;
        }
    }
}

// The battered pile of the file: a 24 in pipe 10 ft long, battered 10 degrees in level ground (effective slope
// -10 degrees), in soft clay of c = 800 psf, held at the head at 0.05 in and zero slope while the soil moves
// 1.0 in: the pile moves with the soil but less, so its own movement is positive and its movement against the
// soil negative at every node. The soft clay criteria scale the shallow ultimate resistance by the up-slope
// factor Fu = cos t / (sqrt 2 cos(t + 45 deg)) or the down-slope factor Fd = 1 / (1 + tan t); in this clay the
// scaled resistance stays below the deep flow resistance 9 c b, so each run equals the same pile with no
// effective slope (ground sloping with the batter) under a p-multiplier of the factor it used.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Without_Effective_Slope(const std::string& input, double p_multiplier) {
    std::string twin = Replace_Line(input, "UsePYModifiers NO", "UsePYModifiers YES");
    twin = Replace_Block(twin, "GROUP EFFECT FACTORS", "PILE BATTER AND SLOPE",
                         "GROUP EFFECT FACTORS\n2\n1   0.0  " + Number(p_multiplier) + "  1.0\n2  20.0  " +
                             Number(p_multiplier) + "  1.0\n");
    return Replace_Block(twin, "PILE BATTER AND SLOPE", "LOADING", "PILE BATTER AND SLOPE\n10.0\n10.0\n");
}

struct Pile_State {
    Solved_Pile solved;
    std::vector<double> deflections;
};

Pile_State Solve(const std::string& input, const std::string& what) {
    const auto run = test_support::Run_Input(input);
    EXPECT_EQ(run.status, 0) << what << "\n" << run.messages;
    Pile_State state{case_test::Evaluate_Solution(), {}};
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) state.deflections.push_back(Pile_Nodes.Y(i));
    return state;
}

TEST_F(SoilMovementCase, BatteredPileTakesTheSlopeFactorOfTheMovementTheOptionNames) {
    const double t = 10.0 * Pi_Value / 180.0;
    const double down_slope = 1.0 / (1.0 + std::tan(t));
    const double up_slope = std::cos(t) * std::sqrt(0.5) / std::cos(t + Pi_Value / 4.0);
    const std::string option = "UseOpppositeDirectionLoadforBatterandSoilMovement";
    struct Option_Case {
        const char* value;
        double factor;
    };
    // The effective slope is negative. The pile's movement against the soil is negative too, of the slope's
    // sign: the down-slope factor; its own movement is positive, of the other sign: the up-slope factor.
    for (const Option_Case& c : {Option_Case{"YES", down_slope}, Option_Case{"NO", up_slope}}) {
        const std::string what = option + " " + c.value;
        const std::string input =
            Replace_Line(Case_Input(Folder, "battered-pile-us.inp"), option + " NO", option + " " + c.value);
        const Pile_State battered = Solve(input, what);
        for (double y : battered.deflections) ASSERT_TRUE(y > 0.0 && y < 1.0) << what << ": " << y;
        case_test::Expect_Equilibrium(battered.solved, Loading_Deflection_And_Slope, what);

        // The two iterate to the same solution, each within the convergence tolerance of 0.00001 in; the two
        // factors are 43 % apart.
        const Pile_State twin = Solve(Without_Effective_Slope(input, c.factor), what + ", its level twin");
        EXPECT_NEAR(battered.solved.head_shear, twin.solved.head_shear, 1e-4 * std::fabs(twin.solved.head_shear))
            << what;
        EXPECT_NEAR(battered.solved.head_moment, twin.solved.head_moment, 1e-4 * std::fabs(twin.solved.head_moment))
            << what;
        ASSERT_EQ(battered.deflections.size(), twin.deflections.size());
        for (std::size_t i = 0; i < twin.deflections.size(); ++i)
            EXPECT_NEAR(battered.deflections[i], twin.deflections[i], 1e-5) << what << " node " << i + 1;
    }
}

}  // namespace
