// Plane geometry of the sliced section: outline areas against closed forms, clipping at levels, the cap of a
// circle, the slice of a level and the rotation of points.

#include "section/polygon_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/pi_value.h"
#include "section/section_test_support.h"

namespace {

using section_test::Make_Stack;
using section_test::Second_Moment;
using section_test::Sum;

// Area and second moment about the x axis of a polygon by the exact vertex formula (independent of clipping).
void Exact_Properties(const Point_List& p, double& area, double& ix) {
    const int n = p.Count;
    area = 0.0;
    ix = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int j = i % n + 1;
        const double cross = p.X(i) * p.Y(j) - p.X(j) * p.Y(i);
        area += cross / 2.0;
        ix += cross * (p.Y(i) * p.Y(i) + p.Y(i) * p.Y(j) + p.Y(j) * p.Y(j)) / 12.0;
    }
}

// Published section properties: the octagon and the chamfered square of width 18 in, and the H shape of
// d = 13.61 in, bf = 14.585 in, tf = tw = 0.505 in (A = 2 bf tf + tw hw, I strong = bf d^3/12 - (bf - tw) hw^3/12,
// I weak = 2 tf bf^3/12 + hw tw^3/12). Sliced between the boundaries of 100 slices, the areas add up to the area
// and their second moment about mid-depth comes within the slicing error of I.
TEST(PolygonGeometry, SlicedOutlinesGiveTheAreaAndSecondMomentOfTheShape) {
    struct Case {
        const char* shape;
        void (*build)(Point_List&);
        double area, ix, ix_rounding;  // ix as published, to its last digit
    };
    const Case cases[] = {
        {"octagon of width 18", [](Point_List& p) { Build_Octagon_Outline(p, 18.0, 0.2071 * 18.0); },
         268.41, 5746.0, 0.5},
        {"square of side 18 with 1 in chamfers", [](Point_List& p) { Build_Octagon_Outline(p, 18.0, 8.0); },
         322.0, 8597.7, 0.05},
        {"H strong axis", [](Point_List& p) { Build_H_Outline(p, 13.61 / 2, 14.585 / 2, 0.505, 0.505 / 2); },
         21.09, 717.0, 0.05},
        {"H weak axis",
         [](Point_List& p) { Build_Quarter_Turned_H_Outline(p, 13.61 / 2, 14.585 / 2, 0.505, 0.505 / 2); },
         21.09, 261.3, 0.05},
        {"rectangle 12 x 24", [](Point_List& p) { Build_Rectangle_Outline(p, 12.0, 24.0); }, 288.0,
         12.0 * 24.0 * 24.0 * 24.0 / 12.0, 1e-9},
    };
    for (const Case& c : cases) {
        Point_List outline;
        c.build(outline);
        double exact_area = 0.0;
        double exact_ix = 0.0;
        Exact_Properties(outline, exact_area, exact_ix);
        EXPECT_NEAR(Polygon_Area(outline), exact_area, 1e-9 * exact_area) << c.shape;
        EXPECT_NEAR(exact_area, c.area, 0.005) << c.shape;
        EXPECT_NEAR(exact_ix, c.ix, c.ix_rounding) << c.shape;

        double y_min = 0.0;
        double y_max = 0.0;
        Polygon_Y_Range(outline, y_min, y_max);
        Make_Stack(y_max, y_max - y_min);
        Slice_Array area;
        for (int k = 1; k <= Max_Slices; ++k)
            area(k) = Polygon_Area_Between(outline, Slice_Model.SliceY(k + 1), Slice_Model.SliceY(k));
        EXPECT_NEAR(Sum(area), exact_area, 1e-9 * exact_area) << c.shape;
        EXPECT_NEAR(Second_Moment(area), exact_ix, 0.001 * exact_ix) << c.shape;
    }
}

TEST(PolygonGeometry, AreaBelowALevelClipsThePolygon) {
    Point_List square;
    Build_Rectangle_Outline(square, 2.0, 2.0);               // y from -1 to 1
    EXPECT_EQ(Polygon_Area_Below(square, -1.5), 0.0);         // wholly above the level
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(square, 1.0), 4.0);   // wholly at or below
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(square, 0.25), 2.5);
    EXPECT_DOUBLE_EQ(Polygon_Area_Between(square, -0.5, 0.25), 1.5);

    // A level through a vertex of the octagon: the vertex is inside, the duplicate crossing point is merged and
    // the area below is that of the trapezium under it.
    Point_List octagon;
    Build_Octagon_Outline(octagon, 18.0, 8.0);
    EXPECT_NEAR(Polygon_Area_Below(octagon, -8.0), (16.0 + 18.0) / 2.0 * 1.0, 1e-12);

    // The same square clockwise gives negative areas.
    Point_List clockwise;
    clockwise.Count = square.Count;
    for (int k = 1; k <= square.Count; ++k) {
        clockwise.X(k) = square.X(square.Count + 1 - k);
        clockwise.Y(k) = square.Y(square.Count + 1 - k);
    }
    EXPECT_DOUBLE_EQ(Polygon_Area(clockwise), -4.0);
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(clockwise, 0.25), -2.5);
    square.Count = 2;
    EXPECT_EQ(Polygon_Area(square), 0.0);
}

// The largest outline, a regular 100-gon, is clipped through its middle into 102 vertices and keeps half its
// area; an outline of 101 vertices is refused: it is not rotated into the tables and has no area.
TEST(PolygonGeometry, OutlineOfMoreThan100VerticesIsRefused) {
    Point_List polygon;
    for (int k = 1; k <= 101; ++k) {
        const double angle = 2.0 * Pi_Value * (k - 0.5) / 100.0;
        polygon.X(k) = 10.0 * std::cos(angle);
        polygon.Y(k) = 10.0 * std::sin(angle);
    }
    polygon.Count = 100;
    const double area = Polygon_Area(polygon);
    EXPECT_NEAR(area, 0.5 * 100 * 100.0 * std::sin(2.0 * Pi_Value / 100.0), 1e-9);
    EXPECT_NEAR(Polygon_Area_Below(polygon, 0.0), area / 2.0, 1e-9);
    Table2<double, 2, 2> rotation;
    Set_Rotation(rotation, 0.0);
    Point_List target;
    EXPECT_TRUE(Rotate_Polygon(polygon, target, rotation));
    EXPECT_EQ(target.Count, 100);
    EXPECT_EQ(target.Y(100), polygon.Y(100));

    polygon.Count = 101;
    EXPECT_TRUE(Outline_Fits(100));
    EXPECT_FALSE(Outline_Fits(101));
    EXPECT_EQ(Polygon_Area_Below(polygon, 20.0), 0.0);
    EXPECT_FALSE(Rotate_Polygon(polygon, target, rotation));
    EXPECT_EQ(target.Count, 0);
    EXPECT_EQ(target.X(1), 0.0);
}

TEST(PolygonGeometry, RotationTurnsPointsCounterClockwiseAndClearsTheRest) {
    Point_List source;
    source.Count = 2;
    source.X(1) = 1.0;
    source.Y(1) = 0.0;
    source.X(2) = 0.0;
    source.Y(2) = 2.0;
    source.X(3) = 7.0;  // beyond the count
    Point_List target;
    target.X(3) = 9.0;
    Table2<double, 2, 2> rotation;
    Set_Rotation(rotation, 0.0);
    ASSERT_TRUE(Rotate_Polygon(source, target, rotation));
    EXPECT_EQ(target.X(1), 1.0);
    EXPECT_EQ(target.Y(2), 2.0);
    EXPECT_EQ(target.X(3), 0.0);

    Set_Rotation(rotation, Pi_Value / 2.0);
    ASSERT_TRUE(Rotate_Polygon(source, target, rotation));
    EXPECT_NEAR(target.X(1), 0.0, 1e-15);
    EXPECT_NEAR(target.Y(1), 1.0, 1e-15);
    EXPECT_NEAR(target.X(2), -2.0, 1e-15);
    EXPECT_NEAR(target.Y(2), 0.0, 1e-15);

    double y_min = 0.0;
    double y_max = 0.0;
    Polygon_Y_Range(source, y_min, y_max);
    EXPECT_EQ(y_max, 2.0);
    source.Count = 1;
    Polygon_Y_Range(source, y_min, y_max);
    EXPECT_EQ(y_min, 0.0);
    EXPECT_EQ(y_max, 0.0);
}

TEST(PolygonGeometry, SafeArccosClampsItsArgument) {
    struct Case {
        double a, expected;
    };
    for (const Case& c : {Case{1.0000001, 0.0}, Case{-1.0000001, Pi_Value}, Case{1e-13, Pi_Value / 2.0},
                          Case{0.5, Pi_Value / 3.0}, Case{-0.5, 2.0 * Pi_Value / 3.0}})
        EXPECT_NEAR(Safe_Arccos(c.a), c.expected, 1e-15) << c.a;
}

// Caps of a circle of diameter 24: depth 6 gives r^2 acos((r - h)/r) - (r - h) sqrt(2 r h - h^2) = 88.44, the half
// circle 226.19; no depth or a negative one nothing, the diameter or more the whole circle.
TEST(PolygonGeometry, CircularSegmentAreaMatchesTheClosedForm) {
    struct Case {
        double d, h, expected;
    };
    const double circle = Pi_Value * 24.0 * 24.0 / 4.0;
    for (const Case& c : {Case{24.0, 6.0, 88.4426}, Case{24.0, 12.0, 226.1947}, Case{24.0, 0.0, 0.0},
                          Case{24.0, -1.0, 0.0}, Case{24.0, 24.0, circle}, Case{24.0, 30.0, circle},
                          Case{0.0, 1.0, 0.0}})
        EXPECT_NEAR(Circular_Segment_Area(c.d, c.h), c.expected, 1e-4) << c.d << " " << c.h;
}

// A boundary belongs to the slice below it; a level above the top belongs to slice 1 (a bar reaching above
// the section keeps its area) and one at or below the bottom to slice 100.
TEST(PolygonGeometry, LevelFindsItsSlice) {
    Make_Stack(50.0, 100.0);  // boundaries 50, 49, ..., -50
    struct Case {
        double y;
        int slice;
    };
    for (const Case& c : {Case{50.0, 1}, Case{49.5, 1}, Case{49.0, 2}, Case{0.0, 51}, Case{-49.5, 100},
                          Case{-50.0, 100}, Case{-60.0, 100}, Case{50.001, 1}, Case{80.0, 1}})
        EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << c.y;
}

}  // namespace
