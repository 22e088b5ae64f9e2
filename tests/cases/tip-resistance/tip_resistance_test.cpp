// A short elastic pipe in an elastic subgrade, resisted at its tip by a linear tip shear curve or a linear tip
// moment curve ("UseTipShear YES", "UseTipMoment YES"), against the exact solution of the finite beam on a
// Winkler foundation with a lateral or a rotational spring at its tip.
//
// Both files: a 24 in x 0.5 in pipe, EI = 29e6 psi x 2549.35 in^4, 15 ft (180 in) long, in an "Elast SG" soil of
// 100 pci, so k = 100 x 24 = 2400 lb/in^2 and beta L = 1.71: the tip moves and turns. A free head carries 10 kips
// of shear. The tip shear curve rises by 50,000 lbs per inch of tip displacement, the tip moment curve by 4.0E8
// in-lbs per radian of tip rotation; each is stiff enough to change the head deflection by 6 % and 10 %, and the
// tip moves far less than the curves' last points (1 in, 0.01 rad), so the springs stay linear.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"
#include "support/winkler_beam.h"

namespace {

using case_test::Case_Input;
using case_test::Solved_Pile;
using test_support::Winkler_Beam;
using test_support::Winkler_Beam_Data;

constexpr double EI = 29.0e6 * 2549.35;
constexpr double K = 100.0 * 24.0;
constexpr double Length = 180.0;
constexpr double Head_Shear = 10000.0;

// The finite beam settles the helper's sign conventions against the long pile's published head deflection, 2 V
// beta / k, and the balance of the whole beam: the head shear is carried by the soil and the tip spring.
TEST(WinklerBeam, LongBeamGivesThePublishedHeadAndEveryBeamBalancesItsHeadShear) {
    Winkler_Beam_Data long_beam{EI, K, 2000.0, Head_Shear, 0.0, 0.0, 0.0, 0.0};
    const Winkler_Beam beam(long_beam);
    EXPECT_NEAR(beam.At(0.0).deflection, 2.0 * Head_Shear * beam.Beta() / K, 1e-12);
    EXPECT_NEAR(beam.At(0.0).shear, Head_Shear, 1e-9 * Head_Shear);

    const Winkler_Beam short_beam({EI, K, Length, Head_Shear, 1.0e5, 0.0, 50000.0, 4.0e8});
    const int n = 20000;
    double soil = 0.0;  // trapezoidal integral of k y
    for (int i = 0; i <= n; ++i)
        soil += (i == 0 || i == n ? 0.5 : 1.0) * K * short_beam.At(Length * i / n).deflection * Length / n;
    const auto tip = short_beam.At(Length);
    EXPECT_NEAR(soil + 50000.0 * tip.deflection, Head_Shear, 1e-6 * Head_Shear);
    EXPECT_NEAR(tip.shear, 50000.0 * tip.deflection, 1e-9 * Head_Shear);
    EXPECT_NEAR(tip.moment, -4.0e8 * tip.slope, 1e-9 * Head_Shear * Length);
}

// The scheme takes the tip rotation as the one-sided difference (y(N) - y(N-1)) / h, of first order in h: with
// the tip moment curve the deflections are within 0.2 % of the exact beam, with the tip shear curve 0.05 %.
struct Tip_Case {
    const char* file;
    double lateral_stiffness;     // lbs per inch of tip displacement
    double rotational_stiffness;  // in-lbs per radian of tip rotation
    double tolerance;             // of the deflections, relative to the head deflection
};
const Tip_Case Tip_Cases[] = {
    {"tip-shear-us.inp", 50000.0, 0.0, 1e-3},
    {"tip-moment-us.inp", 0.0, 4.0e8, 3e-3},
};

class TipResistanceCase : public case_test::Case_Run_Test {};

// The difference scheme with 40 increments (beta h = 0.043) follows the exact beam; the tip curves and the soil
// balance the head shear and moment to round-off.
TEST_F(TipResistanceCase, ShortPileMatchesTheFiniteBeamWithASpringAtItsTip) {
    for (const Tip_Case& c : Tip_Cases) {
        const auto run = test_support::Run_Input(Case_Input("tip-resistance", c.file));
        ASSERT_EQ(run.status, 0) << c.file << "\n" << run.messages;
        ASSERT_NEAR(Pile_Nodes.Es(2), K, 1e-12 * K) << c.file;
        const Solved_Pile solved = case_test::Evaluate_Solution();
        case_test::Expect_Equilibrium(solved, Loading_Shear_And_Moment, c.file);

        const Winkler_Beam beam({EI, K, Length, Head_Shear, 0.0, 0.0, c.lateral_stiffness, c.rotational_stiffness});
        const auto head = beam.At(0.0), tip = beam.At(Length);
        EXPECT_NEAR(solved.head_deflection, head.deflection, c.tolerance * head.deflection) << c.file;
        const int n = Solver_State.Num_Nodes;
        EXPECT_NEAR(Pile_Nodes.Y(n), tip.deflection, c.tolerance * head.deflection) << c.file;
        // The tip node reports no moment of its own: the tip moment curve carries it.
        for (int i = 1; i < n; ++i) {
            const double exact = beam.At(Pile_Nodes.X(i)).moment;
            ASSERT_NEAR(Pile_Nodes.M(i), exact, 2e-3 * Head_Shear / beam.Beta()) << c.file << " node " << i;
        }
        // What the tip curves give for the solved tip motion: the tip springs of the exact beam.
        EXPECT_NEAR(Solver_State.Tip_Shear, c.lateral_stiffness * tip.deflection, 2e-3 * Head_Shear) << c.file;
        EXPECT_NEAR(Solver_State.Tip_Moment, -c.rotational_stiffness * tip.slope, 2e-3 * Head_Shear / beam.Beta())
            << c.file;
    }
}

}  // namespace
