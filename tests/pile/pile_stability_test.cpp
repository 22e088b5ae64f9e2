// The pile's stability under its axial thrust against closed forms of the buckling load.

#include "pile/pile_stability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "state/load_cases.h"
#include "support/pile_fixture.h"

namespace {

using test_support::Set_Up_Winkler_Pile;
using test_support::Winkler_Pile;

// The example's steel pipe (E = 29,000 ksi, I = 2549.35 in4) 60 ft long.
constexpr double Pipe_EI = 29.0e6 * 2549.35;
constexpr double Pile_Length = 720.0;

bool Stable(const Winkler_Pile& pile, int32_t loading_type, double rotational_stiffness = 0.0) {
    Set_Up_Winkler_Pile(pile);
    Solver_State.i_Type_BC = loading_type;
    Solver_State.Head_Rot_Stiffness = rotational_stiffness;
    return Pile_Stable_Under_Thrust();
}

// Each free end of a long pile on a subgrade of modulus k buckles on its own at Q = sqrt(k EI) (the edge mode
// of a semi-infinite beam-column with zero moment and shear, V = EI y''' + Q y'). The tip is free in every
// Loading Type, so the head condition cannot hold the pile above that load; below it every one stands.
TEST(PileStability, ALongPileOnASubgradeBucklesAtTheSquareRootOfKTimesEI) {
    const double k = 2400.0;  // 100 pci on a 24 in pile
    const double critical = std::sqrt(k * Pipe_EI);
    struct Case {
        int32_t loading_type;
        double rotational_stiffness;
    };
    const Case cases[] = {{Loading_Shear_And_Moment, 0.0},
                         {Loading_Shear_And_Slope, 0.0},
                         {Loading_Shear_And_Rot_Stiffness, 1.0e10},
                         {Loading_Deflection_And_Moment, 0.0},
                         {Loading_Deflection_And_Slope, 0.0}};
    for (const Case& c : cases) {
        for (const int increments : {100, 500}) {
            EXPECT_TRUE(Stable({Pile_Length, increments, Pipe_EI, k, 0.95 * critical}, c.loading_type,
                               c.rotational_stiffness))
                << c.loading_type << ", " << increments;
            EXPECT_FALSE(Stable({Pile_Length, increments, Pipe_EI, k, 1.05 * critical}, c.loading_type,
                                c.rotational_stiffness))
                << c.loading_type << ", " << increments;
        }
    }
}

// Without soil, a pile held in deflection and slope at its head is Euler's cantilever: pi^2 EI / (4 L^2).
TEST(PileStability, APileWithoutSoilHeldAtItsHeadBucklesAsEulersCantilever) {
    const double euler = std::numbers::pi * std::numbers::pi * Pipe_EI / (4.0 * Pile_Length * Pile_Length);
    EXPECT_TRUE(Stable({Pile_Length, 500, Pipe_EI, 0.0, 0.98 * euler}, Loading_Deflection_And_Slope));
    EXPECT_FALSE(Stable({Pile_Length, 500, Pipe_EI, 0.0, 1.02 * euler}, Loading_Deflection_And_Slope));
}

// Without soil, a pile held in deflection alone turns about its head under any thrust; a tension or no
// thrust at all never buckles anything.
TEST(PileStability, APileFreeToTurnWithoutSoilFallsUnderAnyThrustButNotUnderTension) {
    EXPECT_FALSE(Stable({Pile_Length, 100, Pipe_EI, 0.0, 1.0}, Loading_Deflection_And_Moment));
    EXPECT_TRUE(Stable({Pile_Length, 100, Pipe_EI, 0.0, 0.0}, Loading_Deflection_And_Moment));
    EXPECT_TRUE(Stable({Pile_Length, 100, Pipe_EI, 0.0, -1.0e9}, Loading_Shear_And_Moment));
}

}  // namespace
