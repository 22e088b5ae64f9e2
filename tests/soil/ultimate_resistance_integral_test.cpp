// The F1 integral of a layer: the resistance law of each soil model at hand-computed points, Simpson's rule, and
// whole layers integrated from the soil profile.

#include "soil/ultimate_resistance_integral.h"

#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_fixture.h"
#include "state/user_py_curves.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;

constexpr double Cyclic_Fraction = 0.7211247851537042;  // 0.5 3^(1/3)

TEST(LayerResistanceLaws, SoftAndStiffClaysAtHandPoints) {
    // c = 10 psi, b = 12 in, J = 0.5, no weight: 3 c b = 360, growing by J c = 5 lb/in per in to 9 c b = 1080
    // at 144 in; the cyclic transition depth is 6 c b / (J c) = 144 in.
    struct Case {
        const char* what;
        double p, expected;
    };
    const Case cases[] = {
        {"soft, top", Soft_Clay_Layer_Resistance(10, 0, 0, 0, 12, 0.5, false), 360.0},
        {"soft, 72 in", Soft_Clay_Layer_Resistance(10, 0, 72, 72, 12, 0.5, false), 720.0},
        {"soft, 144 in", Soft_Clay_Layer_Resistance(10, 0, 144, 144, 12, 0.5, false), 1080.0},
        {"soft, 300 in", Soft_Clay_Layer_Resistance(10, 0, 300, 300, 12, 0.5, false), 1080.0},
        {"soft, weight", Soft_Clay_Layer_Resistance(10, 0.04, 24, 24, 12, 0.5, false), 360.0 + 11.52 + 120.0},
        {"soft cyclic, above xr", Soft_Clay_Layer_Resistance(10, 0, 72, 72, 12, 0.5, true), Cyclic_Fraction * 360.0},
        // The cap applies once the depth from the pile head reaches xr, whatever the depth below the ground.
        {"soft cyclic, head depth past xr", Soft_Clay_Layer_Resistance(10, 0, 72, 150, 12, 0.5, true),
         Cyclic_Fraction * 720.0},
        {"soft cyclic, no weight nor J", Soft_Clay_Layer_Resistance(10, 0, 72, 72, 12, 0.0, true), 0.0},
        {"soft, no strength", Soft_Clay_Layer_Resistance(0, 0.04, 72, 72, 12, 0.5, true), 0.0},
        {"soft, no width", Soft_Clay_Layer_Resistance(10, 0.04, 72, 72, 0, 0.5, false), 0.0},
        // Deep below free water pc = 11 c b = 1320 with As = 0.6 and Ac = 0.3; the static factor is
        // 0.5 sqrt(6 As) - 0.411 - 0.75 As with sqrt(1.5) held as 1.224744872.
        {"stiff wet static", Stiff_Clay_Water_Layer_Resistance(10, 10, 0, 200, 12, false),
         1320.0 * (1.224744872 * std::sqrt(0.6) - 0.411 - 0.45)},
        {"stiff wet cyclic", Stiff_Clay_Water_Layer_Resistance(10, 10, 0, 200, 12, true),
         1320.0 * (0.936 * 0.3 - 0.4182 * 0.6)},
        {"stiff wet, no width", Stiff_Clay_Water_Layer_Resistance(10, 10, 0, 200, 0, false), 0.0},
        {"stiff wet, no strength", Stiff_Clay_Water_Layer_Resistance(0, 0, 0.04, 200, 12, false), 0.0},
        {"stiff dry", Stiff_Clay_Dry_Layer_Resistance(10, 0.04, 24, 12), 360.0 + 11.52 + 120.0},
        {"stiff dry, deep", Stiff_Clay_Dry_Layer_Resistance(10, 0.04, 1000, 12), 1080.0},
        {"stiff dry, no strength", Stiff_Clay_Dry_Layer_Resistance(0, 0.04, 24, 12), 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.p, c.expected, 1e-9 * std::fabs(c.expected) + 1e-12) << c.what;
}

TEST(LayerResistanceLaws, SandsAtTheHandComputedPoint) {
    // phi = 35 degrees, gamma' = 60 pcf, b = 24 in, 120 in deep: the wedge resistance is 1827.142 lb/in and
    // the flow-around resistance 5379.345 lb/in; A = 0.88 for z / b = 5 in the Reese and c-phi tables, and
    // max(3 - 0.8 * 5, 0.9) = 0.9 for API sand.
    const double gamma = 60.0 / 1728.0;
    EXPECT_NEAR(Reese_Sand_Layer_Resistance(35, gamma, 120, 120, 24, false), 0.88 * 1827.142, 1e-3);
    EXPECT_NEAR(API_Sand_Layer_Resistance(35, gamma, 120, 120, 24, false), 0.9 * 1827.142, 1e-3);
    EXPECT_NEAR(API_Sand_Layer_Resistance(35, gamma, 120, 120, 24, true), 0.9 * 1827.142, 1e-3);
    EXPECT_NEAR(C_Phi_Layer_Resistance(35, gamma, 120, 120, 24, false), 0.88 * 1827.142, 1e-3);
    // Near the surface the flow-around resistance at a shallow true depth governs: 12 in gives 537.935 lb/in.
    EXPECT_NEAR(API_Sand_Ultimate_Resistance(35, gamma, 120, 12, 24), 537.9345, 1e-3);
    // API sand at 12 in: A = 2.6 on (C1 12 + C2 24) gamma 12, C1 = 2.970448, C2 = 3.419182.
    EXPECT_NEAR(API_Sand_Layer_Resistance(35, gamma, 12, 12, 24, false),
                2.6 * (2.970448 * 12 + 3.419182 * 24) * gamma * 12, 1e-4);
    // The c-phi A comes from the Reese table at z / b = 1: 2.11 static, 1.07 cyclic.
    const double wedge_24 = API_Sand_Ultimate_Resistance(35, gamma, 24, 24, 24);
    EXPECT_NEAR(C_Phi_Layer_Resistance(35, gamma, 24, 24, 24, false), 2.11 * wedge_24, 1e-9);
    EXPECT_NEAR(C_Phi_Layer_Resistance(35, gamma, 24, 24, 24, true), 1.07 * wedge_24, 1e-9);
    for (double phi : {0.0, -5.0}) {
        EXPECT_EQ(Reese_Sand_Layer_Resistance(phi, gamma, 120, 120, 24, false), 0.0);
        EXPECT_EQ(API_Sand_Layer_Resistance(phi, gamma, 120, 120, 24, false), 0.0);
        EXPECT_EQ(C_Phi_Layer_Resistance(phi, gamma, 120, 120, 24, false), 0.0);
    }
    EXPECT_EQ(Reese_Sand_Layer_Resistance(35, gamma, 120, 120, 0, false), 0.0);
    EXPECT_EQ(C_Phi_Layer_Resistance(35, gamma, 120, 120, 0, false), 0.0);
}

TEST(LayerResistanceLaws, ReeseSandCoefficientFitsMatchTheirTables) {
    double A = 0.0, B = 0.0;
    Sand_Coefficients_A_B(0.0, 24.0, false, A, B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
    Sand_Coefficients_A_B(0.0, 24.0, true, A, B);
    EXPECT_DOUBLE_EQ(A, 0.69106991751);
    for (bool cyclic : {false, true}) {
        // Continuous at z / b = 4.5 with the constant beyond; the tables read 0.88 there.
        Sand_Coefficients_A_B(4.5 * 24.0, 24.0, cyclic, A, B);
        EXPECT_NEAR(A, 0.88, 0.01) << cyclic;
        Sand_Coefficients_A_B(4.5 * 24.0 + 1e-9, 24.0, cyclic, A, B);
        EXPECT_EQ(A, 0.88) << cyclic;
        EXPECT_EQ(B, cyclic ? 0.55 : 0.5);
    }
}

TEST(LayerResistanceLaws, LiquefiedSandsAndLoess) {
    constexpr double Lb_Per_In_Per_KN_Per_M = 5.710146660845636;
    // b = 0.3 m takes Pd = 1.0128636 from either branch; at the surface p150 = 3e-7 (150 * 2.8)^2.85 = 8.98218.
    const double surface = 1.0128636155181834 * 8.982179553635188;
    EXPECT_NEAR(Liquefied_Sand_Layer_Resistance(0.3, 0.0, 10.0, false, false), surface, 1e-9);
    EXPECT_NEAR(Liquefied_Sand_Layer_Resistance(0.3 / 0.0254, 0.0, 0.0, false, true),
                surface * Lb_Per_In_Per_KN_Per_M, 1e-8);
    // Below the first layer a unit weight of 20 kN/m^3 doubles the depth: 1 m counts as 2 m, where p150 = 16.75
    // is capped at 15.
    EXPECT_NEAR(Liquefied_Sand_Layer_Resistance(0.3, 1.0, 20.0, true, false), 1.0128636155181834 * 15.0, 1e-9);
    EXPECT_LT(Liquefied_Sand_Layer_Resistance(0.3, 1.0, 20.0, false, false), 1.0128636155181834 * 15.0);

    // Residual strength from the blowcount: 87.928907 psf at 5 from both rules, 742.485337 psf from 16 on.
    struct Strength {
        double n, psf;
    };
    for (const Strength& s : {Strength{2.0, 87.928907 * 2.0 / 5.0}, Strength{5.0, 87.928907},
                              Strength{16.0, 742.485337}, Strength{25.0, 742.485337}}) {
        EXPECT_NEAR(Residual_Strength_From_Blowcount(s.n, true), s.psf / 144.0, 1e-9) << s.n;
        EXPECT_NEAR(Residual_Strength_From_Blowcount(s.n, false), s.psf / 20.8854351212083, 1e-8) << s.n;
    }
    // SI, b = 1 m at the surface with Sr = 10 kPa: the residual 3 b Sr = 30 kN/m is below the dilative 5.6 * 8.98.
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Layer_Resistance(1.0, 0.0, 10.0, 10.0, false, false), 30.0, 1e-12);
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Layer_Resistance(1.0, 0.0, 10.0, 1000.0, false, false),
                5.6 * 8.982179553635188, 1e-9);
    EXPECT_EQ(Hybrid_Liquefied_Sand_Layer_Resistance(1.0, 0.0, 10.0, 0.0, false, false), 0.0);

    // Loess: qc = 500 psi on b = 24 in gives 0.409 b qc = 4908 lb/in, halved at the head; cycles reduce it.
    EXPECT_DOUBLE_EQ(Loess_Layer_Resistance(500.0, 0.0, 24.0, 0.0), 2454.0);
    EXPECT_DOUBLE_EQ(Loess_Layer_Resistance(500.0, 48.0, 24.0, 1.0), 4908.0);
    EXPECT_NEAR(Loess_Layer_Resistance(500.0, 48.0, 24.0, 10.0), 4908.0 / (1.0 + 0.24 * std::log(10.0)), 1e-9);
    EXPECT_EQ(Loess_Layer_Resistance(500.0, 0.0, 0.0, 1.0), 0.0);
}

TEST(SimpsonRule, IntegratesACubicExactly) {
    F1_Point_Values p{};
    for (int i = 0; i <= F1_Intervals; ++i) p[static_cast<std::size_t>(i)] = std::pow(i * 0.02, 3);
    EXPECT_NEAR(Simpson_Integral(p, 0.02), 16.0 / 4.0, 1e-12);  // the integral of x^3 from 0 to 2
}

class LayerIntegral : public Soil_Fixture {};

TEST_F(LayerIntegral, SoftClayOverSoftClayTakesTheInterfaceMeanAtTheLastPoint) {
    // 0-120 in at c = 5 psi over c = 10 psi, b = 12 in, no weight: p = 180 + 2.5 z integrates to 39600 lb;
    // the last Simpson point takes the mean 7.5 psi (p = 720 in place of 480) and adds 240 * 1.2 / 3 = 96 lb.
    Set_Pile(12.0, 240.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Soft_Clay_Code, 120.0, 240.0}});
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0, 5.0);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 10.0, 10.0);
    Compute_F1(1);
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 39696.0, 1e-8);
}

TEST_F(LayerIntegral, SoftClayOverSandIsTheLinearLawIntegrated) {
    // c = 5 psi, gamma = 0.0376 pci, b = 24 in: p = 360 + (0.0376 * 24 + 2.5) z over 120 in = 67697.28 lb; the
    // clay keeps its own strength on a clay-over-sand interface.
    Set_Pile(24.0, 480.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 480.0}});
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0, 5.0);
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 2, 35.0, 35.0);
    Set_Unit_Weight(1, 0.0376, 0.0376);
    Set_Unit_Weight(2, 0.0376, 0.0376);
    Compute_F1(1);
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 67697.28, 1e-7);
}

TEST_F(LayerIntegral, StopsAtThePileTipAndIsZeroWithoutThicknessOrLaw) {
    Set_Pile(12.0, 120.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 240.0}, {Elastic_Subgrade_Code, 240.0, 300.0}});
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0, 5.0);
    Compute_F1(1);
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 39600.0, 1e-8) << "only the 120 in above the tip";

    Set_Layers({{Soft_Clay_Code, 0.0, 0.0}, {Soft_Clay_Code, 0.0, 120.0}});
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 5.0, 5.0);
    Layering_Correction_Results.F1(1) = 7.0;
    Compute_F1(1);
    EXPECT_EQ(Layering_Correction_Results.F1(1), 0.0);

    for (int code : {Elastic_Subgrade_Code, Weak_Rock_Code, Frozen_Soil_Code, Piedmont_Code}) {
        Set_Layers({{code, 0.0, 60.0}, {Soft_Clay_Code, 60.0, 120.0}});
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 50.0, 50.0);
        Layering_Correction_Results.F1(1) = 7.0;
        Compute_F1(1);
        EXPECT_EQ(Layering_Correction_Results.F1(1), 0.0) << code;
    }
}

TEST_F(LayerIntegral, UserCurvesIntegrateTheirLastResistancesByDepth) {
    Set_Pile(12.0, 240.0);
    Set_Layers({{User_Py_Code, 0.0, 120.0}, {Soft_Clay_Code, 120.0, 240.0}});
    User_Py_Curves_Record& curves = User_Py_Curves;
    curves.User_Py_Depth(1) = 0.0;
    curves.User_Py_Depth(2) = 120.0;
    for (int curve : {1, 2}) {
        curves.User_Py_Count(curve) = 3;
        curves.User_Py_Y(1, curve) = 0.0;
        curves.User_Py_Y(2, curve) = 0.5;
        curves.User_Py_Y(3, curve) = 1.0;
        curves.User_Py_P(1, curve) = 0.0;
        curves.User_Py_P(2, curve) = 300.0;
    }
    curves.User_Py_P(3, 1) = 400.0;
    curves.User_Py_P(3, 2) = 400.0;
    Compute_F1(1);
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 400.0 * 120.0, 1e-8) << "two curves ending at one p";
    curves.User_Py_P(3, 2) = 800.0;
    Compute_F1(1);
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 600.0 * 120.0, 1e-8);
    // Two curves at one depth take the upper one.
    curves.User_Py_Depth(2) = 0.0;
    Compute_F1(1);
    EXPECT_NEAR(Layering_Correction_Results.F1(1), 400.0 * 120.0, 1e-8);
}

TEST_F(LayerIntegral, LoessConeResistanceIsLinearInTheLayerAndKeptForTheCurve) {
    Set_Pile(24.0, 240.0);
    Set_Layers({{Loess_Code, 0.0, 120.0}, {Loess_Code, 120.0, 240.0}});
    Set_Layer_Values(Soil_Property_Profile.Cone_Tip_Resistance, 2, 400.0, 600.0);
    EXPECT_DOUBLE_EQ(Interpolate_Layer_Value(2, Units_Code_USCS, 180.0), 500.0);
    EXPECT_DOUBLE_EQ(Interpolate_Layer_Value(2, Units_Code_USCS, 300.0), 700.0) << "extended beyond the layer";
    EXPECT_EQ(Py_Curve_Context.Current_Top_Point, 3);
    EXPECT_EQ(Py_Curve_Context.Current_Bottom_Point, 4);
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Cone_Resistance, 700.0);
}

TEST_F(LayerIntegral, NotesAPileHeadAboveTheGroundWithALayerBelowTheTip) {
    // The ground 24 in above the pile head; a first layer whose top lies below the tip integrates upwards.
    Set_Pile(24.0, 120.0);
    Set_Layers({{Reese_Sand_Code, 150.0, 200.0}, {Reese_Sand_Code, 200.0, 300.0}});
    Solver_State.Ground_Surface_Depth = -24.0;
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 35.0, 35.0);
    Captured_Output output;
    Compute_F1(1);
    output.Close();
    const std::string messages = output.Messages();
    EXPECT_TRUE(test_support::Contains(
        messages, "An error has occurred in the computation of F1 DeltaX in the layering computations\n"));
    EXPECT_TRUE(test_support::Contains(messages, "Xpnt falls below the pile tip for point 0 at 150.0000in \n"));
}

}  // namespace
