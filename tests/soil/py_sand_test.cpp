// Sand p-y curves: the API criterion p = A pu tanh(k z y / (A pu)) with its C1, C2, C3 against the published
// values, and the Reese sand curve at hand-computed points, continuous at its segment boundaries.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_api_sand.h"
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

// The hand-computed case: phi = 35 degrees, gamma' = 60 pcf, b = 24 in, z = x = 10 ft, k = 90 pci.
constexpr double Gamma = 60.0 / 1728.0;
constexpr double B = 24.0;
constexpr double Z = 120.0;

TEST(APISand, CoefficientsMatchThePublishedChart) {
    struct Case {
        double phi, c1, c2, c3, c3_tolerance;
    };
    // Chart readings: phi = 30: 1.9, 2.7, 29; phi = 35: 3.0, 3.4, 56 (C3 is read off a steep curve).
    for (const Case& c : {Case{30.0, 1.9, 2.7, 29.0, 0.05}, Case{35.0, 3.0, 3.4, 56.0, 0.05}}) {
        const Sand_Angles angles = Make_Sand_Angles(Radians(c.phi));
        const API_Sand_Coefficients k = Make_API_Sand_Coefficients(angles, angles.ka);
        EXPECT_NEAR(k.c1, c.c1, 0.02 * c.c1) << c.phi;
        EXPECT_NEAR(k.c2, c.c2, 0.02 * c.c2) << c.phi;
        EXPECT_NEAR(k.c3, c.c3, c.c3_tolerance * c.c3) << c.phi;
    }
}

TEST(APISand, CurveAtTheHandComputedPoint) {
    // pus = (C1 z + C2 b) gamma z = (2.970448 * 120 + 3.419182 * 24) * 4.166667 = 1827.142 lb/in;
    // pud = C3 b gamma x = 53.7935 * 100 = 5379.35 lb/in; A = max(3 - 0.8 * 5, 0.9) = 0.9.
    const Sand_Angles angles = Make_Sand_Angles(Radians(35.0));
    const API_Sand_Coefficients k = Make_API_Sand_Coefficients(angles, angles.ka);
    const double pus = (k.c1 * Z + k.c2 * B) * Gamma * Z;
    EXPECT_NEAR(pus, 1827.142, 1e-3);
    EXPECT_NEAR(API_Sand_Shallow_Resistance(angles, Gamma, Z, B, angles.ka, Sand_Wedge_Factors{}), pus, 1e-9);
    EXPECT_NEAR(Sand_Deep_Resistance(angles, Gamma, Z, B), 5379.345, 1e-3);
    EXPECT_DOUBLE_EQ(API_Sand_Factor(false, Z, B), 0.9);
    EXPECT_DOUBLE_EQ(API_Sand_Factor(false, 12.0, B), 2.6);
    EXPECT_DOUBLE_EQ(API_Sand_Factor(true, 12.0, B), 0.9);
    // p(0.1 in) = 0.9 * 1827.142 * tanh(90 * 120 * 0.1 / (0.9 * 1827.142)) = 947.528 lb/in.
    EXPECT_NEAR(API_Sand_Resistance(0.9 * pus, 90.0 * Z, Z, 0.1), 947.528, 1e-3);
    EXPECT_EQ(API_Sand_Resistance(0.9 * pus, 90.0 * Z, 0.0, 0.1), 0.0);
    EXPECT_EQ(API_Sand_Resistance(0.0, 90.0 * Z, Z, 0.1), 0.0);
}

TEST(APISand, DefaultKIsContinuousAndConstantBeyond45Degrees) {
    struct Case {
        double gamma;
        int units;
    };
    for (const Case& c : {Case{0.04, 1}, Case{0.05, 1}, Case{10.0, 2}, Case{13.0, 2}}) {
        for (double phi : {27.6423, 45.0}) {
            const double below = Default_K_API_Sand(Radians(phi - 1e-9), c.gamma, c.units);
            const double above = Default_K_API_Sand(Radians(phi + 1e-9), c.gamma, c.units);
            EXPECT_NEAR(below, above, 1e-3 * above) << phi << " " << c.gamma;
        }
        EXPECT_DOUBLE_EQ(Default_K_API_Sand(Radians(46.0), c.gamma, c.units),
                         Default_K_API_Sand(Radians(50.0), c.gamma, c.units));
    }
    // 30 degrees at or below 0.045 pci: ((0.0166 * 30 - 1.55262) * 30 + 58.42955) * 30 - 769.18353.
    EXPECT_NEAR(Default_K_API_Sand(Radians(30.0), 0.045, 1), 34.54497, 1e-5);
    EXPECT_NEAR(Default_K_API_Sand(Radians(50.0), 13.0, 2), 107143.7141024514, 1e-6);
}

TEST(ReeseSand, FlatWedgeResistanceIsTheApiShallowResistance) {
    const Sand_Angles angles = Make_Sand_Angles(Radians(35.0));
    const API_Sand_Coefficients k = Make_API_Sand_Coefficients(angles, angles.ka);
    EXPECT_NEAR(Reese_Sand_Shallow_Resistance(angles, Gamma, Z, B, angles.ka, Sand_Wedge_Factors{}),
                (k.c1 * Z + k.c2 * B) * Gamma * Z, 1e-9);
}

TEST(ReeseSand, CurveIsContinuousAtEachSegmentBoundaryOfEveryShape) {
    // Ps = 1827.142 lb/in at z / b = 5: A = 0.88, B = 0.5; Yu = 0.9 in, Ym = 0.4 in.
    const double ps = 1827.1419867474103;
    struct Case {
        double kx;
        int shape;
    };
    for (const Case& c : {Case{90.0 * Z, 1}, Case{16.0 * Z, 2}, Case{5.0 * Z, 3}}) {
        const Reese_Sand_Curve curve = Make_Reese_Sand_Curve(ps, 0.88, 0.5, B, c.kx, true);
        EXPECT_EQ(curve.shape, c.shape);
        EXPECT_NEAR(curve.pu, 1607.885, 1e-3);
        EXPECT_NEAR(curve.pm, 913.571, 1e-3);
        EXPECT_NEAR(curve.m, 1388.628, 1e-3);
        EXPECT_NEAR(curve.n, 1.6447368, 1e-7);
        for (double boundary : {curve.yk, curve.ym, curve.yu}) {
            const double below = Reese_Sand_Resistance(curve, boundary * (1.0 - 1e-12));
            const double above = Reese_Sand_Resistance(curve, boundary * (1.0 + 1e-12));
            EXPECT_NEAR(below, above, 1e-6 * curve.pu) << "shape " << c.shape << " at " << boundary;
        }
    }
    // Cyclic loading takes the cyclic tables (at z / b = 5: A = 0.88, B = 0.55) and is just as continuous.
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(Z, B, Sand_A_Cyclic, Sand_Depth_Ratios), 0.88);
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(Z, B, Sand_B_Cyclic, Sand_Depth_Ratios), 0.55);
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(Z, B, Sand_B_Static, Sand_Depth_Ratios), 0.5);
    const Reese_Sand_Curve cyclic = Make_Reese_Sand_Curve(ps, 0.88, 0.55, B, 90.0 * Z, true);
    for (double boundary : {cyclic.yk, cyclic.ym, cyclic.yu})
        EXPECT_NEAR(Reese_Sand_Resistance(cyclic, boundary * (1.0 - 1e-12)),
                    Reese_Sand_Resistance(cyclic, boundary * (1.0 + 1e-12)), 1e-6 * cyclic.pu);
    EXPECT_NEAR(Reese_Sand_Resistance(cyclic, 0.4), 0.55 * ps, 1e-9);

    // Shape 1: the parabola meets the initial line at Yk = 0.0075994 in, and p(Ym) = Pm, p(Yu) = Pu.
    const Reese_Sand_Curve curve = Make_Reese_Sand_Curve(ps, 0.88, 0.5, B, 90.0 * Z, true);
    EXPECT_NEAR(curve.yk, 0.0075994, 1e-7);
    EXPECT_NEAR(Reese_Sand_Resistance(curve, 0.4), 913.571, 1e-3);
    EXPECT_NEAR(Reese_Sand_Resistance(curve, 0.65), 913.571 + 1388.628 * 0.25, 1e-3);
    EXPECT_NEAR(Reese_Sand_Resistance(curve, 2.0), 1607.885, 1e-3);
    EXPECT_NEAR(Reese_Sand_Resistance(curve, 0.005), 90.0 * Z * 0.005, 1e-9);
}

class Sand : public Soil_Fixture {
protected:
    void Use_Layer(int code, double phi, double k) {
        Set_Pile(B, 240.0);
        Set_Layers({{code, 0.0, 240.0}});
        Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, phi, phi);
        Set_Unit_Weight(1, Gamma, Gamma);
        Soil_Layers.Layer_K_Top(1) = k;
        Soil_Layers.Layer_K_Bottom(1) = k;
        Place_Nodes(20);
        Use_Layer_Nodes(1);
    }
};

TEST_F(Sand, ApiNodesTakeTheSecantAndNodesAtRestTheInitialSlope) {
    Use_Layer(API_Sand_Code, 35.0, 90.0);
    Pile_Nodes.Y(11) = 0.1;
    Run_Model(Py_API_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), 947.528 / 0.1, 1e-2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(6), 90.0 * 60.0);
    EXPECT_EQ(Pile_Nodes.Es(1), 0.0);
}

TEST_F(Sand, ReeseNodesTakeTheSecantOfTheCurve) {
    Use_Layer(Reese_Sand_Code, 35.0, 90.0);
    Pile_Nodes.Y(11) = 0.65;
    Pile_Nodes.Y(1) = 0.65;
    Run_Model(Py_Reese_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), (913.571 + 1388.628 * 0.25) / 0.65, 1e-3);
    // At the ground surface there is no resistance.
    EXPECT_EQ(Pile_Nodes.Es(1), 0.0);
}

TEST_F(Sand, DefaultKClearsTheLayersKAndWarnsOutsideItsRange) {
    Use_Layer(API_Sand_Code, 27.0, 0.0);
    Soil_Layers.Layer_K_Bottom(1) = 50.0;
    Run_Model(Py_API_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_EQ(Soil_Layers.Layer_K_Top(1), 0.0);
    EXPECT_EQ(Soil_Layers.Layer_K_Bottom(1), 0.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), Default_K_API_Sand(Radians(27.0), Gamma, 1) * 120.0);
    EXPECT_EQ(Warning_Log.Warning_Count(3030), Solver_State.Num_Nodes);
    EXPECT_EQ(Warning_Log.Warning_Count(303), 0);

    Use_Layer(Reese_Sand_Code, 19.0, 0.0);
    Captured_Output output;
    Run_Model(Py_Reese_Sand, 1);
    EXPECT_EQ(Warning_Log.Warning_Count(302), Solver_State.Num_Nodes);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), Solver_State.Num_Nodes);
    EXPECT_EQ(test_support::Count_Occurrences(output.Messages(), "An unreasonable value for friction angle was input "
                                                                 "for a Reese sand layer. "),
              Solver_State.Num_Nodes);
}

TEST_F(Sand, ZeroFrictionAngle) {
    // API sand: accepted at the first point of the range only.
    Use_Layer(API_Sand_Code, 0.0, 90.0);
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 0.0, 35.0);
    Run_Model(Py_API_Sand, 1);
    EXPECT_FALSE(Run_Has_Error());
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 35.0, 0.0);
    {
        Captured_Output output;
        Run_Model(Py_API_Sand, 1);
        EXPECT_EQ(Run_Control.Error_Number, 101);
        EXPECT_TRUE(Contains(output.Report(), "curve using the API sand criteria for layer 1.\n"));
    }
    // Reese sand: at any point.
    Run_Control.Error_Number = 0;
    Use_Layer(Reese_Sand_Code, 0.0, 90.0);
    Captured_Output output;
    Run_Model(Py_Reese_Sand, 1);
    EXPECT_EQ(Run_Control.Error_Number, 108);
    EXPECT_TRUE(Contains(output.Messages(), "**** Input Data Error No. 8 ****"));
}

TEST_F(Sand, EffectiveSlopeAsSteepAsTheFrictionAngleIsAnInputError) {
    struct Case {
        int code;
        Py_Model_Function model;
        int error;
    };
    for (const Case& c : {Case{API_Sand_Code, Py_API_Sand, 102}, Case{Reese_Sand_Code, Py_Reese_Sand, 109}}) {
        Use_Layer(c.code, 30.0, 90.0);
        Run_Control.Error_Number = 0;
        Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(20.0);
        Pile_Batter_And_Slope.Pile_Batter_Angle = Radians(-10.0);
        Pile_Batter_And_Slope.Effective_Slope_Angle = Radians(30.0);
        Captured_Output output;
        Run_Model(c.model, 1);
        EXPECT_EQ(Run_Control.Error_Number, c.error);
        // The ground itself is flatter than the sand: no note on the ground slope.
        EXPECT_FALSE(Contains(output.Report(), "In this case")) << c.code;
    }
}

// Movement in the direction of the slope (down it) meets less resistance than on flat ground, movement against it
// more.
TEST_F(Sand, SlopingGroundResistsLessDownTheSlopeThanUpIt) {
    for (int code : {API_Sand_Code, Reese_Sand_Code}) {
        Use_Layer(code, 35.0, 90.0);
        Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(10.0);
        Pile_Batter_And_Slope.Effective_Slope_Angle = Radians(10.0);
        Pile_Nodes.Y(11) = 0.5;
        code == API_Sand_Code ? Run_Model(Py_API_Sand, 1) : Run_Model(Py_Reese_Sand, 1);
        const double down_slope = Pile_Nodes.Es(11);
        Pile_Nodes.Y(11) = -0.5;
        code == API_Sand_Code ? Run_Model(Py_API_Sand, 1) : Run_Model(Py_Reese_Sand, 1);
        const double up_slope = Pile_Nodes.Es(11);
        Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
        code == API_Sand_Code ? Run_Model(Py_API_Sand, 1) : Run_Model(Py_Reese_Sand, 1);
        const double flat = Pile_Nodes.Es(11);
        EXPECT_LT(down_slope, flat) << code;
        EXPECT_GT(up_slope, flat) << code;
        ASSERT_FALSE(Run_Has_Error());
    }
}

TEST_F(Sand, PrintedApiCurveStepsByPiOver8OfTheInitialSlope) {
    Use_Layer(API_Sand_Code, 35.0, 90.0);
    Place_Printed_Curve(Z);
    Captured_Output output;
    Run_Model(Py_API_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using API Sand Criteria for Static Loading\n\n"));
    EXPECT_TRUE(Contains(text, "C1" + std::string(53, ' ') + "=      2.97045 \n"));
    EXPECT_TRUE(Contains(text, "Pus" + std::string(52, ' ') + "=     1827.142 lb/in\n"));
    EXPECT_TRUE(Contains(text, "This p-y curve is computed using the equivalent depth.\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1");
    // Point 5: y = 4 pi/8 A pu / kx, where p = A pu tanh(pi/2).
    const double a_pu = 0.9 * 1827.1419867474103;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%15.7E%15.7E", Pi / 2.0 * a_pu / (90.0 * Z), a_pu * std::tanh(Pi / 2.0));
    EXPECT_EQ(plot[5].substr(0, 30), expected);
}

TEST_F(Sand, PrintedReeseCurvePassesThroughItsCharacteristicPoints) {
    Use_Layer(Reese_Sand_Code, 35.0, 90.0);
    Place_Printed_Curve(Z);
    Captured_Output output;
    Run_Model(Py_Reese_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "This curve has the normal shape where Yk < Ym < Yu.\n"));
    EXPECT_TRUE(Contains(text, "Ps = Pst (shallow controls)" + std::string(28, ' ') + "=     1827.142 lb/in\n"));
    EXPECT_TRUE(Contains(text, "Maximum Es value" + std::string(39, ' ') + "=    10800.000 lb/in/in\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[13].substr(0, 30), "  4.0000000E-01  9.1357099E+02");  // (Ym, Pm)
    EXPECT_EQ(plot[15].substr(0, 30), "  9.0000000E-01  1.6078849E+03");  // (Yu, Pu)
    EXPECT_EQ(plot[17].substr(0, 30), "  1.2600000E+00  1.6078849E+03");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for sand");
}

}  // namespace
