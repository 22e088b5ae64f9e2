#include "input/section_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/units.h"
#include "input/input_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

constexpr int Pipe_Wall_Error = 42;
constexpr int Section_Value_Error = 57;

// Millimetre-based SI input is scaled by the given factor; US customary input is stored as given.
bool Read_Scaled(double& value, double si_divisor) {
    if (!Read_Section_Real(value)) return false;
    if (SI_Run()) value /= si_divisor;
    return true;
}

}  // namespace

Pile_Section& Current_Section() { return Pile_Sections.Section(Run_Control.Current_Section_Number); }

std::string Current_Section_What() {
    return "the data of section " + std::to_string(Run_Control.Current_Section_Number) + " of the SECTIONS block";
}

bool Read_Section_Int(int32_t& value) { return Read_Int(value, Current_Section_What()); }
bool Read_Section_Real(double& value) {
    return Read_Real(value, Current_Section_What(), Real_Bound::Checked_By_Reader) && Check_Section_Value(value);
}

bool Check_Section_Value(double value, std::string_view what) {
    const bool derived = !what.empty();
    if (derived ? std::isfinite(value) : std::abs(value) <= Largest_Input_Value) return true;
    const std::string section = std::to_string(Run_Control.Current_Section_Number);
    if (derived) {
        Record_Input_Error(Section_Value_Error,
                           {"",
                            "Problem:  The " + std::string(what) + " of section " + section +
                                " computed from its input is not a finite number.",
                            "Solution: Correct the values of the section.", ""},
                           {.blank_lines = 1});
        return false;
    }
    Write_Value_Too_Large_Error(
        Section_Value_Error, value, "the data of section " + section,
        {"          which no section value reaches: the areas, moments of inertia, forces and moments of the",
         "          section would not be finite numbers."});
    return false;
}

bool Read_Section_Text(std::string& line) { return Read_Text_Line(line, Current_Section_What()); }
bool Read_Section_Dimension(double& value) { return Read_Scaled(value, 1000.0); }
bool Read_Section_Area(double& value) { return Read_Scaled(value, 1.0e6); }
bool Read_Section_Inertia(double& value) { return Read_Scaled(value, 1.0e12); }
bool Read_Section_Plastic_Modulus(double& value) { return Read_Scaled(value, 1.0e9); }

namespace {

// A text line of an AISC shape, kept as read (blank-padded), also when the file ends before it.
bool Read_AISC_Text(Fixed_Text<AISC_Text_Length>& text) {
    std::string line;
    const bool read = Read_Section_Text(line);
    text = line;
    return read;
}

// A length in the units of the input: inches, or millimetres for SI.
double Shown_Length(double length) { return SI_Run() ? length * Millimetres_Per_Metre : length; }
const char* Length_Unit() { return SI_Run() ? " mm" : " in"; }

}  // namespace

std::string Section_Length_Text(double length) {
    return Format_Fixed_Trimmed(Shown_Length(length), 0, 3) + Length_Unit();
}

std::string Section_Small_Length_Text(double length) {
    // Three significant digits, never fewer decimals than the other lengths: an overlap of a thousandth of an
    // inch or of a millimetre stays visible beside them.
    const double shown = Shown_Length(length);
    const double magnitude = std::abs(shown);
    const int decimals = magnitude > 0.0 && std::isfinite(magnitude)
                             ? std::clamp(2 - static_cast<int>(std::floor(std::log10(magnitude))), 3, 12)
                             : 3;
    return Format_Fixed_Trimmed(shown, 0, decimals) + Length_Unit();
}

std::string Section_Area_Text(double area) {
    return SI_Run() ? Format_Fixed_Trimmed(area * Square_Millimetres_Per_Square_Metre, 0, 3) + " sq. mm"
                    : Format_Fixed_Trimmed(area, 0, 3) + " sq. in.";
}

std::string Section_Inertia_Text(double inertia) {
    const double mm4_per_m4 = Square_Millimetres_Per_Square_Metre * Square_Millimetres_Per_Square_Metre;
    return SI_Run() ? Format_Fixed_Trimmed(inertia * mm4_per_m4, 0, 3) + " mm^4"
                    : Format_Fixed_Trimmed(inertia, 0, 3) + " in^4";
}

std::string Section_Plastic_Modulus_Text(double plastic_modulus) {
    const double mm3_per_m3 = Square_Millimetres_Per_Square_Metre * Millimetres_Per_Metre;
    return SI_Run() ? Format_Fixed_Trimmed(plastic_modulus * mm3_per_m3, 0, 3) + " mm^3"
                    : Format_Fixed_Trimmed(plastic_modulus, 0, 3) + " in^3";
}

std::string Section_Force_Text(double force) {
    return Format_Fixed_Trimmed(force, 0, 3) + (SI_Run() ? " kN" : " lbs");
}

std::string Section_Stress_Text(double stress) {
    return Format_Fixed_Trimmed(stress, 0, 3) + (SI_Run() ? " kPa" : " psi");
}

bool Check_Pipe_Wall(double diameter, double wall, std::string_view pipe) {
    if (wall >= 0.0 && wall <= diameter / 2.0) return true;
    Record_Input_Error(
        Pipe_Wall_Error,
        {"",
         "Problem:  The " + std::string(pipe) + " of section " + std::to_string(Run_Control.Current_Section_Number) +
             " has a wall thickness of " + Section_Length_Text(wall) + " and a diameter of " +
             Section_Length_Text(diameter) + ".",
         wall < 0.0 ? "          A wall thickness cannot be negative."
                    : "          A wall cannot be thicker than half the diameter of its pipe.",
         "Solution: Correct the diameter and the wall thickness of the section.", ""},
        {.blank_lines = 1});
    return false;
}

bool Read_Pipe_Dimensions(double& diameter, double& wall, std::string_view pipe) {
    return Read_Section_Dimension(diameter) && Read_Section_Dimension(wall) && Check_Pipe_Wall(diameter, wall, pipe);
}

bool Read_AISC_Identity(Pile_Section& section) {
    return Read_Section_Int(section.AISC_Family_Code) && Read_Section_Int(section.AISC_Shape_Code) &&
           Read_AISC_Text(section.AISC_Section_Type) && Read_AISC_Text(section.AISC_Section_Name);
}

bool Read_Steel_Shape_Dimensions(Pile_Section& section, double& flange_width, double& depth) {
    return Read_Section_Dimension(flange_width) && Read_Section_Dimension(depth) &&
           Read_Section_Dimension(section.Flange_Thickness) && Read_Section_Dimension(section.Web_Thickness);
}
