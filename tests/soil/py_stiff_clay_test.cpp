// Stiff clay p-y curves: with free water (Reese, Cox and Koop) and without (Welch and Reese, with and without
// the initial k line), at hand-computed points, continuous at their segment boundaries, static and cyclic.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_models.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_stiff_clay_no_water.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

// Stiff clay below water, hand-computed in feet: c = ca = 2000 psf, gamma' = 60 pcf, b = 2 ft, z = 10 ft:
// pct = (60 * 2 + 2.83 * 2000) * 10 + 2 * 2000 * 2 = 65800 lb/ft, pcd = 11 * 2000 * 2 = 44000 lb/ft.
constexpr double C_Water = 2000.0 / 144.0;
constexpr double Gamma_Water = 60.0 / 1728.0;
constexpr double Pc_Water = 44000.0 / 12.0;

Stiff_Clay_Water_Curve Water_Curve(bool cyclic, double kx) {
    Stiff_Clay_Water_Curve curve;
    curve.pc = Pc_Water;
    curve.y50 = 0.005 * 24.0;
    curve.as = Stiff_Clay_Coef_Static(120.0 / 24.0);
    curve.ac = Stiff_Clay_Coef_Cyclic(120.0 / 24.0);
    curve.initial_slope = kx;
    curve.cyclic = cyclic;
    return curve;
}

TEST(StiffClayWater, CoefficientsAtTheirBounds) {
    EXPECT_DOUBLE_EQ(Stiff_Clay_Coef_Static(0.0), 0.2345);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Coef_Cyclic(0.0), 0.2);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Coef_Static(3.3), 0.6);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Coef_Static(5.0), 0.6);
    EXPECT_DOUBLE_EQ(Stiff_Clay_Coef_Cyclic(1.6), 0.3);
    EXPECT_NEAR(Stiff_Clay_Coef_Static(1.0), 0.0068981 - 0.0786111 + 0.2958796 + 0.2345, 1e-15);
}

TEST(StiffClayWater, UltimateResistanceAtTheHandComputedPoint) {
    const Stiff_Clay_Water_Ultimates r = Stiff_Clay_Water_Ultimate(C_Water, C_Water, Gamma_Water, 24.0, 120.0, 1.0);
    EXPECT_NEAR(r.pct, 65800.0 / 12.0, 1e-9);
    EXPECT_NEAR(r.pcd, Pc_Water, 1e-9);
    EXPECT_NEAR(r.pc, Pc_Water, 1e-9);
}

TEST(StiffClayWater, StaticCurveAtHandPointsAndContinuousAtItsBoundaries) {
    const Stiff_Clay_Water_Curve curve = Water_Curve(false, 1.0e9);
    const double y50 = 0.12, as = 0.6;
    // 0.5 pc sqrt(y / y50) up to As y50.
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(curve, 0.4 * y50), 0.5 * Pc_Water * std::sqrt(0.4), 1e-9);
    // The end: pc (0.5 sqrt(6 As) - 0.411 - 0.75 As) = 0.0876833 pc beyond 18 As y50.
    const double end = Pc_Water * (0.5 * std::sqrt(3.6) - 0.411 - 0.45);
    EXPECT_NEAR(Stiff_Clay_Water_Last_Resistance(curve), end, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(curve, 30.0 * as * y50), end, 1e-9);
    for (double boundary : {as * y50, 6.0 * as * y50, 18.0 * as * y50}) {
        const double below = Stiff_Clay_Water_Resistance(curve, boundary * (1.0 - 1e-12));
        const double above = Stiff_Clay_Water_Resistance(curve, boundary * (1.0 + 1e-12));
        // The published constants meet within 0.055 (5^1.25) - 0.411 = 2.2e-4 pc at 6 As y50.
        EXPECT_NEAR(below, above, 2.5e-4 * Pc_Water) << boundary / y50;
    }
    // The initial line k z y limits the curve near the ground.
    const Stiff_Clay_Water_Curve shallow = Water_Curve(false, 1000.0);
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(shallow, 0.05), 50.0, 1e-9);
}

TEST(StiffClayWater, CyclicCurveAtHandPointsAndContinuousAtItsBoundaries) {
    const Stiff_Clay_Water_Curve curve = Water_Curve(true, 1.0e9);
    const double yp = 4.1 * 0.6 * 0.12;
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(curve, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(curve, 0.45 * yp), 0.3 * Pc_Water, 1e-9);
    const double end = Pc_Water * (0.936 * 0.3 - 0.4182 * 0.6);
    EXPECT_NEAR(Stiff_Clay_Water_Resistance(curve, 5.0 * yp), end, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Water_Last_Resistance(curve), end, 1e-9);
    for (double boundary : {0.6 * yp, 1.8 * yp}) {
        const double below = Stiff_Clay_Water_Resistance(curve, boundary * (1.0 - 1e-12));
        const double above = Stiff_Clay_Water_Resistance(curve, boundary * (1.0 + 1e-12));
        // (1/3)^2.5 = 0.06415 against the published 1 - 0.936: 2e-4 Ac pc.
        EXPECT_NEAR(below, above, 1e-4 * Pc_Water) << boundary / yp;
    }
}

// Stiff clay above water, hand-computed in feet: c = 1500 psf, gamma = 110 pcf, b = 2 ft, z = 5 ft:
// Pct = 3 * 1500 * 2 + 110 * 2 * 5 + 0.5 * 1500 * 5 = 13850 lb/ft, Pcd = 9 * 1500 * 2 = 27000 lb/ft.
constexpr double C_Dry = 1500.0 / 144.0;
constexpr double Gamma_Dry = 110.0 / 1728.0;
constexpr double Pu_Dry = 13850.0 / 12.0;

TEST(StiffClayDry, UltimateResistanceAtTheHandComputedPoint) {
    const Stiff_Clay_Dry_Ultimates r = Stiff_Clay_Dry_Ultimate(C_Dry, Gamma_Dry, 24.0, 60.0, 1.0);
    EXPECT_NEAR(r.pct, Pu_Dry, 1e-9);
    EXPECT_NEAR(r.pcd, 27000.0 / 12.0, 1e-9);
    EXPECT_NEAR(r.pu, Pu_Dry, 1e-9);
}

TEST(StiffClayDry, StaticAndCyclicCurvesReachPuWhereWelchAndReeseSay) {
    Stiff_Clay_Dry_Curve curve;
    curve.pu = Pu_Dry;
    curve.y50 = 0.42;
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 0.42), Pu_Dry / 2.0, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 16.0 * 0.42), Pu_Dry, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 16.0 * 0.42 * (1.0 + 1e-12)), Pu_Dry, 1e-9);
    // 100 cycles: y = y50 (16 + 9.6 log10 N) (p / pu)^4 reaches pu at 35.2 y50.
    curve.cyclic = true;
    curve.cycles = 100.0;
    EXPECT_DOUBLE_EQ(Stiff_Clay_Dry_Reach(100.0), 35.2);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 35.2 * 0.42), Pu_Dry, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 35.2 * 0.42 / 16.0), Pu_Dry / 2.0, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(curve, 100.0), Pu_Dry, 1e-9);
    // The initial line of "StfClyAK" at the ground surface: no resistance up to 16 y50, then pu.
    Stiff_Clay_Dry_Curve surface = curve;
    surface.cyclic = false;
    surface.limited_by_k = true;
    surface.initial_slope = 0.0;
    EXPECT_EQ(Stiff_Clay_Dry_Resistance(surface, 16.0 * 0.42), 0.0);
    EXPECT_NEAR(Stiff_Clay_Dry_Resistance(surface, 17.0 * 0.42), Pu_Dry, 1e-9);
}

class StiffClay : public Soil_Fixture {
protected:
    void Use_Layer(int code, double c, double gamma, double eps50, double k) {
        Set_Pile(24.0, 240.0);
        Set_Layers({{code, 0.0, 240.0}});
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, c, c);
        Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, eps50, eps50);
        Set_Unit_Weight(1, gamma, gamma);
        Soil_Layers.Layer_K_Top(1) = k;
        Soil_Layers.Layer_K_Bottom(1) = 0.0;
        Place_Nodes(20);
        Use_Layer_Nodes(1);
    }
};

TEST_F(StiffClay, WithFreeWaterNodesTakeTheSecantOfTheCurve) {
    Use_Layer(Stiff_Clay_Free_Water_Code, C_Water, Gamma_Water, 0.005, 500.0);
    Pile_Nodes.Y(11) = 0.048;
    Run_Model(Py_Stiff_Clay_Free_Water, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), 0.5 * Pc_Water * std::sqrt(0.4) / 0.048, 1e-6);
    // At rest: k times the true depth.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(6), 500.0 * 60.0);
    // A missing bottom k takes the top value for the rest of the run.
    EXPECT_EQ(Soil_Layers.Layer_K_Bottom(1), 500.0);
}

TEST_F(StiffClay, DefaultKAndEps50FollowTheStrengthClass) {
    Use_Layer(Stiff_Clay_Free_Water_Code, 1500.0 / 144.0, Gamma_Water, 0.0, 0.0);
    Run_Model(Py_Stiff_Clay_Free_Water, 1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), 500.0 * 120.0);
    Program_Options.Cyclic_Loading = true;
    Run_Model(Py_Stiff_Clay_Free_Water, 1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), 200.0 * 120.0);
    // c = 800 psf: eps50 = 0.011, so y50 = 0.011 b is where the static curve gives 0.5 pc.
    Program_Options.Cyclic_Loading = false;
    Use_Layer(Stiff_Clay_Free_Water_Code, 800.0 / 144.0, Gamma_Water, 0.0, 1.0e6);
    const double y50 = 0.011 * 24.0;
    Pile_Nodes.Y(21) = y50 * 0.5;  // at the tip z / b = 10: As = 0.6, so 0.5 y50 lies on the first part
    Run_Model(Py_Stiff_Clay_Free_Water, 1);
    const double pc = 11.0 * 800.0 / 144.0 * 24.0;
    EXPECT_NEAR(Pile_Nodes.Es(21), 0.5 * pc * std::sqrt(0.5) / (0.5 * y50), 1e-6);
    EXPECT_EQ(Warning_Log.Warning_Count(3051), 0);
}

TEST_F(StiffClay, ZeroStrengthInsideTheLayerIsAnInputError) {
    struct Case {
        int code;
        Py_Model_Function model;
        int error;
    };
    for (const Case& c : {Case{Stiff_Clay_Free_Water_Code, Py_Stiff_Clay_Free_Water, 114},
                          Case{Stiff_Clay_No_Water_Code, Py_Stiff_Clay_No_Water, 113},
                          Case{Stiff_Clay_No_Water_K_Code, Py_Stiff_Clay_No_Water_K, 113}}) {
        Use_Layer(c.code, 0.0, Gamma_Dry, 0.005, 100.0);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 0.0, C_Dry);
        Run_Control.Error_Number = 0;
        Run_Model(c.model, 1);
        EXPECT_FALSE(Run_Has_Error()) << c.code;  // zero at the layer top is accepted
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, C_Dry, 0.0);
        Captured_Output output;
        Run_Model(c.model, 1);
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.code;
        EXPECT_TRUE(Contains(output.Report(), "**** Input Data Error No. " + std::to_string(c.error - 100) + " ****"));
    }
}

TEST_F(StiffClay, WithoutFreeWaterNodesTakeTheSecantAndTheStaticSecantWhenNearlyAtRest) {
    Use_Layer(Stiff_Clay_No_Water_Code, C_Dry, Gamma_Dry, 0.007, 0.0);
    Pile_Nodes.Y(6) = 0.42;  // z = 60 in
    Run_Model(Py_Stiff_Clay_No_Water, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(6), Pu_Dry / 2.0 / 0.42, 1e-9);
    // Below 2e-5 b the static secant at 2e-5 b holds, whatever the loading.
    const double ys = 2.0e-5 * 24.0;
    const double static_secant = 0.5 * Pu_Dry * std::pow(ys / 0.42, 0.25) / ys;
    Pile_Nodes.Y(6) = 0.0;
    Run_Model(Py_Stiff_Clay_No_Water, 1);
    EXPECT_NEAR(Pile_Nodes.Es(6), static_secant, 1e-6 * static_secant);
    Program_Options.Cyclic_Loading = true;
    Solver_State.Number_Of_Cycles = 50.0;
    Run_Model(Py_Stiff_Clay_No_Water, 1);
    EXPECT_NEAR(Pile_Nodes.Es(6), static_secant, 1e-6 * static_secant);
}

TEST_F(StiffClay, CycleCountsBelowOneAreRaisedForTheRun) {
    Use_Layer(Stiff_Clay_No_Water_Code, C_Dry, Gamma_Dry, 0.007, 0.0);
    Solver_State.Number_Of_Cycles = 0.5;
    Run_Model(Py_Stiff_Clay_No_Water, 1);
    EXPECT_EQ(Solver_State.Number_Of_Cycles, 1.0);

    Use_Layer(Stiff_Clay_No_Water_K_Code, C_Dry, Gamma_Dry, 0.007, 1000.0);
    Program_Options.Cyclic_Loading = true;
    Solver_State.Number_Of_Cycles = 0.0;
    Run_Model(Py_Stiff_Clay_No_Water_K, 1);
    EXPECT_EQ(Solver_State.Number_Of_Cycles, 1.0);
    // A negative count stays, and the curve counts it as one cycle instead of taking its logarithm.
    Solver_State.Number_Of_Cycles = -3.0;
    Pile_Nodes.Y(6) = 0.42;
    Run_Model(Py_Stiff_Clay_No_Water_K, 1);
    EXPECT_EQ(Solver_State.Number_Of_Cycles, -3.0);
    EXPECT_NEAR(Pile_Nodes.Es(6), Pu_Dry / 2.0 / 0.42, 1e-9);
}

TEST_F(StiffClay, WithKDefaultsAnExactlyZeroKAndKeepsANegativeOne) {
    Use_Layer(Stiff_Clay_No_Water_K_Code, 3000.0 / 144.0, Gamma_Dry, 0.005, 0.0);
    Run_Model(Py_Stiff_Clay_No_Water_K, 1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), 1000.0 * 120.0);
    Use_Layer(Stiff_Clay_No_Water_K_Code, 3000.0 / 144.0, Gamma_Dry, 0.005, -10.0);
    Run_Model(Py_Stiff_Clay_No_Water_K, 1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), -10.0 * 120.0);
}

TEST_F(StiffClay, PrintedStaticCurveRisesByFifteenthsOfPu) {
    Use_Layer(Stiff_Clay_No_Water_Code, C_Dry, Gamma_Dry, 0.007, 0.0);
    Place_Printed_Curve(60.0);
    Captured_Output output;
    Run_Model(Py_Stiff_Clay_No_Water, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n\n"));
    EXPECT_TRUE(Contains(text, "Pu" + std::string(53, ' ') + "=     1154.167 lb/in\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119),
              "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1");
    // Point 4: t = 3/15, p = pu / 5; point 16 at 16 y50 = 6.72 in gives pu; point 17 at 20 y50.
    EXPECT_EQ(plot[4].substr(0, 30), "  1.0752000E-02  2.3083333E+02");
    EXPECT_EQ(plot[16].substr(0, 30), "  6.7200000E+00  1.1541667E+03");
    EXPECT_EQ(plot[17].substr(0, 15), "  8.4000000E+00");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water");
}

TEST_F(StiffClay, PrintedCyclicCurveWithFreeWaterUsesRealFields) {
    Use_Layer(Stiff_Clay_Free_Water_Code, C_Water, Gamma_Water, 0.005, 1.0e6);
    Program_Options.Cyclic_Loading = true;
    Solver_State.Number_Of_Cycles = 100.0;
    Place_Printed_Curve(120.0);
    Captured_Output output;
    Run_Model(Py_Stiff_Clay_Free_Water, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "Number of Cycles of Loading" + std::string(28, ' ') + "=          100 cycles\n"));
    EXPECT_TRUE(Contains(text, "pc" + std::string(53, ' ') + "=     3666.667 lb/in\n"));
    // Point 10 at 0.45 yp gives Ac pc = 1100 lb/in: 3 blanks, two 12-character fields 5 blanks apart.
    EXPECT_TRUE(Contains(text, "\n       0.132840            1100.\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for cyclic stiff clay w/free water");
}

}  // namespace
