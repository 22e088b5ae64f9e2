#include "section/concrete_dimension_blocks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/pi_value.h"
#include "base/text.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "section/axial_capacities.h"
#include "section/bar_report.h"
#include "section/confined_concrete.h"
#include "section/section_report_lines.h"
#include "shapes/bar_layout.h"
#include "shapes/steel_shapes.h"
#include "state/active_section.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"

namespace {

constexpr double Cage_Offset_Limit = 1e-6;  // a smaller offset of the bar cage counts as none

double Circle_Inertia(double d) { return Pi_Value * d * d * d * d / 64.0; }
double Ring_Area(double d, double wall) { return Circle_Area(d) - Circle_Area(d - 2.0 * wall); }
double Ring_Inertia(double d, double wall) { return Circle_Inertia(d) - Circle_Inertia(d - 2.0 * wall); }

bool Is_Shaft(const Pile_Section& s) { return s.Section_Type != Section_Type_Rectangular_Concrete; }
bool Has_Casing(const Pile_Section& s) {
    return s.Section_Type == Section_Type_Cased_Shaft || s.Section_Type == Section_Type_Cased_Shaft_With_Core;
}

// The steel of a type-3 core: the area and moment of inertia reported, the area computed from the
// dimensions (which the concrete and all-steel areas use), and the core's gross area.
struct Core_Steel {
    double area = 0.0;
    double inertia = 0.0;
    double computed_area = 0.0;
    double gross_area = 0.0;
};

Core_Steel Core_Steel_Of(const Pile_Section& s) {
    Core_Steel c;
    if (s.Core_Flag) {
        const double dc = s.Core_Diameter, tc = s.Core_Wall_Thickness;
        c.computed_area = Ring_Area(dc, tc);
        c.inertia = Ring_Inertia(dc, tc);
        c.gross_area = Circle_Area(dc);
    } else {
        const bool weak = s.Core_Kind == Core_Kind_H_Weak_Axis || s.Core_Kind == Core_Kind_AISC_Weak_Axis;
        const double b = s.Section_Width, d = s.Section_Depth, tf = s.Flange_Thickness, tw = s.Web_Thickness;
        const double web = d - 2.0 * tf;
        c.computed_area = 2.0 * b * tf + tw * web;
        c.gross_area = c.computed_area;
        c.inertia = weak ? b * b * b * (2.0 * tf) / 12.0 + tw * tw * tw * web / 12.0
                         : b * d * d * d / 12.0 - (b - tw) * web * web * web / 12.0;
    }
    c.area = c.computed_area;
    if (Core_Takes_Tabulated_Properties(s)) {
        c.area = s.Core_Area;
        c.inertia = s.Core_Inertia;
    }
    return c;
}

void Fill_Core(const Pile_Section& s, const Core_Steel& core) {
    Active_Section_Record& a = Active_Section;
    a.b_FillCoreWithConcrete = s.b_FillCoreWithConcrete;
    a.Core_List.Count = 1;
    a.Core_List.X(1) = 0.0;
    a.Core_List.Y(1) = 0.0;
    a.Active_Core_Yield = s.Core_Yield_Stress / Section_Kilo_Factor();
    a.Active_Core_Modulus = s.Core_Modulus / Section_Kilo_Factor();
    if (s.Core_Flag) {
        a.Active_Core_Diameter(1) = s.Core_Diameter;
        a.Active_Core_Wall = s.Core_Wall_Thickness;
    } else {
        a.Active_Core_Flange_Width(1) = s.Section_Width;
        a.Active_Core_Depth(1) = s.Section_Depth;
        a.Active_Web_Thickness = s.Web_Thickness;
        a.Active_Flange_Thickness = s.Flange_Thickness;
    }
    a.Active_Steel_Area = core.area;
}

void Fill_Active_Section(const Pile_Section& s) {
    Active_Section_Record& a = Active_Section;
    const double factor = Section_Kilo_Factor();
    a.Active_Depth(1) = s.Section_Type == Section_Type_Rectangular_Concrete ? s.Section_Depth : s.Section_Diameter;
    if (s.Section_Type == Section_Type_Rectangular_Concrete) a.Active_Width(1) = s.Section_Width;
    a.Concrete_Law = Concrete_Law_Concrete;
    a.Core_Concrete_Law =
        s.Section_Type == Section_Type_Cased_Shaft_With_Core ? Concrete_Law_Concrete : Concrete_Law_None;
    a.Section_Material_Code = Section_Material_Concrete;
    a.Reinforcement_Law = Reinforcement_Law_Rebar;
    a.Active_Station_Count = 1;
    a.Active_Aggregate_Size = s.Max_Aggregate_Size;
    a.NumBars = std::clamp(s.NumBars, 0, static_cast<int32_t>(Max_Bars));
    a.Active_Bars_Per_Bundle = s.Bars_Per_Bundle;
    a.Active_Bundle_Count = s.Num_Bar_Bundles;
    a.Active_Uniform_Bar_Area = s.Bar_Area;
    a.Active_Cover = s.Cover_Thickness;
    a.Active_Rebar_Yield = s.Rebar_Yield_Stress / factor;
    a.Active_Rebar_Modulus = s.Rebar_Modulus / factor;
    a.Active_Concrete_Strength = s.Concrete_Strength / factor;
    a.Cage_Offset_Present = std::abs(s.Cage_Offset) > Cage_Offset_Limit;
    a.Active_Steel_Yield = Has_Casing(s) ? s.Steel_Yield_Stress / factor : 0.0;
    a.Active_Steel_Modulus = Has_Casing(s) ? s.Steel_Modulus / factor : 0.0;
    a.Active_Wall_Thickness = Has_Casing(s) ? s.Wall_Thickness : 0.0;
    a.Active_Steel_Area = 0.0;  // a core's steel, set with the core
}

bool Generated_Bars(const Pile_Section& s) {
    return s.Rebar_Circular_Layout ||
           (s.Section_Type == Section_Type_Rectangular_Concrete && s.Rebar_Rectangular_Layout);
}

// A shaft's circular cage lies on the circle of the concrete inside its casing, so it is laid out again from
// that circle; the cage offset then moves it along y.
bool Lay_Out_Shaft_Cage(Pile_Section& s) {
    const int per_bundle = s.Bars_Per_Bundle;
    // Without bars per bundle there are no bundles to place (the layout reports the count).
    const int bundles = per_bundle != 0 ? s.NumBars / per_bundle : 0;
    return Layout_Circular_Rebar(s.Bar_X, s.Bar_Y, Cage_Circle_Diameter(s), s.Cover_Thickness, s.Bar_Diameter,
                                 bundles, per_bundle);
}

// The bars of Active_Section; false when a shaft's cage does not fit.
bool Place_Bars(Pile_Section& s) {
    Active_Section_Record& a = Active_Section;
    const bool relaid = Is_Shaft(s) && s.Rebar_Circular_Layout;
    if (relaid && !Lay_Out_Shaft_Cage(s)) return false;
    const bool generated = Generated_Bars(s);
    for (int i = 1; i <= a.NumBars; ++i) {
        a.Active_Bar_Diameters(i) = generated && s.Section_Type != Section_Type_Rectangular_Concrete
                                        ? s.Bar_Diameter
                                        : s.Bar_Diameters(i);
        a.Active_Bar_Areas(i) = generated ? s.Bar_Area : s.Bar_Areas(i);
        a.Active_Bar_X(i) = s.Bar_X(i);
        a.Active_Bar_Y(i) = relaid ? s.Bar_Y(i) + s.Cage_Offset : s.Bar_Y(i);
    }
    return true;
}

double Distance(int p, int q) {
    const Active_Section_Record& a = Active_Section;
    return std::hypot(a.Active_Bar_X(p) - a.Active_Bar_X(q), a.Active_Bar_Y(p) - a.Active_Bar_Y(q));
}

// Edge-to-edge spacing of the bars of a circular cage, between neighbouring bundles.
double Edge_To_Edge_Spacing(const Pile_Section& s) {
    switch (s.Bars_Per_Bundle) {
        case 2: return Distance(2, 3) - s.Bar_Diameter;
        case 3: return Distance(2, 4) - s.Bar_Diameter;
        default: return Distance(1, 2) - s.Bar_Diameter;
    }
}

// ---- report lines -------------------------------------------------------------------------------------------

void Write_Length(std::string_view label, double value) {
    Write_Section_Value_Line(label, value, Section_Unit_Labels.Length_Label);
}
void Write_Area(std::string_view label, double value) {
    Write_Section_Value_Line(label, value, Section_Unit_Labels.Area_Label);
}
void Write_Inertia(std::string_view label, double value) {
    Write_Section_Value_Line(label, value, Section_Unit_Labels.Inertia_Label);
}

// A stress line: psi in US customary runs (the working ksi times 1000), the working kPa in SI runs.
void Write_Stress(std::string_view label, double working_stress) {
    if (Section_In_US_Units()) Write_Section_Value_Line(label, working_stress * 1000.0, Report_Unit_Labels.Stress_Unit);
    else Write_Section_Value_Line(label, working_stress, Section_Unit_Labels.Stress_Label);
}

void Write_Fixed(std::string_view label, double value, std::string_view text) {
    Report_File.Line(Value_Line_Label(label) + Format_Fixed(value, 12, 2, Report_File.Mark()) + std::string(text));
}

void Write_Bar_Count() {
    const int n = Active_Section.NumBars;
    Report_File.Line(Value_Line_Label("Number of Reinforcing Bars") + Format_Integer(n, 12) +
                     Pad_Text(n == 1 ? " bar" : " bars", 8));
}

void Write_Bar_Steel() {
    Write_Stress("Yield Stress of Reinforcing Bars", Active_Section.Active_Rebar_Yield);
    Write_Stress("Modulus of Elasticity of Reinforcing Bars", Active_Section.Active_Rebar_Modulus);
}

// The spacing, aggregate and ratio lines of a circular cage.
void Write_Cage_Spacing(const Pile_Section& s) {
    if (!s.Rebar_Circular_Layout) return;
    const double spacing = Edge_To_Edge_Spacing(s);
    Write_Length("Edge-to-Edge Bar Spacing", spacing);
    Write_Length("Maximum Concrete Aggregate Size", s.Max_Aggregate_Size);
    if (s.Max_Aggregate_Size > 0.0)
        Write_Fixed("Ratio of Bar Spacing to Aggregate Size", spacing / s.Max_Aggregate_Size, "");
}

void Write_Cage_Offset(const Pile_Section& s) {
    Write_Length("Offset of Center of Rebar Cage from Center of Pile", s.Cage_Offset);
}

void Write_Heading(const char* heading, int rule) {
    Report_File.End_Line();
    Report_File.Line(heading);
    Report_File.Line(std::string(static_cast<std::size_t>(rule), '-'));
    Report_File.End_Line();
}

// -7.5 sqrt(f'c) with f'c in psi, as a working stress: ksi (US customary, f'c in ksi) or kPa (SI, f'c in kPa).
double Modulus_Of_Rupture(double fc) {
    if (Section_In_US_Units()) return -7.5 * std::sqrt(std::max(0.0, fc * 1000.0)) / 1000.0;
    return -51.7106796825 * std::sqrt(std::max(0.0, fc * 1000.0 / 6894.757291));
}

void Write_Rectangular_Pile(const Pile_Section& s, double bars) {
    const Active_Section_Record& a = Active_Section;
    Write_Heading("Dimensions and Properties of Rectangular Concrete Pile:", 55);
    Write_Section_Length_Line(s.Section_Length);
    Write_Length("Depth of Section", s.Section_Depth);
    Write_Length("Width of Section", s.Section_Width);
    if (Generated_Bars(s)) Write_Length("Concrete Cover Thickness (to edge of long. rebar)", s.Cover_Thickness);
    Write_Bar_Count();
    Write_Bar_Steel();
    Write_Stress("Compressive Strength of Concrete", a.Active_Concrete_Strength);
    Write_Stress("Modulus of Rupture of Concrete", Modulus_Of_Rupture(a.Active_Concrete_Strength));
    const double gross = s.Section_Depth * s.Section_Width;
    Write_Area("Gross Area of Pile", gross);
    Write_Area("Total Area of Reinforcing Steel", bars);
    // A section without area has no steel ratio.
    Report_File.Line(Section_Value_Text("Area Ratio of Steel Reinforcement", gross > 0.0 ? bars / (0.01 * gross) : 0.0) +
                     " percent");
}

void Write_Drilled_Shaft(const Pile_Section& s, double bars) {
    Write_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
    Write_Section_Length_Line(s.Section_Length);
    Write_Length("Shaft Diameter", s.Section_Diameter);
    if (s.Rebar_Circular_Layout) Write_Length("Concrete Cover Thickness (to edge of long. rebar)", s.Cover_Thickness);
    Write_Bar_Count();
    Write_Bar_Steel();
    const double gross = Circle_Area(s.Section_Diameter);
    Write_Area("Gross Area of Shaft", gross);
    Write_Area("Total Area of Reinforcing Steel", bars);
    Write_Fixed("Area Ratio of Steel Reinforcement", gross > 0.0 ? 100.0 * bars / gross : 0.0, " percent");
    Write_Cage_Spacing(s);
    Write_Cage_Offset(s);
}

// The casing lines of a cased shaft: diameter, cover inside the casing, wall, moment of inertia.
void Write_Casing(const Pile_Section& s, const char* diameter_label) {
    Write_Section_Length_Line(s.Section_Length);
    Write_Length(diameter_label, s.Section_Diameter);
    if (s.Rebar_Circular_Layout) Write_Length("Concrete Cover Thickness Inside Casing", s.Cover_Thickness);
    Write_Length("Casing Wall Thickness", s.Wall_Thickness);
    Write_Inertia("Moment of Inertia of Steel Casing", Ring_Inertia(s.Section_Diameter, s.Wall_Thickness));
}

void Write_Bar_Details(const Pile_Section& s) {
    Write_Area("Area of Single Reinforcing Bar", s.Bar_Area);
}

void Write_Cased_Shaft(const Pile_Section& s, double bars) {
    const Active_Section_Record& a = Active_Section;
    Write_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
    Write_Casing(s, "Outer Diameter of Casing");
    Write_Stress("Yield Stress of Casing", a.Active_Steel_Yield);
    Write_Stress("Elastic Modulus of Casing", a.Active_Steel_Modulus);
    Write_Bar_Count();
    Write_Bar_Details(s);
    Write_Cage_Spacing(s);
    Write_Cage_Offset(s);
    Write_Bar_Steel();
    const double gross = Circle_Area(s.Section_Diameter);
    const double casing = Ring_Area(s.Section_Diameter, s.Wall_Thickness);
    Write_Area("Gross Area of Pile", gross);
    Write_Area("Area of Concrete", gross - casing - bars);
    Write_Area("Cross-sectional Area of Steel Casing", casing);
    Write_Area("Area of All Steel (Casing and Bars)", casing + bars);
    Write_Fixed("Area Ratio of All Steel to Gross Area of Pile", gross > 0.0 ? 100.0 * (casing + bars) / gross : 0.0,
                " percent");
}

const char* Cased_Core_Heading(int32_t core_kind) {
    switch (core_kind) {
        case Core_Kind_H_Strong_Axis:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:";
        case Core_Kind_H_Weak_Axis:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:";
        case Core_Kind_AISC_Strong_Axis:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis "
                   "Core/Insert:";
        case Core_Kind_AISC_Weak_Axis:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis "
                   "Core/Insert:";
        default: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:";
    }
}

void Write_Cased_Shaft_With_Core(const Pile_Section& s, double bars, const Core_Steel& core) {
    const Active_Section_Record& a = Active_Section;
    Write_Heading(Cased_Core_Heading(s.Core_Kind), 84);
    Write_Casing(s, "Outside Diameter of Casing");
    if (s.Core_Flag) {
        Write_Length("Outside Diameter of Core", s.Core_Diameter);
        Write_Length("Core Wall Thickness", s.Core_Wall_Thickness);
    } else {
        Write_Length("Width Flange of Core/Insert", s.Section_Width);
        Write_Length("Depth of Core/Insert", s.Section_Depth);
        Write_Length("Flange Thickness of Core/Insert", s.Flange_Thickness);
        Write_Length("Web Thickness of Core/Insert", s.Web_Thickness);
    }
    Write_Inertia("Moment of Inertia of Steel Core/Insert", core.inertia);
    Write_Stress("Yield Stress of Casing", a.Active_Steel_Yield);
    Write_Stress("Elastic Modulus of Casing", a.Active_Steel_Modulus);
    Write_Stress("Yield Stress of Core/Insert", a.Active_Core_Yield);
    Write_Stress("Elastic Modulus of Core/Insert", a.Active_Core_Modulus);
    Write_Bar_Count();
    if (a.NumBars > 0) {
        Write_Bar_Details(s);
        Write_Area("Area of All Reinforcing Bars", bars);
        Write_Cage_Spacing(s);
        Write_Cage_Offset(s);
        Write_Bar_Steel();
    }
    const double gross = Circle_Area(s.Section_Diameter);
    const double casing = Ring_Area(s.Section_Diameter, s.Wall_Thickness);
    // A filled core keeps its concrete and loses only its steel; a void core loses its whole outline.
    const double core_removed = s.b_FillCoreWithConcrete ? core.computed_area : core.gross_area;
    const double all_steel = bars + casing + core.computed_area;
    Write_Area("Gross Area of Pile", gross);
    Write_Area("Area of Concrete", gross - bars - casing - core_removed);
    Write_Area("Cross-sectional Area of Steel Casing", casing);
    Write_Area("Cross-sectional Area of Steel Core/Insert", core.area);
    Write_Area("Area of All Steel (Casing, Core/Insert, and Bars)", all_steel);
    Write_Fixed("Area Ratio of All Steel to Gross Area", gross > 0.0 ? 100.0 * all_steel / gross : 0.0, " percent");
    Report_File.End_Line();
    Report_File.Line(s.b_FillCoreWithConcrete ? "Note that the core is assumed to be filled with concrete."
                                              : "Note that the core is assumed to be void of concrete.");
}

// The total bar area as the block reports it: the bars of a generated layout times their one area, else the
// sum of the bars' own areas.
double Reported_Bar_Area(const Pile_Section& s) {
    if (Generated_Bars(s)) return Active_Section.NumBars * s.Bar_Area;
    double total = 0.0;
    for (int i = 1; i <= Active_Section.NumBars; ++i) total += s.Bar_Areas(i);
    return total;
}

}  // namespace

bool Write_Concrete_Dimension_Block(Pile_Section& s) {
    Fill_Active_Section(s);
    Core_Steel core;
    if (s.Section_Type == Section_Type_Cased_Shaft_With_Core) {
        core = Core_Steel_Of(s);
        Fill_Core(s, core);
    }
    if (!Place_Bars(s)) return false;
    const double bars = Reported_Bar_Area(s);
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete: Write_Rectangular_Pile(s, bars); break;
        case Section_Type_Drilled_Shaft: Write_Drilled_Shaft(s, bars); break;
        case Section_Type_Cased_Shaft: Write_Cased_Shaft(s, bars); break;
        default: Write_Cased_Shaft_With_Core(s, bars, core); break;
    }
    if (s.Confined && !Write_Confinement_Lines()) return false;
    if (s.Section_Type == Section_Type_Drilled_Shaft && s.Compute_Elastoplastic)
        Report_File.Line("Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    s.Nominal_Axial_Compression = Section_Axial_Capacities.Axial_Compression_Capacity * Section_Kilo_Factor();
    s.Nominal_Axial_Tension = Section_Axial_Capacities.Axial_Tension_Capacity * Section_Kilo_Factor();
    Print_Rebar_Positions();
    return true;
}
