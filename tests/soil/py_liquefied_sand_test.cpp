// Liquefied sand p-y curves: the criterion of Rollins et al. (2005) at hand-computed points, with its diameter
// factor, its 15 kN/m limit and the normalized depth of deeper layers.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_liquefied_sand.h"
#include "soil/py_models.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

TEST(LiquefiedSandCurve, DiameterFactorIsOneAt0_3MetresAnd5_6AtOneMetre) {
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.3), 1.0);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.15), 0.5);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(1.0), 5.6);
    EXPECT_NEAR(Liquefied_Sand_Diameter_Factor(0.6), 3.6537544, 1e-7);
}

TEST(LiquefiedSandCurve, CurveAtTheHandComputedPoints) {
    // b = 0.6 m, layer 1, z = 2 m: p150 = 16.7517 kN/m reaches the limit, so the curve is capped at Pd 15.
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), 2.0);
    EXPECT_NEAR(curve.A, 2.3104940e-4, 1e-11);
    EXPECT_NEAR(curve.B, 3.1596674, 1e-7);
    EXPECT_NEAR(curve.C, 1.8164571, 1e-7);
    EXPECT_NEAR(curve.p150, 16.7517, 1e-4);
    EXPECT_TRUE(curve.limited);
    EXPECT_NEAR(curve.pu, 54.8063, 1e-4);
    EXPECT_NEAR(curve.yu, 141.151, 1e-3);
    struct Point {
        double y_mm, p;
    };
    for (const Point& point : {Point{0.0, 0.0}, Point{10.0, 0.44718}, Point{50.0, 8.3201}, Point{100.0, 29.3046},
                               Point{141.151, 54.8063}, Point{300.0, 54.8063}})
        EXPECT_NEAR(Liquefied_Sand_Resistance(curve, point.y_mm), point.p, 1e-4) << point.y_mm;
    // The curve reaches the limit exactly at Yu.
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, curve.yu * (1.0 - 1e-9)), curve.pu, 1e-6);
}

TEST(LiquefiedSandCurve, AtTheGroundSurfaceTheCurveIsNotLimited) {
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), 0.0);
    EXPECT_DOUBLE_EQ(curve.A, 3e-7);
    EXPECT_DOUBLE_EQ(curve.B, 2.8);
    EXPECT_DOUBLE_EQ(curve.C, 2.85);
    EXPECT_NEAR(curve.p150, 8.9822, 1e-4);
    EXPECT_FALSE(curve.limited);
    EXPECT_DOUBLE_EQ(curve.yu, 150.0);
    // The limit is Pd p150: the resistance at 150 mm and beyond.
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, 150.0), curve.pu, 1e-9);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Resistance(curve, 400.0), curve.pu);
}

TEST(LiquefiedSandCurve, DeeperLayersUseTheInitialVerticalStressOver10KilonewtonsPerCubicMetre) {
    // Layer 2 with gamma = 9 kN/m^3 at 3 m below the ground: z = 2.7 m, Yu = 111.42 mm, p(50 mm) = 14.415 kN/m.
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Normalized_Depth(true, 3.0, 9.0), 3.0);
    const double z = Liquefied_Sand_Normalized_Depth(false, 3.0, 9.0);
    EXPECT_NEAR(z, 2.7, 1e-12);
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), z);
    EXPECT_NEAR(curve.yu, 111.42, 1e-2);
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, 50.0), 14.415, 1e-3);
}

// A pile 0.6 m wide, 10 m long, in two liquefied sand layers of 9 kN/m^3 (SI), nodes every metre.
class LiquefiedSandModel : public Soil_Fixture {
protected:
    void SetUp() override {
        Use_Units(Units_Code_SI);
        Set_Pile(0.6, 10.0);
        Set_Layers({{Liquefied_Sand_Code, 0.0, 3.0}, {Liquefied_Sand_Code, 3.0, 10.0}});
        Set_Unit_Weight(1, 9.0, 9.0);
        Set_Unit_Weight(2, 9.0, 9.0);
        Place_Nodes(10);
    }
};

TEST_F(LiquefiedSandModel, NodesTakeTheSecantOfTheCurveAndZeroAtRest) {
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(3) = 0.05;  // 2 m below the ground: p = 8.3201 kN/m
    Run_Model(Py_Liquefied_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(3), 8.3201 / 0.05, 1e-3);
    EXPECT_EQ(Pile_Nodes.Es(2), 0.0);
    // A static run counts one load cycle from now on.
    EXPECT_EQ(Solver_State.Number_Of_Cycles, 1.0);

    // Layer 2 at 3 m: z = 2.7 m, p(50 mm) = 14.415 kN/m; a p-multiplier of 0.5 and a y-multiplier of 2 read the
    // curve at 25 mm and halve it.
    Use_Layer_Nodes(2);
    Pile_Nodes.Y(4) = 0.05;
    Run_Model(Py_Liquefied_Sand, 2);
    EXPECT_NEAR(Pile_Nodes.Es(4), 14.415 / 0.05, 1e-2);
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table.Num_PY_Modifiers = 2;
    PY_Modifier_Table.PY_Modifier_Depth(1) = 0.0;
    PY_Modifier_Table.PY_Modifier_Depth(2) = 10.0;
    for (int j = 1; j <= 2; ++j) {
        PY_Modifier_Table.P_Multiplier(j) = 0.5;
        PY_Modifier_Table.Y_Multiplier(j) = 2.0;
    }
    Run_Model(Py_Liquefied_Sand, 2);
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), 2.7);
    EXPECT_NEAR(Pile_Nodes.Es(4), 0.5 * Liquefied_Sand_Resistance(curve, 25.0) / 0.05, 1e-9);
}

TEST_F(LiquefiedSandModel, UsCustomaryNodesGiveTheSameCurveInPoundsAndInches) {
    Use_Units(Units_Code_USCS);
    const double inch = 0.0254;
    Set_Pile(0.6 / inch, 10.0 / inch);
    Set_Layers({{Liquefied_Sand_Code, 0.0, 3.0 / inch}, {Liquefied_Sand_Code, 3.0 / inch, 10.0 / inch}});
    // 9 kN/m^3 in lb/in^3, as 10 kN/m^3 is 0.0368396 lb/in^3.
    Set_Unit_Weight(1, 0.9 * 0.0368396, 0.9 * 0.0368396);
    Set_Unit_Weight(2, 0.9 * 0.0368396, 0.9 * 0.0368396);
    Place_Nodes(10);
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(3) = 0.05 / inch;
    Run_Model(Py_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 8.3201 * 5.710147152 / (0.05 / inch), 1e-3);
    Use_Layer_Nodes(2);
    Pile_Nodes.Y(4) = 0.05 / inch;
    Run_Model(Py_Liquefied_Sand, 2);
    EXPECT_NEAR(Pile_Nodes.Es(4), 14.415 * 5.710147152 / (0.05 / inch), 2e-2);
}

TEST_F(LiquefiedSandModel, SoilMovementLoadsTheNode) {
    Use_Layer_Nodes(1);
    Program_Options.Soil_Movement_One = true;
    Node_Soil_Movement.Y_Soil(3) = 0.02;
    Pile_Nodes.Y(3) = 0.07;  // 50 mm relative to the soil
    Run_Model(Py_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 8.3201 / 0.05, 1e-3);
    EXPECT_NEAR(Pile_Nodes.W(3), Pile_Nodes.Es(3) * 0.02, 1e-12);
}

TEST_F(LiquefiedSandModel, PrintedLimitedCurveEndsBeyondYu) {
    Place_Printed_Curve(3.0);  // layer 2: z = 2.7 m, limited, Yu = 111.42 mm
    Captured_Output output;
    Run_Model(Py_Liquefied_Sand, 2);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    const std::string pad(38, ' ');
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\nDepth of top of Layer 2"));
    EXPECT_TRUE(Contains(text, "Normalized depth below ground surface in meters*" + std::string(7, ' ') +
                                   "=        2.700 m\n"));
    EXPECT_TRUE(Contains(text, "Upper limit on P" + std::string(39, ' ') + "=       54.806 kN/m\n"));
    EXPECT_TRUE(Contains(text, "Yu" + std::string(53, ' ') + "=      0.11142 m\n"));
    EXPECT_TRUE(Contains(text, "y-multiplier" + std::string(43, ' ') +
                                   "=      1.00000 \n\nThe depth of the p-y curve was equated to the initial "
                                   "vertical stress divided \nby 10 kN/m3, as recommended by Rollins, et al. "
                                   "(2005)\n"));
    EXPECT_FALSE(Contains(text, "NOTE:"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  3.0000000E+00   17" + std::string(99, ' ') +
                           "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1");
    // Point 16 at Yu on the limit, point 17 at 1.05 Yu.
    EXPECT_EQ(plot[16].substr(15, 15), "  5.4806316E+01");
    EXPECT_NEAR(std::stod(plot[17].substr(0, 15)), 1.05 * 0.1114174, 1e-6);
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(m),  p(kN/m),  for liquefied sand");
}

TEST_F(LiquefiedSandModel, PrintedCurveAtTheSurfaceUsesTheFixedDeflectionsAndDeepCurvesANote) {
    Place_Printed_Curve(0.0);
    {
        Captured_Output output;
        Run_Model(Py_Liquefied_Sand, 1);
        const std::vector<std::string> plot = output.Plot_Lines();
        ASSERT_EQ(plot.size(), 18u);
        // Not limited: 0.1575 m last, where p = Pd p150 = 3.6537544 * 8.9822 kN/m.
        EXPECT_EQ(plot[17].substr(0, 15), "  1.5750000E-01");
        EXPECT_NEAR(std::stod(plot[17].substr(15, 15)), 3.6537544 * 8.982180, 1e-4);
        EXPECT_EQ(plot[3].substr(0, 15), "  6.5000000E-03");
        EXPECT_FALSE(Contains(output.Report(), "Normalized depth"));
    }
    // 9 m down layer 2 the normalized depth is 8.1 m, deeper than the criterion was tested.
    Place_Printed_Curve(9.0);
    Captured_Output output;
    Run_Model(Py_Liquefied_Sand, 2);
    EXPECT_TRUE(Contains(output.Report(), "NOTE: The normalized depth of the p-y curve is deeper than the depth of \n"
                                          "6.0 meters recommended by Rollins, et al. (2005)\n"));
}

}  // namespace
