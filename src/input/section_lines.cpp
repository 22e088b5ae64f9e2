#include "input/section_lines.h"

#include "input/input_lines.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

// Millimetre-based SI input is scaled by the given factor; US customary input is stored as given.
bool Read_Scaled(double& value, double si_divisor) {
    if (!Read_Section_Real(value)) return false;
    if (Program_Options.IUNITS == Units_Code_SI) value /= si_divisor;
    return true;
}

}  // namespace

Pile_Section& Current_Section() { return Pile_Sections.Section(Run_Control.Current_Section_Number); }

std::string Current_Section_What() {
    return "the data of section " + std::to_string(Run_Control.Current_Section_Number) + " of the SECTIONS block";
}

bool Read_Section_Int(int32_t& value) { return Read_Int(value, Current_Section_What()); }
bool Read_Section_Real(double& value) { return Read_Real(value, Current_Section_What()); }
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

}  // namespace

bool Read_AISC_Identity(Pile_Section& section) {
    return Read_Section_Int(section.AISC_Family_Code) && Read_Section_Int(section.AISC_Shape_Code) &&
           Read_AISC_Text(section.AISC_Section_Type) && Read_AISC_Text(section.AISC_Section_Name);
}

bool Read_Steel_Shape_Dimensions(Pile_Section& section, double& flange_width, double& depth) {
    return Read_Section_Dimension(flange_width) && Read_Section_Dimension(depth) &&
           Read_Section_Dimension(section.Flange_Thickness) && Read_Section_Dimension(section.Web_Thickness);
}
