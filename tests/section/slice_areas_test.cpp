// The slices of every shape add up to its closed-form area, and the components leave the concrete.

#include "section/slice_areas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/pi_value.h"
#include "section/polygon_geometry.h"
#include "section/section_test_support.h"

namespace {

using section_test::Make_Stack;
using section_test::Moment;
using section_test::Second_Moment;
using section_test::Sum;

double Circle(double d) { return Pi_Value * d * d / 4.0; }

TEST(SliceAreas, CircleSlicesAddUpToTheCircle) {
    Make_Stack(18.0, 36.0);
    Compute_Concrete_Slice_Areas();
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(36.0), 1e-9);
    double upper_half = 0.0;
    for (int k = 1; k <= 50; ++k) upper_half += Slice_Model.Concrete_Slice_Area(k);
    EXPECT_NEAR(upper_half, Circle(36.0) / 2.0, 1e-9);
    // I = pi D^4 / 64 within the slicing error.
    EXPECT_NEAR(Second_Moment(Slice_Model.Concrete_Slice_Area), Pi_Value * std::pow(36.0, 4) / 64.0,
                2e-4 * Pi_Value * std::pow(36.0, 4) / 64.0);
    for (int k = 1; k <= Max_Slices; ++k) EXPECT_NEAR(Slice_Model.Slice_Y(k), (k - 0.5) * 0.36, 1e-12);
}

// The pipe of D = 24 in, t = 0.5 in: A = pi/4 (D^2 - d^2) = 36.91 in^2, I = pi/64 (D^4 - d^4) = 2549.35 in^4.
// In a concrete section the ring leaves the concrete; a wall of zero leaves both untouched.
TEST(SliceAreas, CasingRingMatchesThePipeAndLeavesTheConcrete) {
    Make_Stack(12.0, 24.0);
    Compute_Casing_Slice_Areas(0.5, false);
    EXPECT_NEAR(Sum(Slice_Model.Casing_Slice_Area), 36.9137, 1e-4);
    EXPECT_NEAR(Second_Moment(Slice_Model.Casing_Slice_Area), 2549.35, 0.002 * 2549.35);

    Compute_Concrete_Slice_Areas();
    Compute_Casing_Slice_Areas(0.5, true);
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(23.0), 1e-9);

    Compute_Concrete_Slice_Areas();
    Compute_Casing_Slice_Areas(0.0, true);
    EXPECT_EQ(Sum(Slice_Model.Casing_Slice_Area), 0.0);
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(24.0), 1e-9);
}

// Bars keep their whole area wherever they lie: inside one slice, across several, partly above the top of the
// section (all of it in the top slices, none in the bottom one) or below its bottom.
TEST(SliceAreas, BarsKeepTheirAreaAndLeaveTheConcrete) {
    Make_Stack(18.0, 36.0);  // slices of 0.36 in
    Bar_Position_Column areas;
    struct Bar {
        double y, area;
    };
    const Bar bars[] = {
        {0.0, Pi_Value / 4.0},  // a round bar of 1 in across four slices at mid-depth
        {-5.5, 0.0314},         // inside slice 66 (from -5.40 to -5.76)
        {18.0, 0.79},           // centred on the top of the section
        {-18.2, 0.31},          // reaching below the bottom
    };
    for (int i = 1; i <= 4; ++i) {
        areas(i) = bars[i - 1].area;
        Slice_Model.Rotated_Bar_Y(i) = bars[i - 1].y;
    }
    Compute_Concrete_Slice_Areas();
    Compute_Rebar_Slice_Areas(4, areas);
    EXPECT_NEAR(Sum(Slice_Model.Rebar_Slice_Area), Pi_Value / 4.0 + 0.0314 + 0.79 + 0.31, 1e-12);
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(66), 0.0314, 1e-15);
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(1) + Slice_Model.Rebar_Slice_Area(2), 0.79, 1e-12);
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(100), 0.31, 1e-12);
    // The round bar at mid-depth spreads symmetrically over slices 49 to 52.
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(50), Slice_Model.Rebar_Slice_Area(51), 1e-12);
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(36.0) - (Pi_Value / 4.0 + 0.0314 + 0.79 + 0.31), 1e-9);

    Compute_Concrete_Slice_Areas();
    Compute_Rebar_Slice_Areas(0, areas);
    EXPECT_EQ(Sum(Slice_Model.Rebar_Slice_Area), 0.0);
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(36.0), 1e-9);
}

// A bar lies about its own centre: a strand of 0.153 sq. in. (nominal diameter 0.5 in, its own area a circle
// of 0.441 in) at mid-depth of a 14 in stack fills the slices above and below mid-depth alike, so that its
// area has no moment about mid-depth; off mid-depth its area's moment is its area times its height, to the
// slice centres' rounding.
TEST(SliceAreas, BarAreaIsCentredOnTheBar) {
    Make_Stack(7.0, 14.0);  // slices of 0.14 in, boundaries symmetric about mid-depth
    Bar_Position_Column areas;
    areas(1) = 0.153;
    Slice_Model.Rotated_Bar_Y(1) = 0.0;
    Compute_Concrete_Slice_Areas();
    Compute_Rebar_Slice_Areas(1, areas);
    EXPECT_NEAR(Sum(Slice_Model.Rebar_Slice_Area), 0.153, 1e-15);
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(50), Slice_Model.Rebar_Slice_Area(51), 1e-15);
    EXPECT_NEAR(Slice_Model.Rebar_Slice_Area(49), Slice_Model.Rebar_Slice_Area(52), 1e-15);
    EXPECT_EQ(Slice_Model.Rebar_Slice_Area(48), 0.0);  // the circle of 0.441 in spans four slices, not six
    Slice_Array unit;
    unit.Fill(1.0);
    EXPECT_NEAR(Moment(unit, Slice_Model.Rebar_Slice_Area), 0.0, 1e-15);
    for (const double y : {4.75, -4.75, 2.0}) {
        Slice_Model.Rotated_Bar_Y(1) = y;
        Compute_Rebar_Slice_Areas(1, areas);
        EXPECT_NEAR(Moment(unit, Slice_Model.Rebar_Slice_Area), 0.153 * y, 0.002 * 0.153 * std::abs(y)) << y;
    }
}

// A core of outer diameter 12 in: the whole circle leaves the concrete; the steel ring, the inner concrete and
// the core's slice range by its wall, its filling and the law of its concrete.
TEST(SliceAreas, CoreTakesItsCircleFromTheConcrete) {
    struct Case {
        const char* core;
        double wall;
        bool filled, law;
        double core_area, inner_concrete;
    };
    const double ring = Circle(12.0) - Circle(11.0);
    const Case cases[] = {
        {"void of a hollow pile", 0.0, false, false, Circle(12.0), 0.0},
        {"unwalled core filled with concrete", 0.0, true, true, 0.0, Circle(12.0)},
        {"pipe core filled with concrete", 0.5, true, true, ring, Circle(11.0)},
        {"pipe core filled, its concrete without a law", 0.5, true, false, ring, 0.0},
        {"empty pipe core", 0.5, false, true, ring, 0.0},
    };
    for (const Case& c : cases) {
        Make_Stack(18.0, 36.0);
        Slice_Model.Rotated_Core_Y(1) = 2.0;
        Compute_Concrete_Slice_Areas();
        Compute_Core_Slice_Areas(1, 12.0, c.wall, c.filled, c.law);
        EXPECT_NEAR(Sum(Slice_Model.Core_Slice_Area), c.core_area, 1e-9) << c.core;
        EXPECT_NEAR(Sum(Slice_Model.Inner_Concrete_Slice_Area), c.inner_concrete, 1e-9) << c.core;
        EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), Circle(36.0) - Circle(12.0), 1e-9) << c.core;
        // From y = 8 (slice 28, 8.28 to 7.92) down to y = -4 (slice 62, -3.96 to -4.32).
        EXPECT_EQ(Slice_Model.Core_Slice_Range.First, 28) << c.core;
        EXPECT_EQ(Slice_Model.Core_Slice_Range.Last, 62) << c.core;
    }
}

TEST(SliceAreas, HShapeSlicesGiveItsAreaAndInertia) {
    // Strong axis: slices over the depth d = 13.61 in; weak axis: over the flange width 14.585 in.
    struct Case {
        const char* axis;
        bool quarter_turned;
        double extent, area, inertia;
    };
    for (const Case& c : {Case{"strong", false, 13.61, 21.09, 717.0}, Case{"weak", true, 14.585, 21.09, 261.3}}) {
        Make_Stack(c.extent / 2.0, c.extent);
        Slice_Model.Concrete_Slice_Area.Fill(0.0);
        if (c.quarter_turned)
            Build_Quarter_Turned_H_Outline(Slice_Model.Rotated_HPile_Polygon, 13.61 / 2, 14.585 / 2, 0.505, 0.2525);
        else
            Build_H_Outline(Slice_Model.Rotated_HPile_Polygon, 13.61 / 2, 14.585 / 2, 0.505, 0.2525);
        Compute_HP_Slice_Areas();
        EXPECT_NEAR(Sum(Slice_Model.HPSliceArea), c.area, 0.005) << c.axis;
        EXPECT_NEAR(Second_Moment(Slice_Model.HPSliceArea), c.inertia, 0.002 * c.inertia) << c.axis;
        EXPECT_EQ(Slice_Model.HPile_Slice_Range.First, 1) << c.axis;
        EXPECT_EQ(Slice_Model.HPile_Slice_Range.Last, 100) << c.axis;
        EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), -Sum(Slice_Model.HPSliceArea), 1e-12) << c.axis;
    }
}

TEST(SliceAreas, StripsAndOutlinesGiveTheSectionArea) {
    Make_Stack(12.0, 24.0);
    Slice_Model.Slice_Width = 12.0;
    Compute_Strip_Slice_Areas();
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), 288.0, 1e-9);
    EXPECT_NEAR(Second_Moment(Slice_Model.Concrete_Slice_Area), 12.0 * std::pow(24.0, 3) / 12.0, 2e-4 * 13824.0);

    Make_Stack(9.0, 18.0);
    Build_Octagon_Outline(Slice_Model.Rotated_Section_Polygon, 18.0, 0.2071 * 18.0);
    Compute_Outline_Slice_Areas();
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), 268.41, 0.005);
}

// The confined core of a 12 x 24 in rectangle with 1.5 in cover is 9 x 21 in; the slices that straddle its
// edges (the cover is 6.25 slices deep) get only their part, and cover plus core is the gross area.
TEST(SliceAreas, ConfinedRectangleSplitsCoreAndCover) {
    Make_Stack(12.0, 24.0);
    Slice_Model.Slice_Width = 12.0;
    Slice_Model.Slice_Y_Min = -12.0;
    Slice_Model.Slice_Y_Max = 12.0;
    Compute_Confined_Rectangle_Slice_Areas(1.5);
    EXPECT_NEAR(Sum(Slice_Model.Confined_Slice_Area), 9.0 * 21.0, 1e-9);
    EXPECT_NEAR(Sum(Slice_Model.Unconfined_Slice_Area), 288.0 - 189.0, 1e-9);
    EXPECT_NEAR(Sum(Slice_Model.Concrete_Slice_Area), 288.0, 1e-9);
    // The core's edges at y = 10.5 and -10.5 lie a quarter into slice 7 (10.56 to 10.32) and three quarters into
    // slice 94 (-10.32 to -10.56).
    EXPECT_NEAR(Slice_Model.Confined_Slice_Area(7), 0.75 * 0.24 * 9.0, 1e-12);
    EXPECT_NEAR(Slice_Model.Confined_Slice_Area(94), 0.75 * 0.24 * 9.0, 1e-12);
    for (int k = 1; k <= Max_Slices; ++k) EXPECT_LE(Slice_Model.Confined_Slice_Area(k), 12.0 * 0.24 + 1e-12);
}

// A 36 in shaft with 2 in cover: confined and cover concrete make up the circle; the slice holding the core's
// lower edge (slice 95, from -15.84 to -16.20 in) counts that cap of the core, the segment of depth 0.16 in, as
// cover.
TEST(SliceAreas, ConfinedCircleSplitsCoreAndCover) {
    Make_Stack(18.0, 36.0);
    Compute_Confined_Circle_Slice_Areas(2.0);
    EXPECT_NEAR(Sum(Slice_Model.Confined_Slice_Area) + Sum(Slice_Model.Unconfined_Slice_Area), Circle(36.0), 1e-9);
    EXPECT_NEAR(Sum(Slice_Model.Confined_Slice_Area), Circle(32.0) - Circular_Segment_Area(32.0, 0.16), 1e-9);
    EXPECT_EQ(Slice_Model.Confined_Slice_Area(95), 0.0);
    for (int k = 1; k <= Max_Slices; ++k)
        EXPECT_EQ(Slice_Model.Concrete_Slice_Area(k), Slice_Model.Confined_Slice_Area(k));
}

}  // namespace
