// Soft clay p-y curves against the published soft-clay criterion for static loading: p_ult = min((3 + gamma'
// z / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b, p / p_ult = 0.5 (y / y50)^(1/3) up to 8 y50; and its cyclic
// form, flat at 0.72 p_ult beyond 3 y50 below the transition depth and falling to 0.72 p_ult z / xr above it.

#include "soil/py_soft_clay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "output/number_format.h"
#include "soil/py_models.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

// The hand-computed case of the criterion: c = 500 psf, gamma' = 50 pcf, eps50 = 0.01, b = 24 in, J = 0.5 at
// z = 10 ft. In feet: Np = 3 + 50 * 10 / 500 + 0.5 * 10 / 2 = 6.5, p_ult = 6.5 * 500 psf * 2 ft = 6500 lb/ft.
constexpr double C = 500.0 / 144.0;       // psi
constexpr double Gamma = 50.0 / 1728.0;   // pci
constexpr double B = 24.0;                // in
constexpr double Z = 120.0;               // in
constexpr double Pult = 6500.0 / 12.0;    // lb/in
constexpr double Y50 = 2.5 * 0.01 * 24.0; // 0.6 in

// The published static curve.
double Matlock(double y) { return y >= 8.0 * Y50 ? Pult : 0.5 * Pult * std::cbrt(y / Y50); }

TEST(SoftClayCurve, UltimateResistanceAtTheHandComputedPoint) {
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(C, Gamma, Z, B, 0.5, 1.0), Pult, 1e-9);
    // Deep enough the flow-around resistance 9 c b governs: 9 * 500 * 2 = 9000 lb/ft.
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(C, Gamma, 600.0, B, 0.5, 1.0), 9000.0 / 12.0, 1e-9);
    // Zero strength: no resistance, and no division by the strength.
    EXPECT_EQ(Soft_Clay_Ultimate_Resistance(0.0, Gamma, Z, B, 0.5, 1.0), 0.0);
}

TEST(SoftClayCurve, StaticCurveFollowsTheCriterionAndIsContinuous) {
    const Soft_Clay_Curve curve = Make_Soft_Clay_Curve(Pult, 0.01, B, Z, 1.0e9, false, 1.0);
    for (double ratio : {0.01, 0.5, 1.0, 2.0, 7.99, 8.0, 8.01, 20.0})
        EXPECT_NEAR(Soft_Clay_Resistance(curve, ratio * Y50), Matlock(ratio * Y50), 1e-9 * Pult) << ratio;
    EXPECT_NEAR(Soft_Clay_Resistance(curve, Y50), Pult / 2.0, 1e-9);
    // Below 1e-5 y50 the curve is the straight line of the limiting modulus.
    const double elim = 0.5 * std::cbrt(1.0e-5) * Pult / (3.0e-5 * Y50);
    EXPECT_NEAR(curve.elim, elim, 1e-9 * elim);
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 0.5e-5 * Y50), elim * 0.5e-5 * Y50, 1e-12);
}

TEST(SoftClayCurve, CyclicCurveAboveTheTransitionDepthFallsTo0_72PultZOverXr) {
    // xr = 6 c b / (gamma b + J c) = 6 * 500 * 2 / (50 * 2 + 0.5 * 500) ft = 120/7 ft.
    const double xr = Soft_Clay_Transition_Depth(C, Gamma, B, 0.5);
    EXPECT_NEAR(xr, 12.0 * 120.0 / 7.0, 1e-9);
    const Soft_Clay_Curve curve = Make_Soft_Clay_Curve(Pult, 0.01, B, Z, xr, true, 1.0);
    const double pc = 0.5 * std::cbrt(3.0) * Pult;
    const double p15 = pc * Z / xr;
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 3.0 * Y50), pc, 1e-9);
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 3.0 * Y50 * (1.0 + 1e-12)), pc, 1e-6);
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 9.0 * Y50), (pc + p15) / 2.0, 1e-9);
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 15.0 * Y50), p15, 1e-9);
    EXPECT_NEAR(Soft_Clay_Resistance(curve, 40.0 * Y50), p15, 1e-9);
    // At or below the transition depth the cyclic curve stays at 0.72 p_ult.
    const Soft_Clay_Curve deep = Make_Soft_Clay_Curve(Pult, 0.01, B, xr, xr, true, 1.0);
    EXPECT_NEAR(Soft_Clay_Resistance(deep, 15.0 * Y50), pc, 1e-9);
    EXPECT_NEAR(Soft_Clay_Resistance(deep, Y50), Pult / 2.0, 1e-9);
}

class SoftClay : public Soil_Fixture {
protected:
    // One soft clay layer from the head to 240 in: nodes every 12 in, node 11 at the hand-computed depth.
    void SetUp() override {
        Set_Pile(B, 240.0);
        Set_Layers({{Soft_Clay_Code, 0.0, 240.0}});
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, C, C);
        Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.01, 0.01);
        Set_Unit_Weight(1, Gamma, Gamma);
        Place_Nodes(20);
        Use_Layer_Nodes(1);
    }
};

TEST_F(SoftClay, ComputationModeGivesEveryNodeTheSecantOfTheCriterion) {
    Pile_Nodes.Y(11) = 1.0;
    Pile_Nodes.Y(1) = 0.3;
    Run_Model(Py_Soft_Clay, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), Matlock(1.0) / 1.0, 1e-9);
    // At the ground surface p_ult = 3 c b.
    EXPECT_NEAR(Pile_Nodes.Es(1), 0.5 * 3.0 * C * B * std::cbrt(0.3 / Y50) / 0.3, 1e-9);
    // A node at rest takes the limiting modulus.
    EXPECT_NEAR(Pile_Nodes.Es(5), 0.5 * std::cbrt(1.0e-5) * Soft_Clay_Ultimate_Resistance(C, Gamma, 48.0, B, 0.5, 1.0) /
                                      (3.0e-5 * Y50),
                1e-6);
}

TEST_F(SoftClay, MultipliersScaleTheCurveAndTheInitialModulusIgnoresThePMultiplier) {
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table.Num_PY_Modifiers = 2;
    for (int j = 1; j <= 2; ++j) {
        PY_Modifier_Table.PY_Modifier_Depth(j) = j == 1 ? 0.0 : 240.0;
        PY_Modifier_Table.P_Multiplier(j) = 0.7;
        PY_Modifier_Table.Y_Multiplier(j) = 2.0;
    }
    Pile_Nodes.Y(11) = 2.0;
    Run_Model(Py_Soft_Clay, 1);
    ASSERT_FALSE(Run_Has_Error());
    // The scaled curve is pm p(y / ym).
    EXPECT_NEAR(Pile_Nodes.Es(11), 0.7 * Matlock(1.0) / 2.0, 1e-9);
    const double elim = 0.5 * std::cbrt(1.0e-5) * Pult / (3.0e-5 * Y50);
    EXPECT_NEAR(Pile_Nodes.Es(11), 0.7 * Matlock(1.0) / 2.0, 1e-9);
    Pile_Nodes.Y(11) = 0.0;
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_NEAR(Pile_Nodes.Es(11), elim / 2.0, 1e-9 * elim);
}

TEST_F(SoftClay, ZeroStrengthIsAcceptedAtTheLayerTopOnly) {
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 0.0, C);
    Pile_Nodes.Y(1) = 0.5;
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_EQ(Pile_Nodes.Es(1), 0.0);

    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, C, 0.0);
    Captured_Output output;
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_EQ(Run_Control.Error_Number, 112);
    EXPECT_TRUE(Contains(output.Report(), "p-y curve using the soft clay criteria."));
    EXPECT_TRUE(Contains(output.Messages(), "p-y curve using the Matlock soft clay criteria."));
}

TEST_F(SoftClay, ModulusThatIsNotANumberIsRuntimeError34) {
    Pile_Nodes.Y(11) = std::nan("");
    Captured_Output output;
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_EQ(Run_Control.Error_Number, 234);
    EXPECT_TRUE(Contains(output.Report(),
                         "The computed value of soil modulus computed in soft clay is not-a-number for node "
                         "number 11\n"));
}

TEST_F(SoftClay, StrengthAbove1250PsfWarnsAwayFromInterfaces) {
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 1300.0 / 144.0, 1300.0 / 144.0);
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_EQ(Warning_Log.Warning_Count(3041), Solver_State.Num_Nodes);
}

TEST_F(SoftClay, DefaultEps50FollowsTheStrengthClass) {
    struct Case {
        double c_psf, eps50;
    };
    for (const Case& c : {Case{499.0, 0.02}, Case{500.0, 0.01}, Case{600.0, 0.01}, Case{1000.0, 0.005},
                          Case{4000.0, 0.004}}) {
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, c.c_psf / 144.0, c.c_psf / 144.0);
        Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.0, 0.0);
        const double pu = Soft_Clay_Ultimate_Resistance(c.c_psf / 144.0, Gamma, Z, B, 0.5, 1.0);
        const double y50 = 2.5 * c.eps50 * B;
        Pile_Nodes.Y(11) = y50;
        Run_Model(Py_Soft_Clay, 1);
        EXPECT_NEAR(Pile_Nodes.Es(11), pu / 2.0 / y50, 1e-9) << c.c_psf;
    }
    // Without a unit system no class applies.
    Program_Options.IUNITS = 3;
    Run_Model(Py_Soft_Clay, 1);
    EXPECT_EQ(Run_Control.Error_Number, 237);
}

TEST_F(SoftClay, PrintModeWritesTheBlockTheTableAndThePlotRecords) {
    Place_Printed_Curve(Z);
    Captured_Output output;
    Run_Model(Py_Soft_Clay, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::vector<std::string> report = output.Report_Lines();
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using the Soft Clay Criteria for Static Loading\n\n"));
    const std::string soil_layer = "Soil Layer Number" + std::string(38, ' ') + "=            1";
    EXPECT_TRUE(Contains(text, soil_layer + "\n"));
    EXPECT_TRUE(Contains(text, "Depth of p-y curve below pile head" + std::string(21, ' ') + "=       10.000 ft\n"));
    EXPECT_TRUE(Contains(text, "Static pu_s for flat ground" + std::string(28, ' ') + "=      541.667 lb/in\n"));
    EXPECT_TRUE(Contains(text, "Static pu_d for flat ground" + std::string(28, ' ') + "=      750.000 lb/in\n"));
    EXPECT_TRUE(Contains(text, "Undrained cohesion" + std::string(37, ' ') + "=      500.000 psf\n"));
    EXPECT_TRUE(Contains(text, "Transition depth Xr" + std::string(36, ' ') + "=       17.143 ft\n"));
    EXPECT_TRUE(Contains(text, "y_50" + std::string(51, ' ') + "=      0.60000 in\n"));
    // Point 16 at 8 y50 reaches p_ult; point 17 at 8.5 y50.
    EXPECT_TRUE(Contains(text, "   y, inches         p, lbs/in   \n---------------   ---------------\n"));
    EXPECT_TRUE(Contains(text, "       4.80000         541.66667\n       5.10000         541.66667\n"));

    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  1.2000000E+02   17" + std::string(99, ' ') +
                           "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[2].substr(0, 30), "  1.4222222E-03  3.6111111E+01");
    EXPECT_EQ(plot[2].substr(119), "Line 8(2): y(in), p(lb/in), for soft clay");
}

TEST_F(SoftClay, PrintedCurvesOnSlopingGroundComeInBothDirections) {
    Place_Printed_Curve(Z, Py_Mode::Print_Both_Directions);
    Pile_Batter_And_Slope.Ground_Slope_Angle = 0.1;
    Pile_Batter_And_Slope.Effective_Slope_Angle = 0.1;
    Captured_Output output;
    Run_Model(Py_Soft_Clay, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    const std::string down = Format_Fixed(1.0 / (1.0 + std::tan(0.1)), 12, 3);
    const std::string up = Format_Fixed(std::cos(0.1) * 0.70710678119 / std::cos(0.1 + 0.7853981633974483), 12, 3);
    EXPECT_EQ(test_support::Count_Occurrences(text, "Sloping Ground Factor" + std::string(34, ' ') + "= " + down), 1);
    EXPECT_EQ(test_support::Count_Occurrences(text, "Sloping Ground Factor" + std::string(34, ' ') + "= " + up), 1);
    EXPECT_TRUE(Contains(text, "Direction of movement" + std::string(34, ' ') + "=     Positive\n"));
    EXPECT_TRUE(Contains(text, "Direction of movement" + std::string(34, ' ') + "=     Negative\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 36u);
    EXPECT_EQ(plot[0].substr(0, 25), "  1.2000000E+02   17    1");
    EXPECT_EQ(plot[0].substr(119), "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[18].substr(119), "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2");
}

TEST_F(SoftClay, ExtendedPrintedCurveEndsAtTheLargestComputedDeflection) {
    Place_Printed_Curve(Z);
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.PY_Output_Max_Deflection(1) = 10.0;
    Captured_Output output;
    Run_Model(Py_Soft_Clay, 1);
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[17].substr(0, 15), "  1.0000000E+01");
}

TEST_F(SoftClay, SoftClayWithJTakesTheLayersJ) {
    Soil_Layers.i_SoilLayer_py_Type(1) = Soft_Clay_J_Code;
    Set_Layer_Values(Soil_Property_Profile.J_Factor, 1, 0.25, 0.25);
    Pile_Nodes.Y(11) = Y50;
    Run_Model(Py_API_Soft_Clay_J, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), Soft_Clay_Ultimate_Resistance(C, Gamma, Z, B, 0.25, 1.0) / 2.0 / Y50, 1e-9);
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_J, 0.25);
}

}  // namespace
