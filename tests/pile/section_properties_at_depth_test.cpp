#include "pile/section_properties_at_depth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/pile_fixture.h"

namespace {

constexpr double Pi = std::numbers::pi;

class SectionPropertiesTest : public ::testing::Test {
protected:

    // One elastic section from 0 to 100 whose end points hold the given top and bottom values.
    static Pile_Section& Set_Elastic_Section(int shape, double width_top, double width_bottom, double second_top,
                                             double second_bottom, double area_top, double area_bottom,
                                             double inertia_top, double inertia_bottom) {
        Pile_Sections.Number_Of_Sections = 1;
        Pile_Section& s = Pile_Sections.Section(1);
        s.Section_Type = Section_Type_Elastic;
        s.Elastic_Shape_Code = shape;
        s.Elastic_Modulus = 3.0;
        s.Width_Top = width_top, s.Width_Bottom = width_bottom;
        s.Second_Dimension_Top = second_top, s.Second_Dimension_Bottom = second_bottom;
        s.Area_Top = area_top, s.Area_Bottom = area_bottom;
        s.Inertia_Top = inertia_top, s.Inertia_Bottom = inertia_bottom;
        s.Section_Diameter = 40.0;
        Section_End_Points_Record& p = Section_End_Points;
        p.Number_Of_Section_End_Points = 2;
        p.End_Point_Depth(1) = 0.0, p.End_Point_Depth(2) = 100.0;
        p.End_Point_Width(1) = width_top, p.End_Point_Width(2) = width_bottom;
        p.End_Point_Second_Dimension(1) = second_top, p.End_Point_Second_Dimension(2) = second_bottom;
        p.End_Point_Area(1) = area_top, p.End_Point_Area(2) = area_bottom;
        p.End_Point_Inertia(1) = inertia_top, p.End_Point_Inertia(2) = inertia_bottom;
        p.End_Point_Modulus(1) = p.End_Point_Modulus(2) = 3.0;
        return s;
    }
    static void Expect_Properties(double width, double area, double inertia, const char* what) {
        const Current_Section_Properties_Record& c = Current_Section_Properties;
        EXPECT_NEAR(c.Current_Width, width, 1e-9 * width) << what;
        EXPECT_NEAR(c.Current_Area, area, 1e-9 * area) << what;
        EXPECT_NEAR(c.Current_Inertia, inertia, 1e-9 * inertia) << what;
        EXPECT_NEAR(c.Current_EI, 3.0 * inertia, 3e-9 * inertia) << what;
    }
};

TEST_F(SectionPropertiesTest, TaperedSolidRectangleAtMidHeightIsTheMidHeightRectangle) {
    Set_Elastic_Section(Elastic_Shape_Rectangular, 10.0, 20.0, 12.0, 24.0, 120.0, 480.0, 1440.0, 23040.0);
    Section_Properties_At_Depth(50.0);
    Expect_Properties(15.0, 15.0 * 18.0, 15.0 * 18.0 * 18.0 * 18.0 / 12.0, "solid rectangle");
    EXPECT_NEAR(Current_Section_Properties.Current_Second_Dimension, 18.0, 1e-12);
}

TEST_F(SectionPropertiesTest, TaperedRectangleOfOtherPropertiesMatchesThemAtItsEnds) {
    // Stored area and inertia that are not those of the solid rectangles (a hollow box, say).
    Set_Elastic_Section(Elastic_Shape_Rectangular, 10.0, 20.0, 12.0, 24.0, 100.0, 300.0, 1000.0, 16000.0);
    Section_Properties_At_Depth(50.0);
    const double b = 15.0;
    const double depth = (std::cbrt(12.0 * 1000.0 / b) + std::cbrt(12.0 * 16000.0 / b)) / 2.0;
    Expect_Properties(b, b * (100.0 / b + 300.0 / b) / 2.0, b * depth * depth * depth / 12.0, "box");
}

TEST_F(SectionPropertiesTest, UniformSectionTakesTheTopPoint) {
    Set_Elastic_Section(Elastic_Shape_Rectangular, 10.0, 10.0, 12.0, 12.0, 100.0, 100.0, 1000.0, 1000.0);
    Section_Properties_At_Depth(30.0);
    Expect_Properties(10.0, 100.0, 1000.0, "uniform rectangle");
}

TEST_F(SectionPropertiesTest, TaperedCircleAndPipe) {
    auto circle_area = [](double d) { return Pi * d * d / 4.0; };
    auto circle_inertia = [](double d) { return Pi * d * d * d * d / 64.0; };
    Set_Elastic_Section(Elastic_Shape_Circular_Pile, 20.0, 30.0, 0.0, 0.0, circle_area(20.0), circle_area(30.0),
                        circle_inertia(20.0), circle_inertia(30.0));
    Section_Properties_At_Depth(50.0);
    Expect_Properties(25.0, circle_area(25.0), circle_inertia(25.0), "solid circle");

    // Stored values not of a solid circle: circles of interpolated equivalent diameters.
    Set_Elastic_Section(Elastic_Shape_Circular_Pile, 20.0, 30.0, 0.0, 0.0, 200.0, 400.0, 5000.0, 20000.0);
    Section_Properties_At_Depth(50.0);
    const double d_area = (std::sqrt(4.0 * 200.0 / Pi) + std::sqrt(4.0 * 400.0 / Pi)) / 2.0;
    const double d_inertia = (std::pow(64.0 * 5000.0 / Pi, 0.25) + std::pow(64.0 * 20000.0 / Pi, 0.25)) / 2.0;
    Expect_Properties(25.0, circle_area(d_area), circle_inertia(d_inertia), "equivalent circle");

    auto pipe_area = [&](double d, double w) { return circle_area(d) - circle_area(d - 2 * w); };
    auto pipe_inertia = [&](double d, double w) { return circle_inertia(d) - circle_inertia(d - 2 * w); };
    Set_Elastic_Section(Elastic_Shape_Circular_Pipe, 20.0, 30.0, 1.0, 2.0, pipe_area(20.0, 1.0), pipe_area(30.0, 2.0),
                        pipe_inertia(20.0, 1.0), pipe_inertia(30.0, 2.0));
    Section_Properties_At_Depth(50.0);
    Expect_Properties(25.0, pipe_area(25.0, 1.5), pipe_inertia(25.0, 1.5), "pipe");
}

TEST_F(SectionPropertiesTest, PipeWithoutWallHasNoEquivalentDiameter) {
    Set_Elastic_Section(Elastic_Shape_Circular_Pipe, 20.0, 30.0, 0.0, 0.0, 50.0, 60.0, 500.0, 600.0);
    Section_Properties_At_Depth(50.0);
    EXPECT_EQ(Current_Section_Properties.Current_Area, 0.0);
    EXPECT_EQ(Current_Section_Properties.Current_Inertia, 0.0);
    EXPECT_EQ(Current_Section_Properties.Current_Width, 25.0);
}

TEST_F(SectionPropertiesTest, HSectionsAndEmbeddedPole) {
    Set_Elastic_Section(Elastic_Shape_H_Strong_Axis, 14.0, 14.0, 13.6, 13.6, 26.0, 26.0, 900.0, 900.0);
    Section_Properties_At_Depth(50.0);
    Expect_Properties(14.0, 26.0, 900.0, "H strong axis");
    Pile_Sections.Section(1).Elastic_Shape_Code = Elastic_Shape_H_Weak_Axis;
    Section_Properties_At_Depth(50.0);
    Expect_Properties(13.6, 26.0, 900.0, "H weak axis");

    // An embedded pole: the drilled hole faces the soil, the pole gives the fibre distance.
    Pile_Section& pole = Set_Elastic_Section(Elastic_Shape_Embedded_Pole, 40.0, 40.0, 12.0, 10.0, 113.0, 78.5,
                                             1018.0, 491.0);
    pole.Width_Top = 12.0, pole.Width_Bottom = 10.0;
    Section_Properties_At_Depth(50.0);
    Expect_Properties(40.0, (113.0 + 78.5) / 2.0, (1018.0 + 491.0) / 2.0, "tapered pole");
    EXPECT_EQ(Current_Section_Properties.Current_Second_Dimension, 12.0);
}

TEST_F(SectionPropertiesTest, DepthsAtAndBeyondTheEnds) {
    Set_Elastic_Section(Elastic_Shape_General, 10.0, 20.0, 0.0, 0.0, 100.0, 200.0, 1000.0, 2000.0);
    Section_Properties_At_Depth(100.0);
    Expect_Properties(20.0, 200.0, 2000.0, "tip");
    Section_Properties_At_Depth(150.0);
    Expect_Properties(20.0, 200.0, 2000.0, "below the tip");
    Section_Properties_At_Depth(25.0);
    Expect_Properties(12.5, 125.0, 1250.0, "general shape: straight line");
}

TEST(LineThroughTwoPoints, SlopeAndIntercept) {
    struct Case {
        double x1, x2, y1, y2, slope, intercept;
    };
    const Case cases[] = {
        {0.0, 10.0, 1.0, 3.0, 0.2, 1.0},
        {2.0, 4.0, 5.0, 5.0, 0.0, 5.0},
        {3.0, 3.0, 5.0, 5.0, 0.0, 5.0},
        {3.0, 3.0, 1.0, 2.0, 0.0, 2.0},  // no run: level at the second value
    };
    for (const Case& c : cases) {
        double slope = -1.0, intercept = -1.0;
        Line_Through_Two_Points(c.x1, c.x2, c.y1, c.y2, slope, intercept);
        EXPECT_DOUBLE_EQ(slope, c.slope);
        EXPECT_DOUBLE_EQ(intercept, c.intercept);
    }
}

}  // namespace
