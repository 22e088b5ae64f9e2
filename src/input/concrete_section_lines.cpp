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

// An option line that names none of its choices: the reader's short block to the report (input error 95).
void Write_Unrecognized_Option(std::string_view text) {
    Write_Input_Error_Lines({"", "INPUT ERROR - " + std::string(text)});
}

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
                                {&s.Concrete_Curve_Strain(i), &s.Concrete_Curve_Stress(i)}))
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
        Value_Line_Reader line(Current_Section_What());
        int32_t number = 0;
        if (!line.Int(number) || !line.Int(s.Manual_Bar_Codes(i)) || !line.Real(s.Bar_Diameters(i)) ||
            !line.Real(s.Bar_Areas(i)) || !line.Real(s.Bar_X(i)) || !line.Real(s.Bar_Y(i)))
            return false;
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
    if (Same_Text(line, "Rebar in circle")) {
        Read_Circular_Layout(s);
    } else if (Same_Text(line, "Rebar in Rectangular Layout")) {
        Read_Rectangular_Layout(s);
    } else if (Same_Text(line, "Rebar in manual layout")) {
        Set_Layout_Flags(s, false, false);
        s.Cage_Offset = 0.0;  // bars given in place carry no offset
        if (Read_Bar_Steel(s)) Read_Manual_Bars(s);
    } else if (Same_Text(line, "Rebar in layout manual")) {
        Set_Layout_Flags(s, false, false);
        if (Read_Bar_Steel(s) && Read_Section_Dimension(s.Cage_Offset) && Read_Manual_Bars(s)) Apply_Cage_Offset(s);
    } else {
        // Reading on would take the bar lines for whatever follows them.
        Write_Unrecognized_Option("Unrecognized command for rebar layout option");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Confinement

// The confined-concrete law divides by the spacing and by the transverse steel it describes: a confined
// section needs both, and a rectangular one legs in both directions.
bool Check_Confinement_Data(const Pile_Section& s) {
    std::string problem;
    if (s.Transverse_Spacing <= 0.0)
        problem = "the spacing of the transverse bars is zero or negative.";
    else if (s.Transverse_Bar_Area <= 0.0 || s.Transverse_Bars_Per_Spacing <= 0)
        problem = "it has no transverse steel (bar area or bars per spacing zero or negative).";
    else if (s.Rebar_Rectangular_Layout && (s.Rect_Confinement_Count_1 <= 0 || s.Rect_Confinement_Count_2 <= 0))
        problem = "a rectangular layout needs transverse legs in both directions.";
    if (problem.empty()) return true;
    Record_Input_Error(
        Confinement_Data_Error,
        {"", "Problem:  Section " + std::to_string(Run_Control.Current_Section_Number) + " is confined, but " + problem,
         "Solution: Enter the transverse bars that confine the section, or make it an unconfined section.", ""},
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
    if (Same_Text(line, "Do not Adjust Softening of Moment Curvature")) {
        s.Adjust_Softening = false;
    } else if (Same_Text(line, "Adjust Softening of Moment Curvature")) {
        s.Adjust_Softening = true;
    } else {
        Write_Unrecognized_Option("Unrecognized command for adjust softening option");
    }
}

void Read_Rebar() {
    Write_Progress("Reading rebar property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, "No rebar")) {
        s.NumBars = 0;
        Set_Layout_Flags(s, false, false);
        return;
    }
    if (Same_Text(line, "Rebar Arrangement Same As Section Above")) {
        s.Rebar_Same_As_Above = true;
    } else if (Same_Text(line, "Rebar Arrangement Not Same As Section Above")) {
        s.Rebar_Same_As_Above = false;
    } else {
        Write_Unrecognized_Option("Unrecognized command for rebar continuation from section above option");
        return;
    }
    Read_Layout_Lines(s);
}

void Read_Confinement() {
    Write_Progress("Reading confined property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, "Unconfined Section")) {
        s.Confined = false;
        return;
    }
    if (!Same_Text(line, "Confined Section")) {
        Write_Unrecognized_Option("Unrecognized command for confined option");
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
