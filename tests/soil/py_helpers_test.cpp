// The common p-y helpers: group-action multipliers, the ten-point coefficient lookup, the distributed load of a
// node and the depth of the layering correction.

#include "soil/py_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pile/distributed_load.h"
#include "soil/py_dispatcher.h"
#include "soil/soil_fixture.h"

namespace {

using soil_test::Soil_Fixture;

class PyHelpers : public Soil_Fixture {};

TEST_F(PyHelpers, MultiplierTableInterpolatesAndTakesTheValueBelowAStep) {
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table_Record& table = PY_Modifier_Table;
    table.Num_PY_Modifiers = 4;
    const double depths[] = {0.0, 10.0, 10.0, 20.0};
    const double p_values[] = {1.0, 0.8, 0.5, 0.5};
    for (int j = 1; j <= 4; ++j) {
        table.PY_Modifier_Depth(j) = depths[j - 1];
        table.P_Multiplier(j) = p_values[j - 1];
        table.Y_Multiplier(j) = 2.0 * p_values[j - 1];
    }
    struct Case {
        double depth, expected;
    };
    for (const Case& c : {Case{5.0, 0.9}, Case{10.0, 0.5}, Case{20.0, 0.5}, Case{25.0, 1.0}, Case{-1.0, 1.0},
                          Case{0.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(P_Multiplier_At_Depth(c.depth), c.expected) << c.depth;
    }
    EXPECT_DOUBLE_EQ(Y_Multiplier_At_Depth(5.0), 1.8);
    Program_Options.UsePYModifiers = false;
    EXPECT_DOUBLE_EQ(P_Multiplier_At_Depth(5.0), 1.0);
    Program_Options.UsePYModifiers = true;
    table.Num_PY_Modifiers = 1;
    EXPECT_DOUBLE_EQ(P_Multiplier_At_Depth(0.0), 1.0);
}

TEST(InterpolateTable10, LinearWithinExtendedBelowAndLastValueAbove) {
    const Table_10 x = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    const Table_10 y = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(6.0, 1.0, y, x), 0.88);
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(70.0, 10.0, y, x), 0.88);
    EXPECT_NEAR(Interpolate_Table_10(0.75, 1.0, y, x), (2.48 + 2.11) / 2.0, 1e-15);
    EXPECT_NEAR(Interpolate_Table_10(3.5, 1.0, y, x), (1.06 + 0.90) / 2.0, 1e-15);
    EXPECT_NEAR(Interpolate_Table_10(-0.5, 1.0, y, x), 2.83 + 0.35, 1e-14);
}

class DistributedLoad : public Soil_Fixture {
protected:
    void Set_Profile(int profile, std::initializer_list<std::pair<double, double>> points) {
        int j = 0;
        for (const auto& [depth, load] : points) {
            ++j;
            Distributed_Load_Profiles.Dist_Load_Depth(j, profile) = depth;
            Distributed_Load_Profiles.Dist_Load_Intensity(j, profile) = load;
        }
        Distributed_Load_Profiles.Num_Dist_Load_Points(profile) = j;
    }
};

TEST_F(DistributedLoad, UniformProfileGivesItsIntensityAtEveryNode) {
    Set_Pile(12.0, 100.0);
    Place_Nodes(10);
    Set_Profile(0, {{0.0, 5.0}, {100.0, 5.0}});
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k)
        EXPECT_NEAR(Distributed_Load_At_Depth(Pile_Nodes.X(k), 0), 5.0, 1e-12) << "node " << k;
}

TEST_F(DistributedLoad, ProfileStartingBetweenNodesLoadsOnlyThePartBelowItsStart) {
    Set_Pile(12.0, 100.0);
    Place_Nodes(10);
    // Nodes every 10; node 4 at depth 30 carries 25 to 35, of which 32 to 35 is loaded.
    Set_Profile(3, {{32.0, 4.0}, {60.0, 4.0}});
    EXPECT_NEAR(Distributed_Load_At_Depth(30.0, 3), 3.0 * 4.0 / 10.0, 1e-12);
    EXPECT_NEAR(Distributed_Load_At_Depth(40.0, 3), 4.0, 1e-12);
    // A linear profile: the trapezoid over 55 to 60 and nothing beyond.
    Set_Profile(4, {{0.0, 0.0}, {60.0, 6.0}});
    EXPECT_NEAR(Distributed_Load_At_Depth(60.0, 4), 5.0 * (5.5 + 6.0) / 2.0 / 10.0, 1e-12);
    EXPECT_NEAR(Distributed_Load_At_Depth(20.0, 4), 2.0, 1e-12);
    EXPECT_EQ(Distributed_Load_At_Depth(80.0, 4), 0.0);
}

TEST_F(DistributedLoad, ProfileWithoutPointsOrPileWithoutIncrementsGivesNoLoad) {
    Set_Pile(12.0, 100.0);
    Place_Nodes(10);
    Distributed_Load_Profiles.Num_Dist_Load_Points(7) = 0;
    EXPECT_EQ(Distributed_Load_At_Depth(50.0, 7), 0.0);
    Set_Profile(7, {{0.0, 5.0}, {100.0, 5.0}});
    Solver_State.h = 0.0;
    EXPECT_EQ(Distributed_Load_At_Depth(50.0, 7), 0.0);
}

TEST_F(PyHelpers, LayeringDepthUsesTheEquivalentTopDepthUntilRockIsPassed) {
    Set_Pile(12.0, 300.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 100.0}, {Soft_Clay_Code, 100.0, 300.0}});
    Layering_Correction_Results.Equivalent_Top_Depth(2) = 40.0;
    EXPECT_DOUBLE_EQ(Layering_Depth(1, 50.0, 50.0, 1e-8), 50.0);
    EXPECT_DOUBLE_EQ(Layering_Depth(2, 150.0, 150.0, 1e-8), 90.0);
    Layer_Node_Ranges.Rock_Layer_Count = 1;
    EXPECT_DOUBLE_EQ(Layering_Depth(2, 150.0, 150.0, 1e-8), 150.0);
}

TEST(SlopeFactors, StiffClayFactorsFollowTheDirectionOfMovement) {
    const double slope = 0.2;
    const double down = 1.0 / (1.0 + std::tan(0.2));
    const double up = std::cos(0.2) * Root_Half / std::cos(0.2 + 0.7853981633974483);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(slope, 1.0, Root_Half), down);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(slope, -1.0, Root_Half), up);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(slope, 0.0, Root_Half), up);  // no movement counts as negative
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(-slope, -1.0, Root_Half), down);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(-slope, 1.0, Root_Half), up);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Slope_Factor(0.0, 1.0, Root_Half), 1.0);
}

}  // namespace
