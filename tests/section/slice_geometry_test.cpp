// Every model kind is sliced from the working section: the stack spans the section across the bending axis and
// the slice areas of each material add up to its closed-form area.

#include "section/slice_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/pi_value.h"
#include "section/polygon_geometry.h"
#include "section/section_test_support.h"
#include "state/active_section.h"
#include "state/run_control.h"
#include "state/section_model_kind.h"
#include "support/test_support.h"

namespace {

using section_test::Sum;

double Circle(double d) { return Pi_Value * d * d / 4.0; }

// n bars of the given area and diameter on a circle of radius r about the section centre.
void Bars_On_Circle(int n, double area, double diameter, double r) {
    Active_Section.NumBars = n;
    for (int i = 1; i <= n; ++i) {
        const double angle = 2.0 * Pi_Value * (i - 1) / n;
        Active_Section.Active_Bar_X(i) = r * std::cos(angle);
        Active_Section.Active_Bar_Y(i) = r * std::sin(angle);
        Active_Section.Active_Bar_Areas(i) = area;
        Active_Section.Active_Bar_Diameters(i) = diameter;
    }
}

// A working section of the given kind, depth and width, concrete without bars unless the case adds them.
void Working_Section(int kind, double depth, double width) {
    Active_Section = Active_Section_Record{};
    Section_Model_Kind = kind;
    Active_Section.Active_Depth(1) = depth;
    Active_Section.Active_Width(1) = width;
    Active_Section.Section_Material_Code = Section_Material_Concrete;
}

void H_Shape(double d, double b, double t) {
    Active_Section.Active_Flange_Thickness = t;
    Active_Section.Active_Web_Thickness = t;
    Active_Section.Active_Core_Depth(1) = d;
    Active_Section.Active_Core_Flange_Width(1) = b;
}

// Published H: d = 13.61 in, bf = 14.585 in, tf = tw = 0.505 in, A = 21.09 in^2.
constexpr double H_Area = 2.0 * 14.585 * 0.505 + 0.505 * (13.61 - 2.0 * 0.505);
constexpr double Skip = -1.0;

TEST(SliceGeometry, EveryKindSlicesItsMaterials) {
    struct Expected {
        double depth, top, concrete, rebar, casing, core, inner, h, confined, unconfined;
    };
    struct Case {
        const char* section;
        std::function<void()> set_up;
        Expected expected;
    };
    const double octagon = 268.4078;
    const double pipe_24 = Circle(24.0) - Circle(23.0);
    const double casing_36 = Circle(36.0) - Circle(35.0);
    const Case cases[] = {
        {"rectangular pile 12 x 24 with 4 bars",
         [] {
             Working_Section(Model_Kind_Square_Pile, 24.0, 12.0);
             Bars_On_Circle(4, 0.79, 1.0, 9.0);
         },
         {24.0, 12.0, 288.0 - 3.16, 3.16, Skip, Skip, Skip, Skip, Skip, Skip}},
        {"square pile 14 x 14 with a void of 6",
         [] {
             Working_Section(Model_Kind_Square_Pile_With_Core, 14.0, 14.0);
             Active_Section.Core_List.Count = 1;
             Active_Section.Active_Core_Diameter(1) = 6.0;
         },
         {14.0, 7.0, 196.0 - Circle(6.0), 0.0, Skip, Circle(6.0), 0.0, Skip, Skip, Skip}},
        {"drilled shaft 36 with 12 bars",
         [] {
             Working_Section(Model_Kind_Drilled_Shaft, 36.0, 0.0);
             Bars_On_Circle(12, 1.0, 1.128, 15.0);
         },
         {36.0, 18.0, Circle(36.0) - 12.0, 12.0, Skip, Skip, Skip, Skip, Skip, Skip}},
        {"round hollow pile 24 with a void of 10 and 8 strands",
         [] {
             Working_Section(Model_Kind_Shaft_With_Pipe_Insert, 24.0, 0.0);
             Bars_On_Circle(8, 0.153, 0.5, 9.0);
             Active_Section.Core_List.Count = 1;
             Active_Section.Active_Core_Diameter(1) = 10.0;
         },
         {24.0, 12.0, Circle(24.0) - Circle(10.0) - 8 * 0.153, 8 * 0.153, Skip, Circle(10.0), 0.0, Skip, Skip,
          Skip}},
        {"cased shaft 36, wall 0.5",
         [] {
             Working_Section(Model_Kind_Shaft_With_Casing, 36.0, 0.0);
             Active_Section.Active_Wall_Thickness = 0.5;
             Bars_On_Circle(12, 1.0, 1.128, 14.5);
         },
         {36.0, 18.0, Circle(36.0) - casing_36 - 12.0, 12.0, casing_36, Skip, Skip, Skip, Skip, Skip}},
        {"cased shaft with a filled pipe core 12, wall 0.5",
         [] {
             Working_Section(Model_Kind_Shaft_With_Casing_And_Core, 36.0, 0.0);
             Active_Section.Active_Wall_Thickness = 0.5;
             Active_Section.Core_List.Count = 1;
             Active_Section.Active_Core_Diameter(1) = 12.0;
             Active_Section.Active_Core_Wall = 0.5;
             Active_Section.b_FillCoreWithConcrete = true;
             Active_Section.Core_Concrete_Law = Concrete_Law_Concrete;
             Bars_On_Circle(12, 1.0, 1.128, 14.5);
         },
         {36.0, 18.0, Circle(36.0) - casing_36 - 12.0 - Circle(12.0), 12.0, casing_36,
          Circle(12.0) - Circle(11.0), Circle(11.0), Skip, Skip, Skip}},
        {"steel pipe 24, wall 0.5",
         [] {
             Working_Section(Model_Kind_Steel_Pipe, 24.0, 0.0);
             Active_Section.Section_Material_Code = Section_Material_Steel;
             Active_Section.Active_Wall_Thickness = 0.5;
         },
         {24.0, 12.0, Skip, Skip, pipe_24, Skip, Skip, Skip, Skip, Skip}},
        {"octagonal pile 18",
         [] {
             Working_Section(Model_Kind_Noncircular_Pile, 18.0, 18.0);
             Build_Octagon_Outline(Active_Section.Section_Polygon, 18.0, 0.2071 * 18.0);
         },
         {18.0, 9.0, octagon, 0.0, Skip, Skip, Skip, Skip, Skip, Skip}},
        {"hollow octagonal pile 18 with a void of 8",
         [] {
             Working_Section(Model_Kind_Composite_Pile, 18.0, 18.0);
             Build_Octagon_Outline(Active_Section.Section_Polygon, 18.0, 0.2071 * 18.0);
             Active_Section.Core_List.Count = 1;
             Active_Section.Active_Core_Diameter(1) = 8.0;
         },
         {18.0, 9.0, octagon - Circle(8.0), 0.0, Skip, Circle(8.0), 0.0, Skip, Skip, Skip}},
        {"confined rectangular pile 12 x 24, cover 1.5",
         [] {
             Working_Section(Model_Kind_Rectangular_Confined, 24.0, 12.0);
             Active_Section.Active_Cover = 1.5;
             Bars_On_Circle(4, 0.79, 1.0, 9.0);
         },
         {24.0, 12.0, 288.0 - 3.16, 3.16, Skip, Skip, Skip, Skip, 9.0 * 21.0, 288.0 - 189.0}},
        {"confined drilled shaft 36, cover 2",
         [] {
             Working_Section(Model_Kind_Drilled_Shaft_Confined, 36.0, 0.0);
             Active_Section.Active_Cover = 2.0;
             Bars_On_Circle(12, 1.0, 1.128, 15.0);
         },
         {36.0, 18.0, Circle(32.0) - Circular_Segment_Area(32.0, 0.16) - 12.0, 12.0, Skip, Skip, Skip, Skip,
          Circle(32.0) - Circular_Segment_Area(32.0, 0.16), Circle(36.0) - Circle(32.0) +
          Circular_Segment_Area(32.0, 0.16)}},
        {"cased shaft 36 with an H core about its strong axis",
         [] {
             Working_Section(Model_Kind_Casing_And_H_Strong_Core, 36.0, 0.0);
             Active_Section.Active_Wall_Thickness = 0.5;
             H_Shape(13.61, 14.585, 0.505);
         },
         {36.0, 18.0, Circle(36.0) - casing_36 - H_Area, 0.0, casing_36, Skip, Skip, H_Area, Skip, Skip}},
        {"cased shaft 36 with an H core about its weak axis",
         [] {
             Working_Section(Model_Kind_Casing_And_H_Weak_Core, 36.0, 0.0);
             Active_Section.Active_Wall_Thickness = 0.5;
             H_Shape(13.61, 14.585, 0.505);
         },
         {36.0, 18.0, Circle(36.0) - casing_36 - H_Area, 0.0, casing_36, Skip, Skip, H_Area, Skip, Skip}},
        {"steel H about its strong axis",
         [] {
             Working_Section(Model_Kind_Steel_H_Strong, 13.61, 14.585);
             Active_Section.Section_Material_Code = Section_Material_Steel;
             H_Shape(0.0, 0.0, 0.505);
         },
         {13.61, 6.805, Skip, Skip, Skip, Skip, Skip, H_Area, Skip, Skip}},
        {"steel H about its weak axis",
         [] {
             Working_Section(Model_Kind_Steel_H_Weak, 13.61, 14.585);
             Active_Section.Section_Material_Code = Section_Material_Steel;
             H_Shape(0.0, 0.0, 0.505);
         },
         {14.585, 7.2925, Skip, Skip, Skip, Skip, Skip, H_Area, Skip, Skip}},
    };
    for (const Case& c : cases) {
        c.set_up();
        ASSERT_TRUE(Prepare_Section_Slices(0.0)) << c.section;
        const Expected& e = c.expected;
        EXPECT_NEAR(Slice_Model.Slice_Depth, e.depth, 1e-12) << c.section;
        EXPECT_NEAR(Slice_Model.SliceY(1), e.top, 1e-12) << c.section;
        EXPECT_NEAR(Slice_Model.SliceY(Max_Slices + 1), e.top - e.depth, 1e-9) << c.section;
        EXPECT_NEAR(Slice_Model.Slice_Y(Max_Slices), e.depth * (1.0 - 0.005), 1e-9) << c.section;
        const struct {
            const char* material;
            double expected;
            const Slice_Array& areas;
        } materials[] = {
            {"concrete", e.concrete, Slice_Model.Concrete_Slice_Area},
            {"bars", e.rebar, Slice_Model.Rebar_Slice_Area},
            {"casing", e.casing, Slice_Model.Casing_Slice_Area},
            {"core", e.core, Slice_Model.Core_Slice_Area},
            {"core concrete", e.inner, Slice_Model.Inner_Concrete_Slice_Area},
            {"H shape", e.h, Slice_Model.HPSliceArea},
            {"confined concrete", e.confined, Slice_Model.Confined_Slice_Area},
            {"cover concrete", e.unconfined, Slice_Model.Unconfined_Slice_Area},
        };
        for (const auto& m : materials) {
            if (m.expected == Skip) continue;
            EXPECT_NEAR(Sum(m.areas), m.expected, 1e-3) << c.section << ": " << m.material;
        }
    }
}

// The strip kinds keep their rectangle as the section outline.
TEST(SliceGeometry, RectangularKindsKeepTheirRectangleAsOutline) {
    Working_Section(Model_Kind_Rectangular_Confined, 24.0, 12.0);
    Active_Section.Active_Cover = 1.5;
    ASSERT_TRUE(Prepare_Section_Slices(0.0));
    EXPECT_EQ(Active_Section.Section_Polygon.Count, 4);
    EXPECT_DOUBLE_EQ(Polygon_Area(Active_Section.Section_Polygon), 288.0);
    EXPECT_DOUBLE_EQ(Polygon_Area(Slice_Model.Rotated_HPile_Polygon), 9.0 * 21.0);  // the confined core
    EXPECT_DOUBLE_EQ(Slice_Model.Slice_Y_Min, -12.0);
    EXPECT_DOUBLE_EQ(Slice_Model.Slice_Y_Max, 12.0);
}

// An outline beyond the tables, or more bars than they hold, ends the run with an internal error instead of a
// section sliced wrongly; the bar count is also reported in the line of the slicing.
TEST(SliceGeometry, SectionBeyondTheTablesIsRefused) {
    test_support::Captured_Output output;
    Working_Section(Model_Kind_Noncircular_Pile, 18.0, 18.0);
    Build_Octagon_Outline(Active_Section.Section_Polygon, 18.0, 0.2071 * 18.0);
    Active_Section.Section_Polygon.Count = Max_Outline_Vertices + 1;
    Run_Control.Error_Number = 0;
    EXPECT_FALSE(Prepare_Section_Slices(0.0));
    EXPECT_EQ(Run_Control.Error_Number, Internal_Error_Number);

    Working_Section(Model_Kind_Drilled_Shaft, 36.0, 0.0);
    Active_Section.NumBars = Max_Bars + 1;
    Run_Control.Error_Number = 0;
    EXPECT_FALSE(Prepare_Section_Slices(0.0));
    EXPECT_EQ(Run_Control.Error_Number, Internal_Error_Number);
    output.Close();
    const std::string report = output.Report();
    EXPECT_TRUE(test_support::Contains(report, "Problem:  The outline of the section has 101 vertices; at most 100"));
    EXPECT_TRUE(test_support::Contains(
        report, "\n  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)\n"));
}

}  // namespace
