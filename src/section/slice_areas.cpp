#include "section/slice_areas.h"

#include <cmath>

#include "base/pi_value.h"
#include "section/polygon_geometry.h"

namespace {

// Spreads a circle over the slices it spans, added with the given sign: its top at y_top, its extent downwards
// (which fixes the slices spanned), the diameter whose cap areas divide it and its area. A circle inside one
// slice puts its whole area there; the last slice takes the rest of the area exactly.
void Spread_Circle(Slice_Array& target, double y_top, double extent, double diameter, double area, double sign) {
    const int top_slice = fn_FindSliceY(y_top);
    const int bottom_slice = fn_FindSliceY(y_top - extent);
    if (bottom_slice <= top_slice) {
        target(top_slice) += sign * area;
        return;
    }
    double above_previous = 0.0;
    for (int k = top_slice; k <= bottom_slice; ++k) {
        // Area of the circle above the bottom of slice k.
        const double above = k < bottom_slice
                                 ? Circular_Segment_Area(diameter, y_top - Slice_Model.SliceY(k + 1))
                                 : area;
        target(k) += sign * (above - above_previous);
        above_previous = above;
    }
}

void Remove_From_Concrete(const Slice_Array& material) {
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        Slice_Model.Concrete_Slice_Area(k) -= material(k);
}

}  // namespace

void Compute_Slice_Centers() {
    const int n = Slice_Model.Number_Of_Slices;
    const double step = Slice_Model.Slice_Depth / n;
    Slice_Model.Slice_Y(1) = step / 2.0;
    for (int k = 2; k <= n; ++k) Slice_Model.Slice_Y(k) = Slice_Model.Slice_Y(k - 1) + step;
}

void Compute_Concrete_Slice_Areas() {
    const double d = Slice_Model.Slice_Depth;
    const double t = Slice_Model.Slice_Thickness;
    double above_previous = 0.0;
    for (int i = 1; i <= Slice_Model.Number_Of_Slices; ++i) {
        const double above = Circular_Segment_Area(d, i * t);
        Slice_Model.Concrete_Slice_Area(i) = above - above_previous;
        above_previous = above;
    }
}

void Compute_Strip_Slice_Areas() {
    const int n = Slice_Model.Number_Of_Slices;
    const double strip = Slice_Model.Slice_Depth * Slice_Model.Slice_Width / n;
    for (int k = 1; k <= n; ++k) Slice_Model.Concrete_Slice_Area(k) = strip;
}

void Compute_Outline_Slice_Areas() {
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        Slice_Model.Concrete_Slice_Area(k) =
            Polygon_Area_Between(Slice_Model.Rotated_Section_Polygon, Slice_Model.SliceY(k + 1), Slice_Model.SliceY(k));
}

void Compute_Rebar_Slice_Areas(int num_bars, const Bar_Position_Column& areas) {
    Slice_Model.Rebar_Slice_Area.Fill(0.0);
    if (num_bars < 0) return;
    for (int i = 1; i <= num_bars; ++i) {
        // The circle of the bar's own area, centred on the bar's centre: a strand whose nominal diameter exceeds
        // that circle would otherwise sit off its centre and carry a moment the section does not have.
        const double area = areas(i);
        const double equivalent_diameter = std::sqrt(4.0 * area / Pi_Value);
        Spread_Circle(Slice_Model.Rebar_Slice_Area, Slice_Model.Rotated_Bar_Y(i) + equivalent_diameter / 2.0,
                      equivalent_diameter, equivalent_diameter, area, 1.0);
    }
    Remove_From_Concrete(Slice_Model.Rebar_Slice_Area);
}

void Compute_Casing_Slice_Areas(double wall_thickness, bool concrete_section) {
    Slice_Model.Casing_Slice_Area.Fill(0.0);
    if (wall_thickness <= 0.0) return;  // no casing
    const double d = Slice_Model.Slice_Depth;
    Spread_Circle(Slice_Model.Casing_Slice_Area, d / 2.0, d, d, Circle_Area(d), 1.0);
    const double inner = d - 2.0 * wall_thickness;
    Spread_Circle(Slice_Model.Casing_Slice_Area, d / 2.0 - wall_thickness, inner, inner, Circle_Area(inner), -1.0);
    if (concrete_section) Remove_From_Concrete(Slice_Model.Casing_Slice_Area);
}

void Compute_Core_Slice_Areas(int j, double diameter, double wall, bool filled_with_concrete,
                              bool core_concrete_has_law) {
    Slice_Model.Core_Slice_Area.Fill(0.0);
    Slice_Model.Inner_Concrete_Slice_Area.Fill(0.0);
    const double y_top = Slice_Model.Rotated_Core_Y(j) + diameter / 2.0;
    Slice_Model.Core_Slice_Range = {fn_FindSliceY(y_top), fn_FindSliceY(y_top - diameter)};
    Spread_Circle(Slice_Model.Core_Slice_Area, y_top, diameter, diameter, Circle_Area(diameter), 1.0);
    Remove_From_Concrete(Slice_Model.Core_Slice_Area);
    // A solid core, or the void of a hollow pile: the whole circle is core material.
    if (wall <= 0.0 && !filled_with_concrete) return;
    const double inner = diameter - 2.0 * wall;
    Spread_Circle(Slice_Model.Inner_Concrete_Slice_Area, y_top - wall, inner, inner, Circle_Area(inner), 1.0);
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        Slice_Model.Core_Slice_Area(k) -= Slice_Model.Inner_Concrete_Slice_Area(k);
    if (!(filled_with_concrete && core_concrete_has_law)) Slice_Model.Inner_Concrete_Slice_Area.Fill(0.0);
}

void Compute_HP_Slice_Areas() {
    Slice_Model.HPSliceArea.Fill(0.0);
    const Point_List& h = Slice_Model.Rotated_HPile_Polygon;
    double lowest = 0.0;
    double highest = 0.0;
    Polygon_Y_Range(h, lowest, highest);
    Slice_Model.HPile_Slice_Range = {fn_FindSliceY(highest), fn_FindSliceY(lowest)};
    for (int k = Slice_Model.HPile_Slice_Range.First; k <= Slice_Model.HPile_Slice_Range.Last; ++k)
        Slice_Model.HPSliceArea(k) = Polygon_Area_Between(h, Slice_Model.SliceY(k + 1), Slice_Model.SliceY(k));
    Remove_From_Concrete(Slice_Model.HPSliceArea);
}

void Compute_Confined_Rectangle_Slice_Areas(double cover) {
    const double b = Slice_Model.Slice_Width;
    const double core_top = Slice_Model.Slice_Y_Max - cover;
    const double core_bottom = Slice_Model.Slice_Y_Min + cover;
    // A cover of half the width or depth or more leaves no confined core.
    const bool has_core = b - 2.0 * cover > 0.0 && core_top > core_bottom;
    const double core_width = has_core ? b - 2.0 * cover : 0.0;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        const double u = Slice_Model.SliceY(k);
        const double l = Slice_Model.SliceY(k + 1);
        double confined = 0.0;
        if (u > core_top && l >= core_top) confined = 0.0;
        else if (u > core_top) confined = (core_top - l) * core_width;
        else if (l >= core_bottom) confined = (u - l) * core_width;
        else if (u <= core_bottom) confined = 0.0;
        else confined = (u - core_bottom) * core_width;
        Slice_Model.Confined_Slice_Area(k) = confined;
        Slice_Model.Unconfined_Slice_Area(k) = b * (u - l) - confined;
        Slice_Model.Concrete_Slice_Area(k) = b * (u - l);
    }
}

void Compute_Confined_Circle_Slice_Areas(double cover) {
    Compute_Concrete_Slice_Areas();
    const double d = Slice_Model.Slice_Depth;
    const double t = Slice_Model.Slice_Thickness;
    const double r = d / 2.0 - cover;
    // The confined area above each slice bottom; carried unchanged below the core, so that the slice holding the
    // core's lower edge counts its part of the core as cover concrete.
    double above = 0.0;
    double above_previous = 0.0;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        const double l = Slice_Model.SliceY(k + 1);
        if (l > r) above = 0.0;
        else if (l >= -r) above = Circular_Segment_Area(d - 2.0 * cover, k * t - cover);
        Slice_Model.Confined_Slice_Area(k) = above - above_previous;
        above_previous = above;
    }
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        Slice_Model.Unconfined_Slice_Area(k) = Slice_Model.Concrete_Slice_Area(k) - Slice_Model.Confined_Slice_Area(k);
        Slice_Model.Concrete_Slice_Area(k) = Slice_Model.Confined_Slice_Area(k);
    }
}
