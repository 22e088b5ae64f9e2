// User p-y curves: the segment rule of one curve, the interpolation between the top and bottom curves by depth,
// the moduli they give the nodes and their printed curves.

#include "soil/py_user_curves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/soil_fixture.h"
#include "state/user_py_curves.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

struct Point {
    double y, p;
};

class UserCurves : public Soil_Fixture {
protected:
    void SetUp() override {
        User_Py_Curves = User_Py_Curves_Record{};
        Set_Pile(24.0, 240.0);
        Set_Layers({{Soft_Clay_Code, 0.0, 60.0}, {User_Py_Code, 60.0, 240.0}});
        // 100 lb/in at 1 in at the layer top, 300 lb/in at its bottom; both flat beyond 2 in.
        Set_Curve(3, 60.0, {{0.0, 0.0}, {1.0, 100.0}, {2.0, 150.0}});
        Set_Curve(4, 240.0, {{0.0, 0.0}, {1.0, 300.0}, {2.0, 450.0}});
        Place_Nodes(24);
        Use_Layer_Nodes(2);
    }
    static void Set_Curve(int curve, double depth, std::initializer_list<Point> points) {
        User_Py_Curves.User_Py_Depth(curve) = depth;
        int i = 0;
        for (const Point& point : points) {
            ++i;
            User_Py_Curves.User_Py_Y(i, curve) = point.y;
            User_Py_Curves.User_Py_P(i, curve) = point.p;
        }
        User_Py_Curves.User_Py_Count(curve) = i;
    }
};

TEST_F(UserCurves, OneCurveIsItsPolylineFlatBeyondItsLastPoint) {
    Set_Curve(1, 0.0, {{0.0, 0.0}, {0.5, 300.0}, {1.0, 400.0}, {3.0, 500.0}});
    // A curve that starts above y = 0 rises from the origin to its first point.
    Set_Curve(2, 0.0, {{0.2, 100.0}, {1.0, 500.0}});
    struct Case {
        int curve;
        double y, p;
    };
    const Case cases[] = {{1, 0.0, 0.0},   {1, 0.25, 150.0}, {1, 0.5, 300.0}, {1, 0.75, 350.0}, {1, 2.0, 450.0},
                          {1, 3.0, 500.0}, {1, 9.0, 500.0},  {2, 0.1, 50.0},  {2, 0.2, 100.0},  {2, 0.6, 300.0},
                          {2, 5.0, 500.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(User_Py_P_At_Y(c.y, c.curve), c.p) << c.curve << " " << c.y;
    EXPECT_DOUBLE_EQ(User_Py_Initial_Slope(1), 600.0);
    EXPECT_DOUBLE_EQ(User_Py_Initial_Slope(2), 500.0);
    User_Py_Curves.User_Py_Count(5) = 0;
    EXPECT_EQ(User_Py_P_At_Y(1.0, 5), 0.0);
    EXPECT_EQ(User_Py_Initial_Slope(5), 0.0);
}

TEST_F(UserCurves, BetweenTwoDepthsInsideOnly) {
    struct Case {
        double x, xt, xb, value;
        bool inside;
    };
    const Case cases[] = {{60, 0, 120, 15, true},  {0, 0, 120, 10, true},   {120, 0, 120, 20, true},
                          {121, 0, 120, 0, false}, {-1, 0, 120, 0, false},  {50, 50, 50, 10, true}};
    for (const Case& c : cases) {
        double value = -1.0;
        bool inside = !c.inside;
        Interpolate_Between_Depths(c.x, c.xt, c.xb, 10.0, 20.0, value, inside);
        EXPECT_DOUBLE_EQ(value, c.value) << c.x;
        EXPECT_EQ(inside, c.inside) << c.x;
    }
}

TEST_F(UserCurves, NodesTakeTheSecantOfTheCurvesInterpolatedByDepth) {
    Pile_Nodes.Y(16) = 1.0;  // 150 in, half way: p = 200 lb/in
    Pile_Nodes.Y(25) = 4.0;  // the tip: the bottom curve, flat at 450 lb/in
    Run_Model(Py_User_Input_Interpolated, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(16), 200.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(25), 450.0 / 4.0);
    // At rest the initial slopes interpolated the same way: 100 at the top, 300 at the bottom.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(7), 100.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(13), 100.0 + 200.0 * 60.0 / 180.0);
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Diameter, 24.0);
}

TEST_F(UserCurves, OutsideTheCurvesDepthsThereIsNoResistance) {
    // The curves given for 60 to 180 in only: the nodes below them (as along a battered pile) get nothing.
    User_Py_Curves.User_Py_Depth(4) = 180.0;
    Pile_Nodes.Y(22) = 1.0;
    Run_Model(Py_User_Input_Interpolated, 2);
    EXPECT_EQ(Pile_Nodes.Es(22), 0.0);
    EXPECT_EQ(Pile_Nodes.Es(21), 0.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(19), 300.0);
    // Two curves at one depth: the upper one holds there.
    User_Py_Curves.User_Py_Depth(4) = 60.0;
    Run_Model(Py_User_Input_Interpolated, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(7), 100.0);
    EXPECT_EQ(Pile_Nodes.Es(8), 0.0);
}

TEST_F(UserCurves, MultipliersScaleTheCurveButNotTheInitialSlope) {
    Set_Uniform_Multipliers(0.5, 2.0, 240.0);
    Pile_Nodes.Y(16) = 2.0;  // 1 in on the curves
    Run_Model(Py_User_Input_Interpolated, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(16), 0.5 * 200.0 / 2.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(7), 100.0);
}

TEST_F(UserCurves, PrintedCurve) {
    Place_Printed_Curve(150.0);
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.PY_Output_Max_Deflection(1) = 4.8;  // twice 0.1 b: every deflection doubles
    Captured_Output output;
    Run_Model(Py_User_Input_Interpolated, 2);
    output.Close();
    const auto label = [](const std::string& text) { return text + std::string(55 - text.size(), ' ') + "= "; };
    EXPECT_TRUE(Contains(output.Report(),
                         "\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n" +
                             label("Soil Layer Number") + "           2\n" +
                             label("Depth of top of Layer 2 below pile head") + "       5.000 ft\n" +
                             label("Depth of p-y curve below pile head") + "      12.500 ft\n" +
                             label("Depth of p-y curve below ground surface") + "      12.500 ft\n" +
                             label("Pile diameter") + "      24.000 in\n" + label("p-multiplier") + "       1.000 \n" +
                             label("y-multiplier") + "       1.000 \n"))
        << output.Report();
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  1.5000000E+02   17" + std::string(99, ' ') +
                           "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1");
    // 0.00125 b = 0.03 in doubled to 0.06 in (point 3), 0.1 b = 2.4 in doubled to 4.8 in (point 17, flat at 300).
    EXPECT_EQ(plot[3].substr(0, 30), "  6.0000000E-02  1.2000000E+01");
    EXPECT_EQ(plot[17].substr(0, 30), "  4.8000000E+00  3.0000000E+02");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
    const Py_Point_Values y = User_Py_Printed_Deflections(24.0);
    EXPECT_DOUBLE_EQ(y[1], 0.0048);
    EXPECT_DOUBLE_EQ(y[13], 0.36);
    EXPECT_DOUBLE_EQ(y[14], 0.96);
    EXPECT_DOUBLE_EQ(y[15], 1.8);
}

}  // namespace
