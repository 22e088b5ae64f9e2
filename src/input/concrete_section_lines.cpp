#include "input/concrete_section_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text.h"
#include "base/units.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_lines.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "shapes/bar_layout.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

constexpr int Confinement_Data_Error = 33;
constexpr int Confinement_Legs_Error = 54;

void Write_Progress(std::string_view what) {
    Run_Message_File.Line(std::string(what) + std::to_string(Run_Control.Current_Section_Number));
}

// The lines that choose how a group of lines goes on.
constexpr std::string_view Circle_Layout_Line = "Rebar in circle";
constexpr std::string_view Rectangular_Layout_Line = "Rebar in Rectangular Layout";
constexpr std::string_view Manual_Layout_Line = "Rebar in manual layout";
constexpr std::string_view Manual_Layout_With_Offset_Line = "Rebar in layout manual";
constexpr std::string_view Softening_Kept_Line = "Do not Adjust Softening of Moment Curvature";
constexpr std::string_view Softening_Adjusted_Line = "Adjust Softening of Moment Curvature";
constexpr std::string_view No_Rebar_Line = "No rebar";
constexpr std::string_view Same_Rebar_Line = "Rebar Arrangement Same As Section Above";
constexpr std::string_view Own_Rebar_Line = "Rebar Arrangement Not Same As Section Above";
constexpr std::string_view Unconfined_Line = "Unconfined Section";
constexpr std::string_view Confined_Line = "Confined Section";

// ---------------------------------------------------------------------------------------------------------
// Concrete

bool Read_Tensile_Strength_Option(Pile_Section& s) {
    std::string line;
    if (!Read_Section_Text(line)) return false;
    if (Same_Text(line, "Use default concrete tensile strength")) {
        s.Default_Tensile_Strength = true;
        return true;
    }
    if (Same_Text(line, "Override concrete tensile strength")) {
        s.Default_Tensile_Strength = false;
        return Read_Section_Real(s.Concrete_Tensile_Strength);
    }
    Write_Unrecognized_Line_Error(line,
                                  {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"});
    return false;
}

bool Read_Concrete_Curve(Pile_Section& s, const std::string& option_line) {
    int32_t points = 0;
    if (!Read_Section_Int(points) ||
        !Check_Count(points, Max_Concrete_Curve_Points, "points on the stress-strain curve of the concrete"))
        return false;
    s.Concrete_Curve_Points = points;
    for (int i = 1; i <= points; ++i) {
        int32_t number = 0;
        if (!Read_Numbered_Line(Current_Section_What(), number,
                                {&s.Concrete_Curve_Strain(i), &s.Concrete_Curve_Stress(i)},
                                Real_Bound::Checked_By_Reader) ||
            !Check_Section_Value(s.Concrete_Curve_Strain(i)) || !Check_Section_Value(s.Concrete_Curve_Stress(i)))
            return false;
        if (number == i) continue;
        Write_Unrecognized_Line_Error(
            option_line,
            {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
             "Expecting line no. " + std::to_string(i) + " but line no. " + std::to_string(number) + " was read",
             "", ""},
            true);
        return false;
    }
    return true;
}

bool Read_Stress_Strain_Option(Pile_Section& s) {
    std::string line;
    if (!Read_Section_Text(line)) return false;
    if (Same_Text(line, "Use internal stress-strain curve for concrete")) {
        s.Use_Input_Concrete_Curve = false;
        return true;
    }
    if (Same_Text(line, "Input stress-strain curve for concrete")) {
        s.Use_Input_Concrete_Curve = true;
        return Read_Concrete_Curve(s, line);
    }
    Write_Unrecognized_Line_Error(line, {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
                                  true);
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Longitudinal bars

// The yield stress and modulus that open every layout.
bool Read_Bar_Steel(Pile_Section& s) {
    return Read_Section_Real(s.Rebar_Yield_Stress) && Read_Section_Real(s.Rebar_Modulus);
}

// The bundle counts of a generated layout; the bars they make must fit the section's bar table.
bool Read_Bundle_Counts(Pile_Section& s, bool rectangular) {
    if (!Read_Section_Int(s.Num_Bar_Bundles) || !Read_Section_Int(s.Bars_Per_Bundle)) return false;
    if (rectangular && (!Read_Section_Int(s.Bundles_Along_Width) || !Read_Section_Int(s.Bundles_Along_Depth)))
        return false;
    if (!Read_Section_Int(s.Rebar_Layout_Code)) return false;
    if (!Check_Count(s.Num_Bar_Bundles, Max_Bars, "bar bundles of a section") ||
        !Check_Count(s.Bars_Per_Bundle, Max_Bars, "bars per bundle") ||
        (rectangular &&
         (!Check_Count(s.Bundles_Along_Width, Max_Bars, "bundle positions along the width of a rectangular layout") ||
          !Check_Count(s.Bundles_Along_Depth, Max_Bars, "bundle positions along the depth of a rectangular layout"))) ||
        !Check_Count(static_cast<long long>(s.Num_Bar_Bundles) * s.Bars_Per_Bundle, Max_Bars,
                     "bars of a section (bundles x bars per bundle)"))
        return false;
    s.NumBars = s.Num_Bar_Bundles * s.Bars_Per_Bundle;
    return true;
}

// The one bar size of a generated layout, its cover and the offset of the cage; every bar takes the size.
bool Read_Uniform_Bars(Pile_Section& s) {
    if (!Read_Section_Dimension(s.Bar_Diameter) || !Read_Section_Area(s.Bar_Area) ||
        !Read_Section_Dimension(s.Cover_Thickness) || !Read_Section_Dimension(s.Cage_Offset))
        return false;
    for (int i = 1; i <= s.NumBars; ++i) {
        s.Bar_Diameters(i) = s.Bar_Diameter;
        s.Bar_Areas(i) = s.Bar_Area;
    }
    return true;
}

void Apply_Cage_Offset(Pile_Section& s) {
    if (s.Cage_Offset == 0.0) return;
    for (int i = 1; i <= s.NumBars; ++i) s.Bar_Y(i) += s.Cage_Offset;
}

void Set_Layout_Flags(Pile_Section& s, bool circular, bool rectangular) {
    s.Rebar_Circular_Layout = circular;
    s.Rebar_Rectangular_Layout = rectangular;
}

void Read_Circular_Layout(Pile_Section& s) {
    Set_Layout_Flags(s, true, false);
    if (!Read_Bar_Steel(s) || !Read_Bundle_Counts(s, false) || !Read_Uniform_Bars(s)) return;
    const double D = s.Section_Type == Section_Type_Rectangular_Concrete
                         ? std::min(s.Section_Depth, s.Section_Diameter)
                         : s.Section_Diameter;
    if (Layout_Circular_Rebar(s.Bar_X, s.Bar_Y, D, s.Cover_Thickness, s.Bar_Diameter, s.Num_Bar_Bundles,
                              s.Bars_Per_Bundle))
        Apply_Cage_Offset(s);
}

void Read_Rectangular_Layout(Pile_Section& s) {
    Set_Layout_Flags(s, false, true);
    if (!Read_Bar_Steel(s) || !Read_Bundle_Counts(s, true) || !Read_Uniform_Bars(s)) return;
    if (Layout_Rectangular_Rebar(s.Bar_X, s.Bar_Y, s.Section_Width, s.Section_Depth, s.Cover_Thickness,
                                 s.Bar_Diameter, s.Num_Bar_Bundles, s.Bundles_Along_Width, s.Bundles_Along_Depth,
                                 s.Bars_Per_Bundle))
        Apply_Cage_Offset(s);
}

// Bars given one per line: a running number (not checked), a code kept as read, the diameter, the area and
// the position.
bool Read_Manual_Bars(Pile_Section& s) {
    int32_t bars = 0;
    if (!Read_Section_Int(bars) || !Check_Count(bars, Max_Bars, "bars of a section")) return false;
    s.NumBars = bars;
    const bool si = SI_Run();
    const double length_divisor = si ? Millimetres_Per_Metre : 1.0;
    const double area_divisor = si ? Square_Millimetres_Per_Square_Metre : 1.0;
    for (int i = 1; i <= bars; ++i) {
        Value_Line_Reader line(Current_Section_What(), Real_Bound::Checked_By_Reader);
        int32_t number = 0;
        if (!line.Int(number) || !line.Int(s.Manual_Bar_Codes(i)) || !line.Real(s.Bar_Diameters(i)) ||
            !line.Real(s.Bar_Areas(i)) || !line.Real(s.Bar_X(i)) || !line.Real(s.Bar_Y(i)))
            return false;
        for (const double value : {s.Bar_Diameters(i), s.Bar_Areas(i), s.Bar_X(i), s.Bar_Y(i)})
            if (!Check_Section_Value(value)) return false;
        s.Bar_Diameters(i) /= length_divisor;
        s.Bar_Areas(i) /= area_divisor;
        s.Bar_X(i) /= length_divisor;
        s.Bar_Y(i) /= length_divisor;
    }
    return true;
}

void Read_Layout_Lines(Pile_Section& s) {
    std::string line;
    if (!Read_Section_Text(line)) return;
    if (Same_Text(line, Circle_Layout_Line)) {
        Read_Circular_Layout(s);
    } else if (Same_Text(line, Rectangular_Layout_Line)) {
        Read_Rectangular_Layout(s);
    } else if (Same_Text(line, Manual_Layout_Line)) {
        Set_Layout_Flags(s, false, false);
        s.Cage_Offset = 0.0;  // bars given in place carry no offset
        if (Read_Bar_Steel(s)) Read_Manual_Bars(s);
    } else if (Same_Text(line, Manual_Layout_With_Offset_Line)) {
        Set_Layout_Flags(s, false, false);
        if (Read_Bar_Steel(s) && Read_Section_Dimension(s.Cage_Offset) && Read_Manual_Bars(s)) Apply_Cage_Offset(s);
    } else {
        // Reading on would take the bar lines for whatever follows them.
        Write_Unrecognized_Choice_Error("Unrecognized command for rebar layout option", line,
                                        {Circle_Layout_Line, Rectangular_Layout_Line, Manual_Layout_Line,
                                         Manual_Layout_With_Offset_Line});
    }
}

// ---------------------------------------------------------------------------------------------------------
// Confinement

// What makes the transverse steel of a confined section impossible: none at all, no strength, bars that do not
// fit in their spacing or across the core, an area no bar of the diameter has. Empty when it can exist.
struct Confinement_Fault {
    std::string problem;  // after "Section k is confined, but "
    std::string detail;   // a line of its own, when given
};

Confinement_Fault Impossible_Confinement(const Pile_Section& s) {
    const double dt = s.Transverse_Bar_Diameter;
    const double spacing = s.Transverse_Spacing;
    // Counts as reals: a product of counts could overflow an integer.
    const double per_spacing = s.Transverse_Bars_Per_Spacing;
    if (spacing <= 0.0) return {"the spacing of the transverse bars is zero or negative.", {}};
    if (s.Transverse_Bar_Area <= 0.0 || per_spacing <= 0.0)
        return {"it has no transverse steel (bar area or bars per spacing zero or negative).", {}};
    if (s.Rebar_Rectangular_Layout && (s.Rect_Confinement_Count_1 <= 0 || s.Rect_Confinement_Count_2 <= 0))
        return {"a rectangular layout needs transverse legs in both directions.", {}};
    if (s.Transverse_Yield_Stress <= 0.0)
        return {"the yield stress of its transverse bars is " + Section_Stress_Text(s.Transverse_Yield_Stress) + ":",
                "no steel has a strength of zero or less."};
    if (dt <= 0.0)
        return {"the diameter of its transverse bars is " + Section_Length_Text(dt) + ":",
                "no bar has a size of zero or less."};
    if (spacing <= per_spacing * dt)
        return {"the transverse bars of each spacing would overlap:",
                "a spacing of " + Section_Length_Text(spacing) + " holds " +
                    std::to_string(s.Transverse_Bars_Per_Spacing) + " bar(s) of " + Section_Length_Text(dt) +
                    " diameter."};
    // A bar's area lies within the square of its diameter; more would give a volumetric ratio of transverse
    // steel beyond what the bars' own volume allows.
    if (s.Transverse_Bar_Area > dt * dt)
        return {"its transverse bars have more area than bars of their diameter can have:",
                "an area of " + Section_Area_Text(s.Transverse_Bar_Area) + " for a diameter of " +
                    Section_Length_Text(dt) + " (at most the square of the diameter)."};
    if (!s.Rebar_Rectangular_Layout) return {};
    // The legs across the width (and across the depth) lie side by side within the hoop of the core.
    const double core_width = s.Section_Width + dt - 2.0 * s.Cover_Thickness;
    const double core_depth = s.Section_Depth + dt - 2.0 * s.Cover_Thickness;
    const double legs_x = s.Rect_Confinement_Count_1;
    const double legs_y = s.Rect_Confinement_Count_2;
    if (legs_x * dt > core_width + dt || legs_y * dt > core_depth + dt)
        return {"its transverse legs do not fit side by side across its core:",
                std::to_string(s.Rect_Confinement_Count_1) + " and " + std::to_string(s.Rect_Confinement_Count_2) +
                    " legs of " + Section_Length_Text(dt) + " across a core of " + Section_Length_Text(core_width) +
                    " by " + Section_Length_Text(core_depth) + "."};
    return {};
}

// The confined-concrete law divides by the spacing and by the transverse steel it describes, which must be steel
// that can exist: a confined section needs both, a rectangular one legs in both directions.
bool Check_Confinement_Data(const Pile_Section& s) {
    const Confinement_Fault fault = Impossible_Confinement(s);
    if (fault.problem.empty()) return true;
    const std::string problem =
        "Problem:  Section " + std::to_string(Run_Control.Current_Section_Number) + " is confined, but " +
        fault.problem;
    const std::string solution =
        "Solution: Enter the transverse bars that confine the section, or make it an unconfined section.";
    if (fault.detail.empty())
        Record_Input_Error(Confinement_Data_Error, {"", problem, solution, ""}, {.blank_lines = 1});
    else
        Record_Input_Error(Confinement_Data_Error, {"", problem, "          " + fault.detail, solution, ""},
                           {.blank_lines = 1});
    return false;
}

// A rectangular section is confined by the transverse legs across its width and depth, and the input gives
// them only with a rectangular bar layout; bars on a circle confine a circular core and need none. Any other
// bars (placed by hand, or none) would leave the confinement silently without effect.
bool Check_Confinement_Legs(const Pile_Section& s) {
    if (s.Section_Type != Section_Type_Rectangular_Concrete || s.Rebar_Rectangular_Layout || s.Rebar_Circular_Layout)
        return true;
    Record_Input_Error(
        Confinement_Legs_Error,
        {"",
         "Problem:  Section " + std::to_string(Run_Control.Current_Section_Number) +
             " is a confined rectangular section, but its bars are not in a rectangular layout,",
         "          so the input gives no transverse legs across its width and depth to confine it.",
         "Solution: Place the bars in a rectangular layout and enter its transverse legs, place them in a circle,",
         "          or make it an unconfined section.",
         ""},
        {.blank_lines = 1});
    return false;
}

bool Read_Strain_Hardening(Pile_Section& s) {
    std::string line;
    if (!Read_Section_Text(line)) return false;
    s.Strain_Hardening = Same_Text(line, "Strain Hardening for Longitudinal Reinforcement");
    if (!s.Strain_Hardening) return true;
    return Read_Section_Real(s.Strain_Hardening_Ratio) && Read_Section_Real(s.Strain_Hardening_Strain) &&
           Read_Section_Real(s.Ultimate_Steel_Strain);
}

}  // namespace

void Read_Concrete() {
    Write_Progress("Reading concrete property data for Section ");
    Pile_Section& s = Current_Section();
    if (!Read_Section_Real(s.Concrete_Strength) || !Read_Section_Dimension(s.Max_Aggregate_Size)) return;
    if (!Read_Tensile_Strength_Option(s)) return;
    Read_Stress_Strain_Option(s);
}

void Read_Softening_Option() {
    Write_Progress("Reading adjust softening property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, Softening_Kept_Line)) {
        s.Adjust_Softening = false;
    } else if (Same_Text(line, Softening_Adjusted_Line)) {
        s.Adjust_Softening = true;
    } else {
        Write_Unrecognized_Choice_Error("Unrecognized command for adjust softening option", line,
                                        {Softening_Kept_Line, Softening_Adjusted_Line});
    }
}

void Read_Rebar() {
    Write_Progress("Reading rebar property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, No_Rebar_Line)) {
        s.NumBars = 0;
        Set_Layout_Flags(s, false, false);
        return;
    }
    if (Same_Text(line, Same_Rebar_Line)) {
        s.Rebar_Same_As_Above = true;
    } else if (Same_Text(line, Own_Rebar_Line)) {
        s.Rebar_Same_As_Above = false;
    } else {
        Write_Unrecognized_Choice_Error("Unrecognized command for rebar continuation from section above option", line,
                                        {No_Rebar_Line, Own_Rebar_Line, Same_Rebar_Line});
        return;
    }
    Read_Layout_Lines(s);
}

void Read_Confinement() {
    Write_Progress("Reading confined property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, Unconfined_Line)) {
        s.Confined = false;
        return;
    }
    if (!Same_Text(line, Confined_Line)) {
        Write_Unrecognized_Choice_Error("Unrecognized command for confined option", line,
                                        {Unconfined_Line, Confined_Line});
        return;
    }
    s.Confined = true;
    if (!Check_Confinement_Legs(s)) return;
    if (!Read_Section_Int(s.Confinement_Type) || !Read_Section_Int(s.Confinement_Code_2) ||
        !Read_Section_Int(s.Transverse_Bars_Per_Spacing))
        return;
    if (s.Rebar_Rectangular_Layout &&
        (!Read_Section_Int(s.Rect_Confinement_Count_1) || !Read_Section_Int(s.Rect_Confinement_Count_2)))
        return;
    if (!Read_Section_Real(s.Transverse_Yield_Stress) || !Read_Section_Dimension(s.Transverse_Bar_Diameter) ||
        !Read_Section_Area(s.Transverse_Bar_Area) || !Read_Section_Dimension(s.Transverse_Spacing))
        return;
    if (!Check_Confinement_Data(s)) return;
    Read_Strain_Hardening(s);
}
