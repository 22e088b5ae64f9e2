#include "section/slice_geometry.h"

#include <cmath>
#include <string>

#include "output/messages.h"
#include "output/run_files.h"
#include "section/polygon_geometry.h"
#include "section/slice_areas.h"
#include "state/active_section.h"
#include "state/section_model_kind.h"
#include "state/slice_model.h"

namespace {

// Where the slice stack of a kind begins and how thick its slices are.
struct Stack_Extent {
    double top = 0.0;
    double thickness = 0.0;
};

void Rotate_Bars() {
    Rotate_Points(Active_Section.Active_Bar_X, Active_Section.Active_Bar_Y, Slice_Model.Rotated_Bar_X,
                  Slice_Model.Rotated_Bar_Y, Active_Section.NumBars, Slice_Model.Slice_Rotation);
}

void Rotate_Cores(int count) {
    Rotate_Points(Active_Section.Core_List.X, Active_Section.Core_List.Y, Slice_Model.Rotated_Core_X,
                  Slice_Model.Rotated_Core_Y, count, Slice_Model.Slice_Rotation);
}

// Slice_Y_Min and Slice_Y_Max from a rotated outline, and the depth of the stack between them.
void Take_Y_Range(const Point_List& outline) {
    Polygon_Y_Range(outline, Slice_Model.Slice_Y_Min, Slice_Model.Slice_Y_Max);
    Slice_Model.Slice_Depth = Slice_Model.Slice_Y_Max - Slice_Model.Slice_Y_Min;
}

// The stack of an outline kind: from its highest point down over its whole extent.
Stack_Extent Outline_Stack() {
    return {Slice_Model.Slice_Y_Max, std::abs(Slice_Model.Slice_Depth) / Slice_Model.Number_Of_Slices};
}

// The stack of a kind centred on the section centre, of the given extent.
Stack_Extent Centred_Stack(double extent) { return {extent / 2.0, extent / Slice_Model.Number_Of_Slices}; }

// The readers and dimension blocks never build a section beyond the tables of the slicing: one that reaches
// them is a defect of this program, recorded as the internal error.
bool Rotate_Section_Outline() {
    const Point_List& outline = Active_Section.Section_Polygon;
    if (Rotate_Polygon(outline, Slice_Model.Rotated_Section_Polygon, Slice_Model.Slice_Rotation)) return true;
    Record_Internal_Failure("The outline of the section has " + std::to_string(outline.Count) + " vertices; at most " +
                            std::to_string(Max_Outline_Vertices) + " can be sliced.");
    return false;
}

// The rectangle of the strip kinds as the section outline, rotated, with the bars, and the stack over its extent.
Stack_Extent Rectangle_Stack() {
    Build_Rectangle_Outline(Active_Section.Section_Polygon, Slice_Model.Slice_Width, Slice_Model.Slice_Depth);
    Rotate_Polygon(Active_Section.Section_Polygon, Slice_Model.Rotated_Section_Polygon, Slice_Model.Slice_Rotation);
    Rotate_Bars();
    Take_Y_Range(Slice_Model.Rotated_Section_Polygon);
    return Outline_Stack();
}

// The H outline of a shape of depth `depth` and flange width `width`, rotated into Rotated_HPile_Polygon.
void Rotate_H_Outline(double depth, double width, bool quarter_turned) {
    Point_List outline;
    const double tf = Active_Section.Active_Flange_Thickness;
    const double w = Active_Section.Active_Web_Thickness / 2.0;
    if (quarter_turned) Build_Quarter_Turned_H_Outline(outline, depth / 2.0, width / 2.0, tf, w);
    else Build_H_Outline(outline, depth / 2.0, width / 2.0, tf, w);
    Rotate_Polygon(outline, Slice_Model.Rotated_HPile_Polygon, Slice_Model.Slice_Rotation);
}

// Sets the outline, positions and extent of the current kind; false when the section is refused.
bool Set_Outline_And_Positions(Stack_Extent& stack) {
    const double d0 = Active_Section.Active_Depth(1);
    const double b0 = Active_Section.Active_Width(1);
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
            stack = Rectangle_Stack();
            return true;
        case Model_Kind_Square_Pile_With_Core:
            stack = Rectangle_Stack();
            Rotate_Cores(1);
            return true;
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Drilled_Shaft_Confined:
        case Model_Kind_Shaft_With_Casing:
            Rotate_Bars();
            stack = Centred_Stack(d0);
            return true;
        case Model_Kind_Shaft_With_Pipe_Insert:
        case Model_Kind_Shaft_With_Casing_And_Core:
            Rotate_Bars();
            Rotate_Cores(1);
            stack = Centred_Stack(d0);
            return true;
        case Model_Kind_Steel_Pipe:
            stack = Centred_Stack(d0);
            return true;
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile:
            if (!Rotate_Section_Outline()) return false;
            Rotate_Bars();
            Take_Y_Range(Slice_Model.Rotated_Section_Polygon);
            if (Section_Model_Kind == Model_Kind_Composite_Pile && Active_Section.Core_List.Count > 0)
                Rotate_Cores(Active_Section.Core_List.Count);
            stack = Outline_Stack();
            return true;
        case Model_Kind_Rectangular_Confined: {
            const double c = Active_Section.Active_Cover;
            Point_List core;
            Build_Rectangle_Outline(core, Slice_Model.Slice_Width - 2.0 * c, Slice_Model.Slice_Depth - 2.0 * c);
            Rotate_Polygon(core, Slice_Model.Rotated_HPile_Polygon, Slice_Model.Slice_Rotation);
            stack = Rectangle_Stack();
            return true;
        }
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            Rotate_H_Outline(Active_Section.Active_Core_Depth(1), Active_Section.Active_Core_Flange_Width(1),
                             Section_Model_Kind == Model_Kind_Casing_And_H_Weak_Core);
            Rotate_Bars();
            stack = Centred_Stack(d0);
            return true;
        case Model_Kind_Steel_H_Strong:
            Rotate_H_Outline(d0, b0, false);
            Take_Y_Range(Slice_Model.Rotated_HPile_Polygon);
            stack = Centred_Stack(d0);
            return true;
        case Model_Kind_Steel_H_Weak:
            Rotate_H_Outline(d0, b0, true);
            Take_Y_Range(Slice_Model.Rotated_HPile_Polygon);
            stack = Centred_Stack(b0);
            return true;
        default:
            // The H-insert kinds are assigned to no section type and have no slices.
            Record_Internal_Failure("Section model kind " + std::to_string(Section_Model_Kind) + " cannot be sliced.");
            return false;
    }
}

}  // namespace

void Set_Slice_Levels(double top, double thickness) {
    Slice_Model.Slice_Thickness = thickness;
    for (int j = 1; j <= Slice_Model.Number_Of_Slices + 1; ++j) Slice_Model.SliceY(j) = top - (j - 1) * thickness;
}

bool Prepare_Section_Slices(double angle) {
    const int kind = Section_Model_Kind;
    const double d0 = Active_Section.Active_Depth(1);
    const bool strips = kind == Model_Kind_Square_Pile || kind == Model_Kind_Square_Pile_With_Core ||
                        kind == Model_Kind_Rectangular_Confined;
    Slice_Model.Slice_Depth = d0;
    Slice_Model.Slice_Width = strips ? Active_Section.Active_Width(1) : d0;
    Set_Rotation(Slice_Model.Slice_Rotation, angle);
    if (Active_Section.NumBars > Max_Bars) {
        Report_File.Line("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                         std::to_string(Active_Section.NumBars) + " (more than " + std::to_string(Max_Bars) +
                         " bars)");
        Record_Internal_Failure("The section has " + std::to_string(Active_Section.NumBars) + " bars; at most " +
                                std::to_string(Max_Bars) + " can be sliced.");
        return false;
    }
    Stack_Extent stack;
    if (!Set_Outline_And_Positions(stack)) return false;
    Set_Slice_Levels(stack.top, stack.thickness);
    Compute_Slice_Areas();
    Compute_Slice_Centers();
    return true;
}

void Compute_Slice_Areas() {
    const Active_Section_Record& a = Active_Section;
    auto bars = [&] { Compute_Rebar_Slice_Areas(a.NumBars, a.Active_Bar_Areas); };
    auto casing = [&] {
        Compute_Casing_Slice_Areas(a.Active_Wall_Thickness, a.Section_Material_Code != Section_Material_Steel);
    };
    auto core = [&](int j) {
        Compute_Core_Slice_Areas(j, a.Active_Core_Diameter(j), a.Active_Core_Wall, a.b_FillCoreWithConcrete,
                                 a.Core_Concrete_Law != Concrete_Law_None);
    };
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
            Compute_Strip_Slice_Areas();
            bars();
            break;
        case Model_Kind_Square_Pile_With_Core:
            Compute_Strip_Slice_Areas();
            bars();
            core(1);
            break;
        case Model_Kind_Drilled_Shaft:
            Compute_Concrete_Slice_Areas();
            bars();
            break;
        case Model_Kind_Shaft_With_Pipe_Insert:
            Compute_Concrete_Slice_Areas();
            bars();
            core(1);
            break;
        case Model_Kind_Shaft_With_Casing:
            Compute_Concrete_Slice_Areas();
            casing();
            bars();
            break;
        case Model_Kind_Shaft_With_Casing_And_Core:
            Compute_Concrete_Slice_Areas();
            casing();
            bars();
            core(1);
            break;
        case Model_Kind_Steel_Pipe:
            casing();
            break;
        case Model_Kind_Noncircular_Pile:
            Compute_Outline_Slice_Areas();
            bars();
            break;
        case Model_Kind_Composite_Pile:
            Compute_Outline_Slice_Areas();
            bars();
            for (int j = 1; j <= a.Core_List.Count; ++j) core(j);
            break;
        case Model_Kind_Rectangular_Confined:
            Compute_Confined_Rectangle_Slice_Areas(a.Active_Cover);
            bars();
            break;
        case Model_Kind_Drilled_Shaft_Confined:
            Compute_Confined_Circle_Slice_Areas(a.Active_Cover);
            bars();
            break;
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            Compute_Concrete_Slice_Areas();
            casing();
            bars();
            Compute_HP_Slice_Areas();
            break;
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak:
            Compute_HP_Slice_Areas();
            break;
        default:
            break;
    }
}
