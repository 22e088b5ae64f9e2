// Cemented c-phi soil p-y curves: the default k, the frictional and cohesive resistances and the three curve
// types at hand-computed points.

#include <gtest/gtest.h>

#include <cmath>

#include "output/number_format.h"
#include "soil/py_cemented_silt.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_reese_sand.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

constexpr double Pi = 3.14159265358979323846;
double Radians(double degrees) { return degrees * Pi / 180.0; }

// The hand-computed case: US static, b = 24 in, c = 5 psi, phi = 32 degrees, gamma = 0.03 pci, z = 48 in.
constexpr double B = 24.0;
constexpr double C = 5.0;
constexpr double Gamma = 0.03;
constexpr double Z = 48.0;

TEST(CementedSiltCurve, DefaultKAddsTheCohesionAndFrictionParts) {
    struct Case {
        double c, phi, gamma;
        bool cyclic, us;
        double k;
    };
    const Case cases[] = {
        {5.0, 32.0, 0.03, false, true, 310.0},  // 250 + 60
        // Class limits belong to the class above; 30 degrees and the unit-weight limit to the lower column and row.
        {6.944444444444445, 30.0, 0.04507112268518519, false, true, 520.0},
        {6.9444, 30.0001, 0.0451, false, true, 340.0},
        {27.77777777777778, 36.1, 0.03, false, true, 2125.0},
        {5.0, 32.0, 0.03, true, true, 160.0},
        {100.0, 40.0, 13.0, false, false, 271447.2 + 61075.6},
        {10.0, 25.0, 12.225, true, false, 27144.71 + 5428.94},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Cemented_Silt_Default_K(c.c, c.phi, c.gamma, c.cyclic, c.us), c.k) << c.c << " " << c.phi;
}

TEST(CementedSiltCurve, ResistancesAtTheHandComputedPoint) {
    const Sand_Angles angles = Make_Sand_Angles(Radians(32.0));
    const double pst = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, 0.0, angles.ka, true);
    const double psd = Sand_Deep_Resistance(angles, Gamma, Z, B);
    EXPECT_NEAR(pst, 259.546, 1e-3);
    EXPECT_NEAR(psd, 1272.292, 1e-3);
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(Z, B, Sand_A_Static, Sand_Depth_Ratios), 1.48);
    // Np = 3 + 0.03 * 48 / 5 + 0.5 * 48 / 24 = 4.288; c b Np = 514.56 lb/in, below 9 c b = 1080.
    EXPECT_NEAR(Cemented_Silt_Cohesive_Resistance(C, Gamma, Z, Z, B, 0.5, 1.0), 514.56, 1e-9);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Cohesive_Resistance(C, Gamma, 1000.0, 1000.0, B, 0.5, 1.0), 9.0 * C * B);
    // Zero cohesion at a layer top: no cohesive resistance, and no division by zero.
    EXPECT_EQ(Cemented_Silt_Cohesive_Resistance(0.0, Gamma, Z, Z, B, 0.5, 1.0), 0.0);
}

TEST(CementedSiltCurve, TypeOneCurveAtTheHandComputedPoints) {
    // Pu = 1.48 Pu,phi = 384.128, Pm = 1.5 Pu,phi + Pu,c = 903.879 lb/in, kx = 310 * 48 lb/in^2.
    const double pu_phi = 259.54604776889204;
    const Cemented_Silt_Curve curve = Make_Cemented_Silt_Curve(1.48 * pu_phi, 1.5 * pu_phi + 514.56, B, 310.0 * Z, true);
    EXPECT_EQ(curve.type, 1);
    EXPECT_NEAR(curve.pu, 384.128, 1e-3);
    EXPECT_NEAR(curve.pm, 903.879, 1e-3);
    EXPECT_DOUBLE_EQ(curve.ym, 0.4);
    EXPECT_DOUBLE_EQ(curve.yu, 0.9);
    EXPECT_NEAR(curve.yk, 0.0121947, 1e-7);
    struct Point {
        double y, p;
    };
    for (const Point& point : {Point{0.0, 0.0}, Point{0.01, 148.8}, Point{0.1, 477.696}, Point{0.4, 903.879},
                               Point{0.6, 695.979}, Point{0.9, 384.128}, Point{2.0, 384.128}})
        EXPECT_NEAR(Cemented_Silt_Resistance(curve, point.y), point.p, 1e-3) << point.y;
    // The parabola meets the initial line at yk and rises at ym as steeply as the straight part falls beyond.
    EXPECT_NEAR(Cemented_Silt_Resistance(curve, curve.yk * (1.0 - 1e-12)),
                Cemented_Silt_Resistance(curve, curve.yk * (1.0 + 1e-12)), 1e-6);
    const double h = 1e-7;
    EXPECT_NEAR((Cemented_Silt_Resistance(curve, 0.4) - Cemented_Silt_Resistance(curve, 0.4 - h)) / h, -curve.m,
                1e-3 * std::fabs(curve.m));
    // Printed points: 0, yk, twelve steps to ym, yu and 1.05 yu.
    const Py_Point_Values y = Cemented_Silt_Deflections(curve);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_DOUBLE_EQ(y[1], curve.yk);
    EXPECT_NEAR(y[13], curve.yk + 12.0 * (0.4 - curve.yk) / 13.0, 1e-15);
    EXPECT_DOUBLE_EQ(y[14], 0.4);
    EXPECT_DOUBLE_EQ(y[15], 0.9);
    EXPECT_DOUBLE_EQ(y[16], 0.945);
}

TEST(CementedSiltCurve, TypeTwoAndThreeCurvesFollowTheirChords) {
    // Pm = 900, Pu = 1200: m = 300 / 0.5 = 600, q = 900 - 600 * 0.4 = 660. kx = 2000: the initial line meets the
    // straight line at Ymu = 660 / 1400 = 0.4714 (between ym and yu) and reaches Pu at Yur = 0.6 < yu: type 2.
    const Cemented_Silt_Curve two = Make_Cemented_Silt_Curve(1200.0, 900.0, B, 2000.0, true);
    EXPECT_EQ(two.type, 2);
    EXPECT_NEAR(*two.ymu, 660.0 / 1400.0, 1e-12);
    EXPECT_NEAR(two.pmu, 2000.0 * 660.0 / 1400.0, 1e-9);
    EXPECT_NEAR(Cemented_Silt_Resistance(two, 0.3), 600.0, 1e-9);
    EXPECT_NEAR(Cemented_Silt_Resistance(two, 0.8), 900.0 + 600.0 * 0.4, 1e-9);  // on the straight line
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(two, 0.9), 1200.0);
    const Py_Point_Values y2 = Cemented_Silt_Deflections(two);
    EXPECT_DOUBLE_EQ(y2[14], *two.ymu);
    EXPECT_DOUBLE_EQ(y2[15], 0.9);
    // kx = 1000: Pu / kx = 1.2 in beyond yu = 0.9 in: the initial line up to Pu, flat beyond (type 3).
    const Cemented_Silt_Curve three = Make_Cemented_Silt_Curve(1200.0, 900.0, B, 1000.0, true);
    EXPECT_EQ(three.type, 3);
    EXPECT_DOUBLE_EQ(*three.yur, 1.2);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(three, 1.0), 1000.0);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(three, 1.5), 1200.0);
    const Py_Point_Values y3 = Cemented_Silt_Deflections(three);
    EXPECT_DOUBLE_EQ(y3[15], 1.2);
    EXPECT_DOUBLE_EQ(y3[16], 1.26);
}

TEST(CementedSiltCurve, GroundSurfaceAndDegenerateCurvesStayFinite) {
    // At the ground surface kx = 0 and Pu = 0: the curve starts on the parabola of the cohesive resistance 3 c b.
    const Cemented_Silt_Curve surface = Make_Cemented_Silt_Curve(0.0, 3.0 * C * B, B, 0.0, true);
    EXPECT_EQ(surface.type, 1);
    EXPECT_EQ(surface.yk, 0.0);
    EXPECT_FALSE(surface.yur.has_value());
    EXPECT_NEAR(Cemented_Silt_Resistance(surface, 0.4), 3.0 * C * B, 1e-9);
    // Zero cohesion at the surface: no resistance at all.
    const Cemented_Silt_Curve none = Make_Cemented_Silt_Curve(0.0, 0.0, B, 0.0, true);
    for (double y : {0.0, 0.2, 0.4, 0.6, 2.0}) EXPECT_EQ(Cemented_Silt_Resistance(none, y), 0.0) << y;
    // Pu = Pm: a level line from ym; the parabola flattens into it.
    const Cemented_Silt_Curve level = Make_Cemented_Silt_Curve(500.0, 500.0, B, 10000.0, true);
    EXPECT_EQ(level.type, 1);
    EXPECT_DOUBLE_EQ(level.yk, 0.05);
    for (double y : {0.1, 0.4, 0.6, 2.0}) EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(level, y), 500.0) << y;
    // Parallel lines never meet.
    EXPECT_FALSE(Chord_Slope(2.0, 1.0, 2.0, 3.0).has_value());
    EXPECT_DOUBLE_EQ(*Chord_Slope(3.0, 0.0, 1.0, 4.0), 2.0);
}

TEST(CementedSiltCurve, WedgeOnSlopingGround) {
    const Sand_Angles angles = Make_Sand_Angles(Radians(32.0));
    const double theta = Radians(10.0);
    const double ka = Sloping_Active_Coefficient(theta, angles.phi);
    const double down = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, theta, ka, true);
    const double up = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, theta, ka, false);
    const double level = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, 0.0, angles.ka, true);
    // Moving towards rising ground meets more soil than level ground, moving towards falling ground less.
    EXPECT_LT(down, level);
    EXPECT_GT(up, level);
    // A slope as steep as the wedge leaves no wedge when moving towards it.
    const double steep = std::atan(1.0 / std::tan(angles.beta));
    EXPECT_FALSE(Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, steep + 1e-9, ka, false).has_value());
}

// The hand-computed soil in two cemented silt layers of a pile 24 in wide and 480 in long, nodes every 12 in
// (node 5 at 48 in), no k given (US customary, static loading).
class CementedSiltModel : public Soil_Fixture {
protected:
    void SetUp() override {
        Set_Pile(B, 480.0);
        Set_Layers({{Cemented_Silt_Code, 0.0, 240.0}, {Cemented_Silt_Code, 240.0, 480.0}});
        for (int a = 1; a <= 2; ++a) {
            Set_Unit_Weight(a, Gamma, Gamma);
            Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, a, C, C);
            Set_Layer_Values(Soil_Property_Profile.Friction_Angle, a, 32.0, 32.0);
        }
        Place_Nodes(40);
        Use_Layer_Nodes(1);
    }
};

TEST_F(CementedSiltModel, NodesTakeTheSecantOfTheHandComputedCurve) {
    struct Case {
        double y, Es;
    };
    // At rest the initial slope k z = 310 * 48; beyond yu the plateau Pu.
    for (const Case& c : {Case{0.0, 14880.0}, Case{0.01, 14880.0}, Case{0.1, 4776.96}, Case{0.6, 695.979 / 0.6},
                          Case{1.2, 384.128 / 1.2}}) {
        Pile_Nodes.Y(5) = c.y;
        Run_Model(Py_Cemented_Silt, 1);
        ASSERT_FALSE(Run_Has_Error());
        EXPECT_NEAR(Pile_Nodes.Es(5), c.Es, 1e-5 * c.Es) << c.y;
    }
    // A layer without k keeps none; the context holds the flat active coefficient.
    EXPECT_EQ(Soil_Layers.Layer_K_Top(1), 0.0);
    EXPECT_NEAR(Py_Curve_Context.Current_Ka, std::pow(std::tan(Radians(29.0)), 2), 1e-12);
}

TEST_F(CementedSiltModel, SiUnitsGiveTheSameCurveInKilonewtonsAndMetres) {
    Use_Units(Units_Code_SI);
    const double m = 0.0254;
    const double kpa = 6.894757293168361;       // per psi
    const double kn_m3 = 271.4471375263828;      // per pci
    const double kn_m = 0.1751268352464595;     // per lb/in
    Set_Pile(B * m, 480.0 * m);
    Set_Layers({{Cemented_Silt_Code, 0.0, 240.0 * m}, {Cemented_Silt_Code, 240.0 * m, 480.0 * m}});
    Set_Unit_Weight(1, Gamma * kn_m3, Gamma * kn_m3);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, C * kpa, C * kpa);
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 32.0, 32.0);
    Place_Nodes(40);
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(5) = 0.1 * m;
    Run_Model(Py_Cemented_Silt, 1);
    ASSERT_FALSE(Run_Has_Error());
    // The SI default k, 67861.8 + 16286.83 kN/m^3, is 310 pci to 5 digits.
    EXPECT_NEAR(Pile_Nodes.Es(5), 477.696 * kn_m / (0.1 * m), 1e-4 * 477.696 * kn_m / (0.1 * m));
}

TEST_F(CementedSiltModel, ZeroBottomKTakesTheTopValueForTheRestOfTheRun) {
    Soil_Layers.Layer_K_Top(1) = 500.0;
    Soil_Layers.Layer_K_Bottom(1) = 0.0;
    Pile_Nodes.Y(5) = 0.0;
    Run_Model(Py_Cemented_Silt, 1);
    EXPECT_EQ(Soil_Layers.Layer_K_Bottom(1), 500.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(5), 500.0 * Z);
    // A bottom value of its own gives k linear over the layer: 500 to 1100 pci, 620 at 48 in.
    Soil_Layers.Layer_K_Bottom(1) = 1100.0;
    Run_Model(Py_Cemented_Silt, 1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(5), 620.0 * Z);
}

TEST_F(CementedSiltModel, ZeroCohesionAtTheLayerTopGivesNoResistanceAndNoError) {
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 0.0, C);
    Pile_Nodes.Y(1) = 0.5;
    Run_Model(Py_Cemented_Silt, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_EQ(Pile_Nodes.Es(1), 0.0);
    EXPECT_TRUE(std::isfinite(Pile_Nodes.Es(2)));
}

TEST_F(CementedSiltModel, InputChecksInTheirOrder) {
    struct Case {
        const char* what;
        double c_top, c_bottom, phi, slope_degrees, k_bottom;
        int node;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {"zero cohesion below the top", 5.0, -20.0, 32.0, 0.0, 0.0, 5, 148,
         "Problem:  A negative or zero value of cohesion was input for Layer 1,\n          a soil defined as "
         "cemented silt.\n\n          Layer = 1, Depth = 48.000 in, c = 0.0000 psi\n"},
        {"zero friction", 5.0, 5.0, 0.0, 0.0, 0.0, 5, 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt.\n"},
        {"slope steeper than friction", 5.0, 5.0, 32.0, 33.0, 0.0, 5, 223,
         "than the angle of friction for cemented silt for layer 1.\n"},
        {"slope as steep as the friction of a cohesionless top", 0.0, 5.0, 32.0, 32.0, 0.0, 1, 111,
         "curve using the criteria for silt for layer 1.\n"},
        {"slope of 45 degrees", 5.0, 5.0, 50.0, 45.0, 0.0, 5, 151,
         "Problem:  The effective slope angle of 45.00 degrees is 45 degrees or more for the cemented silt of "
         "layer 1.\n"},
        // k from 310 pci at the top to -10000 at the bottom: negative at the node, so no shape fits.
        {"no curve shape", 5.0, 5.0, 32.0, 0.0, -10000.0, 5, 246,
         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"},
    };
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, c.c_top, c.c_bottom);
        Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, c.phi, c.phi);
        Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(c.slope_degrees);
        Pile_Batter_And_Slope.Effective_Slope_Angle = Radians(c.slope_degrees);
        Soil_Layers.Layer_K_Top(1) = c.k_bottom == 0.0 ? 0.0 : 310.0;
        Soil_Layers.Layer_K_Bottom(1) = c.k_bottom;
        Captured_Output output;
        Py_Cemented_Silt(1, Py_Mode::Compute, Node_Range{c.node, c.node});
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.what;
        output.Close();
        EXPECT_TRUE(Contains(output.Report(), c.text)) << c.what << "\n" << output.Report();
        EXPECT_TRUE(Contains(output.Messages(), c.text)) << c.what;
    }
}

TEST_F(CementedSiltModel, ShapeErrorReportsTheCurveValues) {
    Soil_Layers.Layer_K_Top(1) = 310.0;
    Soil_Layers.Layer_K_Bottom(1) = -10000.0;
    Captured_Output output;
    Py_Cemented_Silt(1, Py_Mode::Compute, Node_Range{5, 5});
    output.Close();
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "\n\n**** Runtime Error No. 46 ****\n\nProblem:  The curve shape could not be "
                                 "determined for cemented c-phi soil p-y curve.\nSolution: Check the input data for "
                                 "the cemented c-phi soil layers.\n\nSoil Layer Number"));
    EXPECT_TRUE(Contains(report, "Pu = A Pu,phi" + std::string(42, ' ') + "=      384.128 lb/in\n"));
    EXPECT_FALSE(Contains(report, "Ground slope angle"));
    EXPECT_FALSE(Contains(output.Messages(), "Soil Layer Number"));
}

TEST_F(CementedSiltModel, PrintedCurveOfTheHandComputedPoint) {
    Place_Printed_Curve(Z);
    Captured_Output output;
    Run_Model(Py_Cemented_Silt, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    auto line = [](const std::string& label, const std::string& value) {
        return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
    };
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\nSoil Layer"));
    EXPECT_TRUE(Contains(text, line("k (interp. from input)", "     310.000 pci")));
    EXPECT_TRUE(Contains(text, line("Undrained cohesion", "       5.000 psi") + line("Undrained cohesion", "     720.000 psf")));
    EXPECT_TRUE(Contains(text, line("Angle of friction, phi", "      32.000 deg.")));
    EXPECT_TRUE(Contains(text, line("A parameter = fn(x/B)", "     1.48000 ")));
    EXPECT_TRUE(Contains(text, line("Pu,phi", "     259.546 lb/in") + line("Pu,c", "     514.560 lb/in") +
                                   line("Pm = 1.5 Pu,phi + 1.0 Pu,c", "     903.879 lb/in") +
                                   line("Pu = A Pu,phi", "     384.128 lb/in") +
                                   "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.\n"));
    EXPECT_TRUE(Contains(text, line("yk", "     0.01219 in")));
    EXPECT_FALSE(Contains(text, "Direction of movement"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[15].substr(0, 30), "  4.0000000E-01  9.0387907E+02");  // (ym, Pm)
    EXPECT_EQ(plot[16].substr(0, 30), "  9.0000000E-01  3.8412815E+02");  // (yu, Pu)
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for cemented c-phi");
}

TEST_F(CementedSiltModel, PrintedCurvesOnSlopingGroundHaveTwoDirections) {
    Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(10.0);
    Pile_Batter_And_Slope.Effective_Slope_Angle = Radians(10.0);
    Place_Printed_Curve(Z, Py_Mode::Print_Both_Directions);
    Program_Options.Cyclic_Loading = true;
    Captured_Output output;
    Run_Model(Py_Cemented_Silt, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"));
    EXPECT_TRUE(Contains(text, "Direction of movement" + std::string(34, ' ') + "=     Positive\n"));
    EXPECT_TRUE(Contains(text, "Direction of movement" + std::string(34, ' ') + "=     Negative\n"));
    // Cyclic loading: k = 100 + 60 pci and the cyclic A at x/B = 2, 1.03.
    EXPECT_TRUE(Contains(text, "     160.000 pci\n"));
    EXPECT_TRUE(Contains(text, "A parameter = fn(x/B)" + std::string(34, ' ') + "=      1.03000 \n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 36u);
    EXPECT_EQ(plot[0], "  4.8000000E+01   17    1" + std::string(94, ' ') +
                           "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[18].substr(119), "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2");
    // Moving with the slope meets less soil than moving against it.
    EXPECT_LT(std::stod(plot[17].substr(15, 15)), std::stod(plot[35].substr(15, 15)));
}

TEST_F(CementedSiltModel, SlopeThatLeavesNoWedgeUsesTheFlowAroundResistanceOfTheCurve) {
    // phi = 40 degrees on a 30 degree slope: tan(65) tan(30) = 1.238, so moving against the slope leaves no wedge
    // and Pu,phi is the curve's own flow-around resistance, whatever an earlier curve held.
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 40.0, 40.0);
    Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(30.0);
    Pile_Batter_And_Slope.Effective_Slope_Angle = Radians(30.0);
    Place_Printed_Curve(Z, Py_Mode::Print_Both_Directions);
    Captured_Output output;
    Run_Model(Py_Cemented_Silt, 1);
    ASSERT_FALSE(Run_Has_Error());
    const double psd = Sand_Deep_Resistance(Make_Sand_Angles(Radians(40.0)), Gamma, Z, B);
    const std::string expected = "Pu,phi" + std::string(49, ' ') + "= " + Format_Fixed(psd, 12, 3) + " lb/in\n";
    const std::string text = output.Report();
    const std::size_t negative = text.find("=     Negative");
    ASSERT_NE(negative, std::string::npos);
    EXPECT_NE(text.find(expected, negative), std::string::npos) << text.substr(negative);
    EXPECT_EQ(text.find(expected), text.find(expected, negative));
}

}  // namespace
