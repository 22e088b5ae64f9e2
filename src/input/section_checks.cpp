#include "input/section_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "input/section_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "shapes/bar_layout.h"
#include "shapes/steel_shapes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

constexpr int Section_Geometry_Error = 45;
constexpr int Section_Material_Error = 46;

// Bars and strands that overlap one another, the outside of the concrete, a void or the steel of a core by no
// more than this percentage of the smaller diameter concerned touch it. Positions written to 0.001 in or 0.1 mm
// bring two touching bars of 7.1 mm or more at most that much closer (each coordinate half a unit off), and the
// positions a layout computes far less.
constexpr int Touching_Overlap_Percent = 2;

double Touching_Overlap(double smaller_diameter) { return Touching_Overlap_Percent / 100.0 * smaller_diameter; }

bool Has_Concrete(int type) {
    return (type >= Section_Type_Rectangular_Concrete && type <= Section_Type_Cased_Shaft_With_Core) ||
           (type >= Section_Type_Round_Prestressed && type <= Section_Type_Octagonal_Hollow_Prestressed);
}
bool Has_Bars(int type) {
    return type >= Section_Type_Rectangular_Concrete && type <= Section_Type_Cased_Shaft_With_Core;
}
bool Has_Strands(int type) {
    return type >= Section_Type_Round_Prestressed && type <= Section_Type_Octagonal_Hollow_Prestressed;
}
bool Has_Casing(int type) { return type == Section_Type_Cased_Shaft || type == Section_Type_Cased_Shaft_With_Core; }
bool Has_Void(int type) {
    return type == Section_Type_Round_Hollow_Prestressed || type == Section_Type_Square_Hollow_Prestressed ||
           type == Section_Type_Octagonal_Hollow_Prestressed;
}
bool Is_Steel_Section(int type) {
    return type == Section_Type_Steel_Pipe ||
           (type >= Section_Type_H_Pile_Strong_Axis && type <= Section_Type_AISC_Weak_Axis);
}
bool Is_Elastic_Section(int type) {
    return type == Section_Type_Elastic || type == Section_Type_Elastic_With_Moment_Capacity;
}

// ---------------------------------------------------------------------------------------------------------
// Materials

void Report_Material(const std::string& problem, std::string_view reason) {
    Record_Input_Error(Section_Material_Error,
                       {"", "Problem:  " + problem, "          " + std::string(reason),
                        "Solution: Correct the value in the lines of the section.", ""},
                       {.blank_lines = 1});
}

constexpr std::string_view No_Material = "No material has a strength, a modulus or a size of zero or less.";

// The value of `what` ("a concrete compressive strength f'c") that `owner` ("Section 2") has is above zero;
// `shown` is the value with its unit.
bool Check_Above_Zero(const std::string& owner, double value, std::string_view what, const std::string& shown) {
    if (value > 0.0) return true;
    Report_Material(owner + " has " + std::string(what) + " of " + shown + ".", No_Material);
    return false;
}

// Each bar or strand 1..count has a diameter and an area above zero.
bool Check_Bar_Sizes(int k, const Pile_Section& s, int count, std::string_view bar) {
    for (int i = 1; i <= count; ++i) {
        const std::string owner = std::string(bar) + " " + std::to_string(i) + " of section " + std::to_string(k);
        if (!Check_Above_Zero(owner, s.Bar_Diameters(i), "a diameter", Section_Length_Text(s.Bar_Diameters(i))) ||
            !Check_Above_Zero(owner, s.Bar_Areas(i), "an area", Section_Area_Text(s.Bar_Areas(i))))
            return false;
    }
    return true;
}

// A yield stress and an elastic modulus above zero, of the steel that `steel` names ("bars").
bool Check_Steel(const std::string& owner, double yield, double modulus, std::string_view steel) {
    return Check_Above_Zero(owner, yield, "a yield stress of its " + std::string(steel), Section_Stress_Text(yield)) &&
           Check_Above_Zero(owner, modulus, "an elastic modulus of its " + std::string(steel),
                            Section_Stress_Text(modulus));
}

// The law of the bars of a confined section that harden: the yield stress from the yield strain to the onset
// of hardening, rising to the ultimate stress (the ratio times the yield stress) at the ultimate strain.
bool Check_Strain_Hardening(const std::string& owner, const Pile_Section& s) {
    if (!s.Confined || !s.Strain_Hardening) return true;
    if (s.Strain_Hardening_Ratio < 1.0) {
        Report_Material(owner + " has a ratio of ultimate to yield stress of its bars of " +
                            Format_Fixed_Trimmed(s.Strain_Hardening_Ratio, 0, 3) + ".",
                        "Bars harden after they yield: their ultimate stress is not below their yield stress.");
        return false;
    }
    if (s.Strain_Hardening_Strain < s.Ultimate_Steel_Strain) return true;
    Report_Material(owner + " has a strain at the onset of strain hardening of " +
                        Format_Fixed_Trimmed(s.Strain_Hardening_Strain, 0, 4) + ", at or past the ultimate strain of " +
                        Format_Fixed_Trimmed(s.Ultimate_Steel_Strain, 0, 4) + ".",
                    "Bars harden from the onset strain up to the ultimate strain: the onset comes first.");
    return false;
}

// The prestress of the strands compresses the pile; the loss takes from none (0) to all (1) of it.
bool Check_Prestress(const std::string& owner, const Pile_Section& s) {
    if (s.Initial_Prestress < 0.0) {
        Report_Material(owner + " has an initial prestress of " + Section_Force_Text(s.Initial_Prestress) + ".",
                        "The strands are stretched to compress the pile: the prestress cannot be negative.");
        return false;
    }
    const double loss = s.Prestress_Loss_Fraction;
    if (loss >= 0.0 && loss <= 1.0) return true;
    const char* why = loss < 0.0
                          ? "The prestress of a pile is lost in part, never gained: the fraction cannot be negative."
                          : "A pile cannot lose more than all of its prestress: the fraction cannot be above 1.";
    Report_Material(owner + " has a fraction of loss of prestress of " + Format_Fixed_Trimmed(loss, 0, 3) + ".", why);
    return false;
}

bool Check_Materials(int k, const Pile_Section& s) {
    const int type = s.Section_Type;
    const std::string owner = "Section " + std::to_string(k);
    if (Has_Concrete(type) && !Check_Above_Zero(owner, s.Concrete_Strength, "a concrete compressive strength f'c",
                                                Section_Stress_Text(s.Concrete_Strength)))
        return false;
    if (Has_Bars(type) && s.NumBars > 0 &&
        (!Check_Steel(owner, s.Rebar_Yield_Stress, s.Rebar_Modulus, "bars") ||
         !Check_Bar_Sizes(k, s, s.NumBars, "Bar") || !Check_Strain_Hardening(owner, s)))
        return false;
    if (Has_Casing(type) && s.Wall_Thickness > 0.0 &&
        !Check_Steel(owner, s.Steel_Yield_Stress, s.Steel_Modulus, "casing"))
        return false;
    if (type == Section_Type_Cased_Shaft_With_Core && !Check_Steel(owner, s.Core_Yield_Stress, s.Core_Modulus, "core"))
        return false;
    // Every run bends a steel or elastic section by its modulus: the elastic runs through the stiffness of its
    // end points, the others through its moment-curvature tables.
    if (Is_Steel_Section(type) && !Check_Above_Zero(owner, s.Steel_Modulus, "an elastic modulus of its steel",
                                                    Section_Stress_Text(s.Steel_Modulus)))
        return false;
    if (Is_Elastic_Section(type) &&
        !Check_Above_Zero(owner, s.Elastic_Modulus, "an elastic modulus", Section_Stress_Text(s.Elastic_Modulus)))
        return false;
    if (!Has_Strands(type)) return true;
    return Check_Bar_Sizes(k, s, s.Number_Of_Strands, "Strand") && Check_Prestress(owner, s);
}

// ---------------------------------------------------------------------------------------------------------
// Shapes

// The block of a shape that cannot be built: the problem, the lines that say why, the solution.
void Report_Shape(const std::string& problem, const std::vector<std::string>& why, std::string_view solution) {
    Record_Input_Error(
        Section_Geometry_Error,
        [&](Text_Output& file) {
            file.Line("");
            file.Line("Problem:  " + problem);
            for (const std::string& line : why) file.Line("          " + line);
            file.Line("Solution: " + std::string(solution));
            file.Line("");
        },
        {.blank_lines = 1});
}

// The line of a refusal that shows the overlap after `lead` ("It overlaps the void by", "They overlap by") and
// what touching allows (`allowed`, the share of the diameter that `diameter` names).
std::string Overlap_Line(std::string_view lead, double overlap, double allowed, std::string_view diameter) {
    return std::string(lead) + " " + Section_Small_Length_Text(overlap) + ", more than the " +
           Section_Small_Length_Text(allowed) + " (" + std::to_string(Touching_Overlap_Percent) + " % of " +
           std::string(diameter) + ") that counts as touching.";
}

// The outside of a pile's concrete about its centre, x across the width and y along the depth: a circle, a
// rectangle, or a square whose corners are cut at 45 degrees from `flat` off the centre line on each side.
enum class Outline_Shape { Circle, Rectangle, Cut_Square };
struct Outline {
    Outline_Shape shape = Outline_Shape::Circle;
    double half_width = 0.0;  // the radius of a circle
    double half_depth = 0.0;
    double flat = 0.0;
};

// Distance from (x, y) to the nearest side of the outline: positive inside, negative outside.
double Clearance_Inside(const Outline& o, double x, double y) {
    if (o.shape == Outline_Shape::Circle) return o.half_width - std::hypot(x, y);
    const double sides = std::min(o.half_width - std::abs(x), o.half_depth - std::abs(y));
    if (o.shape == Outline_Shape::Rectangle) return sides;
    return std::min(sides, (o.half_width + o.flat - std::abs(x) - std::abs(y)) / std::sqrt(2.0));
}

Outline Concrete_Outline(const Pile_Section& s) {
    const double d = s.Section_Diameter;
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete:
            return {Outline_Shape::Rectangle, s.Section_Width / 2.0, s.Section_Depth / 2.0, 0.0};
        case Section_Type_Square_Prestressed:
        case Section_Type_Square_Hollow_Prestressed:
            return {Outline_Shape::Cut_Square, d / 2.0, d / 2.0, d / 2.0 - s.Corner_Chamfer};
        case Section_Type_Octagonal_Prestressed:
        case Section_Type_Octagonal_Hollow_Prestressed:
            return {Outline_Shape::Cut_Square, d / 2.0, d / 2.0, Octagon_Corner_Ratio * d};
        default:  // round piles and drilled shafts, the concrete of a cased shaft inside its casing
            return {Outline_Shape::Circle, Cage_Circle_Diameter(s) / 2.0, 0.0, 0.0};
    }
}

// The positions of the bars or strands as the section analysis uses them: as read, except a drilled shaft's
// circular cage, which the analysis lays out anew on the concrete inside the casing and then offsets. False
// when that cage cannot be laid out (the analysis reports why).
bool Bar_Positions_Used(const Pile_Section& s, Bar_Positions& x, Bar_Positions& y) {
    const bool relaid = s.Section_Type != Section_Type_Rectangular_Concrete && Has_Bars(s.Section_Type) &&
                        s.Rebar_Circular_Layout;
    if (!relaid) {
        x = s.Bar_X;
        y = s.Bar_Y;
        return true;
    }
    const int per_bundle = s.Bars_Per_Bundle;
    const int bundles = per_bundle > 0 ? s.NumBars / per_bundle : 0;
    const double radius = (Cage_Circle_Diameter(s) - s.Bar_Diameter) * 0.5 - s.Cover_Thickness;
    if (radius <= 0.0 || bundles < 1 || per_bundle > 3 || bundles * per_bundle > Max_Bars) return false;
    Place_Circular_Bars(x, y, radius, s.Bar_Diameter, bundles, per_bundle);
    for (int i = 1; i <= s.NumBars; ++i) y(i) += s.Cage_Offset;
    return true;
}

std::string Position_Text(double x, double y) {
    return "x = " + Section_Length_Text(x) + ", y = " + Section_Length_Text(y);
}

// The bars or strands of a section where the section analysis places them.
struct Placed_Bars {
    Bar_Positions x;
    Bar_Positions y;
    int count = 0;
    bool strands = false;
    bool relaid = false;  // a drilled shaft's circular cage, laid out anew: every bar of the one diameter
    int bundle_size = 1;  // the bars of a generated bundle, consecutive
};

double Bar_Radius(const Pile_Section& s, const Placed_Bars& b, int i) {
    return (b.relaid ? s.Bar_Diameter : s.Bar_Diameters(i)) / 2.0;
}

// "Bar 3 of section 1 (diameter 1.128 in)".
std::string Bar_Name(int k, const Pile_Section& s, const Placed_Bars& b, int i) {
    return (b.strands ? "Strand " : "Bar ") + std::to_string(i) + " of section " + std::to_string(k) +
           " (diameter " + Section_Length_Text(2.0 * Bar_Radius(s, b, i)) + ")";
}

std::string Centre_Text(const Placed_Bars& b, int i) { return "its centre, at " + Position_Text(b.x(i), b.y(i)); }

// A bar of a cased shaft with a pipe core lies outside the core, or inside it when the core is filled with
// concrete; never across its wall, nor in an empty core. A core without wall is concrete throughout when it is
// filled, and steel throughout when it is empty, as the slices take it.
bool Check_Bar_Off_Pipe_Core(int k, const Pile_Section& s, const Placed_Bars& b, int i) {
    const double wall = s.Core_Wall_Thickness;
    const bool filled = s.b_FillCoreWithConcrete;
    if (wall <= 0.0 && filled) return true;
    const double outer = s.Core_Diameter / 2.0;
    const double inner = wall > 0.0 ? outer - wall : 0.0;
    const double radius = Bar_Radius(s, b, i);
    const double allowed = Touching_Overlap(2.0 * radius);
    const double centre = std::hypot(b.x(i), b.y(i));
    // How far the bar overlaps the core across its outside face, and the wall across its inside face.
    const double past_outside = radius - (centre - outer);
    const double past_inside = radius - (inner - centre);
    if (past_outside <= allowed) return true;
    const bool inside = inner > 0.0 && past_inside <= allowed;
    if (inside && filled) return true;
    if (inside) {
        Report_Shape(Bar_Name(k, s, b, i) + " lies in the void of the pipe core, of inside diameter " +
                         Section_Length_Text(2.0 * inner) + ":",
                     {Centre_Text(b, i) + ", must lie at least its own radius outside the core,",
                      "which holds no concrete.",
                      Overlap_Line("It overlaps the core by", past_outside, allowed, "its diameter")},
                     "Correct the bar positions, the cover, the cage offset or the size of the core, or fill the "
                     "core.");
        return false;
    }
    Report_Shape(Bar_Name(k, s, b, i) + " crosses the wall of the pipe core, of outside diameter " +
                     Section_Length_Text(s.Core_Diameter) + " and wall " + Section_Length_Text(wall) + ":",
                 {Centre_Text(b, i) + (filled ? ", must lie at least its own radius off the wall, outside or inside it."
                                              : ", must lie at least its own radius outside the core."),
                  filled ? Overlap_Line("It overlaps the wall by", std::min(past_outside, past_inside), allowed,
                                        "its diameter")
                         : Overlap_Line("It overlaps the core by", past_outside, allowed, "its diameter")},
                 "Correct the bar positions, the cover, the cage offset or the size of the core.");
    return false;
}

// Distance from (u, v) to the rectangle of centre (0, cv) and half-sizes hu, hv; inside it, the distance to its
// nearest side taken negative.
double Distance_To_Rectangle(double u, double v, double cv, double hu, double hv) {
    const double du = std::abs(u) - hu, dv = std::abs(v - cv) - hv;
    return std::hypot(std::max(du, 0.0), std::max(dv, 0.0)) + std::min(std::max(du, dv), 0.0);
}

// A bar of a cased shaft with an H core lies in the concrete about the steel, at least its radius off the
// flanges and the web. The flanges lie across the bending direction (y) for the strong-axis kinds, along it for
// the weak-axis kinds, as the slices lay the core.
bool Check_Bar_Off_H_Core(int k, const Pile_Section& s, const Placed_Bars& b, int i) {
    const bool weak = s.Core_Kind == Core_Kind_H_Weak_Axis || s.Core_Kind == Core_Kind_AISC_Weak_Axis;
    const double u = weak ? b.y(i) : b.x(i);  // across the flanges
    const double v = weak ? b.x(i) : b.y(i);  // along the web
    const double half_width = s.Section_Width / 2.0, half_depth = s.Section_Depth / 2.0, tf = s.Flange_Thickness;
    const double radius = Bar_Radius(s, b, i);
    const double allowed = Touching_Overlap(2.0 * radius);
    const double on_flange =
        radius - Distance_To_Rectangle(u, std::abs(v), half_depth - tf / 2.0, half_width, tf / 2.0);
    const double on_web = radius - Distance_To_Rectangle(u, v, 0.0, s.Web_Thickness / 2.0, half_depth - tf);
    const bool flange = on_flange > allowed;
    if (!flange && on_web <= allowed) return true;
    Report_Shape(Bar_Name(k, s, b, i) + " is crossed by " + (flange ? "a flange" : "the web") + " of the H core:",
                 {Centre_Text(b, i) + ", must lie at least its own radius off the steel of the core.",
                  flange ? Overlap_Line("It overlaps the flange by", on_flange, allowed, "its diameter")
                         : Overlap_Line("It overlaps the web by", on_web, allowed, "its diameter")},
                 "Correct the bar positions, the cover, the cage offset or the dimensions of the core.");
    return false;
}

// No two bars or strands overlap beyond touching: their centres lie the sum of their radii apart, less at most
// the overlap that touching allows. The bars of one generated bundle are laid side by side by the layout itself
// (on a circle a little closer than touching) and are not compared with each other.
bool Check_Bars_Apart(int k, const Pile_Section& s, const Placed_Bars& b) {
    for (int i = 1; i < b.count; ++i) {
        for (int j = i + 1; j <= b.count; ++j) {
            if ((i - 1) / b.bundle_size == (j - 1) / b.bundle_size) continue;
            const double diameter_i = 2.0 * Bar_Radius(s, b, i), diameter_j = 2.0 * Bar_Radius(s, b, j);
            const double reach = (diameter_i + diameter_j) / 2.0;
            const double apart = std::hypot(b.x(i) - b.x(j), b.y(i) - b.y(j));
            const double allowed = Touching_Overlap(std::min(diameter_i, diameter_j));
            if (reach - apart <= allowed) continue;
            Report_Shape(std::string(b.strands ? "Strands " : "Bars ") + std::to_string(i) + " and " +
                             std::to_string(j) + " of section " + std::to_string(k) + " (diameters " +
                             Section_Length_Text(diameter_i) + " and " + Section_Length_Text(diameter_j) +
                             ") overlap:",
                         {"their centres, at " + Position_Text(b.x(i), b.y(i)) + " and " +
                              Position_Text(b.x(j), b.y(j)) + ", lie " + Section_Length_Text(apart) + " apart,",
                          "less than the sum of their radii, " + Section_Length_Text(reach) + ".",
                          Overlap_Line("They overlap by", reach - apart, allowed, "the smaller diameter")},
                         b.strands ? "Correct the strand positions or the number of strands."
                                   : "Correct the bar positions, or the number, size or cover of the bars.");
            return false;
        }
    }
    return true;
}

// Every bar or strand lies within the concrete, its centre at least its radius inside the outline and, in a
// hollow pile, outside the void; off the steel of a core; and clear of every other bar.
bool Check_Bars_In_Concrete(int k, const Pile_Section& s) {
    Placed_Bars b;
    b.strands = Has_Strands(s.Section_Type);
    b.count = b.strands ? s.Number_Of_Strands : s.NumBars;
    if (b.count <= 0 || !Bar_Positions_Used(s, b.x, b.y)) return true;
    b.relaid = !b.strands && s.Section_Type != Section_Type_Rectangular_Concrete && s.Rebar_Circular_Layout;
    const bool generated = !b.strands && (s.Rebar_Circular_Layout || s.Rebar_Rectangular_Layout);
    b.bundle_size = generated ? std::max(s.Bars_Per_Bundle, 1) : 1;
    const Outline outline = Concrete_Outline(s);
    const double void_radius = Has_Void(s.Section_Type) ? s.Void_Diameter / 2.0 : 0.0;
    const std::string offset = !b.strands && s.Cage_Offset != 0.0
                                   ? " after the cage offset of " + Section_Length_Text(s.Cage_Offset)
                                   : std::string();
    const bool cored = s.Section_Type == Section_Type_Cased_Shaft_With_Core;
    for (int i = 1; i <= b.count; ++i) {
        const double radius = Bar_Radius(s, b, i);
        const double allowed = Touching_Overlap(2.0 * radius);
        const double past_outside = radius - Clearance_Inside(outline, b.x(i), b.y(i));
        if (past_outside > allowed) {
            Report_Shape(Bar_Name(k, s, b, i) + " lies outside the concrete of the section:",
                         {Centre_Text(b, i) + offset + ",",
                          "must lie at least its own radius inside the outside of the section.",
                          Overlap_Line("It overlaps the outside by", past_outside, allowed, "its diameter")},
                         b.strands
                             ? "Correct the strand positions, the cover over the strands or the size of the pile."
                             : "Correct the bar positions, the cover, the cage offset or the size of the section.");
            return false;
        }
        const double in_void = radius - (std::hypot(b.x(i), b.y(i)) - void_radius);
        if (void_radius > 0.0 && in_void > allowed) {
            Report_Shape(Bar_Name(k, s, b, i) + " lies in the void of the pile, of diameter " +
                             Section_Length_Text(s.Void_Diameter) + ":",
                         {Centre_Text(b, i) + ", must lie at least its own radius outside the void.",
                          Overlap_Line("It overlaps the void by", in_void, allowed, "its diameter")},
                         "Correct the strand positions, the cover over the strands or the void diameter.");
            return false;
        }
        if (cored && !(s.Core_Flag ? Check_Bar_Off_Pipe_Core(k, s, b, i) : Check_Bar_Off_H_Core(k, s, b, i)))
            return false;
    }
    return Check_Bars_Apart(k, s, b);
}

// Flange width b, depth d, flange thickness tf and web thickness tw of an H shape: each thickness above zero,
// the web no thicker than the flanges are wide, the two flanges together no thicker than the depth.
bool Check_H_Shape(int k, const Pile_Section& s, std::string_view shape) {
    const double b = s.Section_Width, d = s.Section_Depth, tf = s.Flange_Thickness, tw = s.Web_Thickness;
    std::string problem;
    if (tf <= 0.0 || tw <= 0.0)
        problem = "has a flange thickness of " + Section_Length_Text(tf) + " and a web thickness of " +
                  Section_Length_Text(tw) + "; neither can be zero or less.";
    else if (tw > b)
        problem = "has a web thickness of " + Section_Length_Text(tw) + ", more than its flange width of " +
                  Section_Length_Text(b) + ".";
    else if (2.0 * tf > d)
        problem = "has a flange thickness of " + Section_Length_Text(tf) + ", more than half its depth of " +
                  Section_Length_Text(d) + ".";
    if (problem.empty()) return true;
    Report_Shape("The " + std::string(shape) + " of section " + std::to_string(k) + " " + problem,
                 {"An H shape's web lies between its flanges, and its flanges across its web."},
                 "Correct the flange width, depth, flange thickness and web thickness of the shape.");
    return false;
}

bool Is_H_Core(const Pile_Section& s) {
    return s.Section_Type == Section_Type_Cased_Shaft_With_Core && !s.Core_Flag;
}

// The core of a cased shaft fits inside the casing (inside the shaft when it has no casing wall): a pipe by its
// outside diameter, an H by the corners of its flanges.
bool Check_Core_Fits(int k, const Pile_Section& s) {
    if (s.Section_Type != Section_Type_Cased_Shaft_With_Core) return true;
    const double room = Cage_Circle_Diameter(s);
    const double size = s.Core_Flag ? s.Core_Diameter : std::hypot(s.Section_Width, s.Section_Depth);
    if (size <= room) return true;
    const std::string core = s.Core_Flag ? "pipe core of section " + std::to_string(k) + " has an outside diameter of "
                                         : "H core of section " + std::to_string(k) +
                                               " reaches with the corners of its flanges a diameter of ";
    Report_Shape("The " + core + Section_Length_Text(size) + ",",
                 {"more than the " + Section_Length_Text(room) + " inside the casing that holds it."},
                 "Correct the dimensions of the core or of the casing.");
    return false;
}

// The outline of a square or octagonal pile and its void.
bool Check_Pile_Outline(int k, const Pile_Section& s) {
    const int type = s.Section_Type;
    const bool square = type == Section_Type_Square_Prestressed || type == Section_Type_Square_Hollow_Prestressed;
    if (square && (s.Corner_Chamfer < 0.0 || s.Corner_Chamfer > s.Section_Diameter / 2.0)) {
        Report_Shape("The corner chamfer of section " + std::to_string(k) + " is " +
                         Section_Length_Text(s.Corner_Chamfer) + ", with a pile width of " +
                         Section_Length_Text(s.Section_Diameter) + ".",
                     {"A chamfer lies between zero and half the width of the pile."},
                     "Correct the corner chamfer of the pile.");
        return false;
    }
    if (Has_Void(type) && s.Void_Diameter < 0.0) {
        Report_Shape("The void of section " + std::to_string(k) + " has a diameter of " +
                         Section_Length_Text(s.Void_Diameter) + ".",
                     {"A diameter cannot be less than zero."}, "Correct the void diameter of the pile.");
        return false;
    }
    return true;
}

// A steel section (types 4, 15 to 18), or the core of a cased shaft, by the name its messages give it.
std::string Steel_Shape_Name(const Pile_Section& s) {
    switch (s.Section_Type) {
        case Section_Type_Steel_Pipe: return "steel pipe";
        case Section_Type_H_Pile_Strong_Axis:
        case Section_Type_H_Pile_Weak_Axis: return "H shape";
        case Section_Type_Cased_Shaft_With_Core: return "core";
        default: return "AISC shape";
    }
}

// The property `what` ("a cross-sectional area") of a steel shape, `shown` with its unit, above zero.
bool Check_Steel_Property(int k, const Pile_Section& s, double value, std::string_view what, const std::string& shown) {
    if (value > 0.0) return true;
    const bool tabulated = s.Section_Type == Section_Type_AISC_Strong_Axis ||
                           s.Section_Type == Section_Type_AISC_Weak_Axis ||
                           s.Section_Type == Section_Type_Cased_Shaft_With_Core;
    Report_Shape("The " + Steel_Shape_Name(s) + " of section " + std::to_string(k) + " has " + std::string(what) +
                     " of " + shown + ".",
                 {"A steel shape has an area, a moment of inertia and a plastic modulus above zero."},
                 tabulated ? "Correct the tabulated area, moment of inertia and plastic modulus of the shape."
                           : "Correct the dimensions of the shape.");
    return false;
}

// The area and moment of inertia of a steel section as the analysis takes them (from its dimensions, or as
// tabulated), and the tabulated ones of a core that takes them. Every run that holds the section uses both: an
// elastic run bends the pile by the stiffness and takes the stresses from both, a moment-curvature run takes the
// axial capacity from the area and reports the stiffness (a cased shaft is analysed in no other run).
bool Check_Steel_Properties(int k, const Pile_Section& s) {
    Steel_Shape_Properties p;
    if (Is_Steel_Section(s.Section_Type)) p = Steel_Section_Properties(s);
    else if (Core_Takes_Tabulated_Properties(s)) p = {s.Core_Area, s.Core_Inertia, s.Core_Plastic_Modulus};
    else return true;
    return Check_Steel_Property(k, s, p.area, "a cross-sectional area", Section_Area_Text(p.area)) &&
           Check_Steel_Property(k, s, p.inertia, "a moment of inertia", Section_Inertia_Text(p.inertia));
}

bool Check_Shape(int k, const Pile_Section& s) {
    const int type = s.Section_Type;
    const bool h_section = type == Section_Type_H_Pile_Strong_Axis || type == Section_Type_H_Pile_Weak_Axis ||
                           ((type == Section_Type_AISC_Strong_Axis || type == Section_Type_AISC_Weak_Axis) &&
                            !s.Core_Flag);
    if (h_section && !Check_H_Shape(k, s, "H shape")) return false;
    if (Is_H_Core(s) && !Check_H_Shape(k, s, "H core")) return false;
    if (!Check_Core_Fits(k, s) || !Check_Pile_Outline(k, s) || !Check_Steel_Properties(k, s)) return false;
    if (!Has_Bars(type) && !Has_Strands(type)) return true;
    return Check_Bars_In_Concrete(k, s);
}

}  // namespace

bool Check_Section_Can_Exist(int k) {
    const Pile_Section& s = Pile_Sections.Section(k);
    return Check_Materials(k, s) && Check_Shape(k, s);
}

void Check_Steel_Plastic_Moduli() {
    const int32_t analysis = Program_Options.i_Analysis_Type;
    if (analysis != Analysis_Type_EI_Only && analysis != Analysis_Type_Lateral) return;
    const int sections = std::clamp(Pile_Sections.Number_Of_Sections, 0, Max_Sections);
    for (int k = 1; k <= sections; ++k) {
        const Pile_Section& s = Pile_Sections.Section(k);
        if (!Is_Steel_Section(s.Section_Type)) continue;
        const double z = Steel_Section_Properties(s).plastic_modulus;
        if (!Check_Steel_Property(k, s, z, "a plastic modulus", Section_Plastic_Modulus_Text(z))) return;
    }
}
