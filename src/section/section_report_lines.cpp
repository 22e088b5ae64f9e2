#include "section/section_report_lines.h"

#include "base/units.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/run_control.h"
#include "state/section_unit_code.h"

namespace {

constexpr std::size_t Equals_Column = 56;

}  // namespace

std::string Value_Line_Label(std::string_view label) {
    std::string line(label);
    line.resize(Equals_Column - 1, ' ');
    return line + "= ";
}

std::string Section_Value_Text(std::string_view label, double value) {
    return Value_Line_Label(label) + Real_Field_Text(value, 12, Report_File.Mark());
}

void Write_Section_Value_Line(std::string_view label, double value, std::string_view unit) {
    std::string line = Section_Value_Text(label, value);
    if (!unit.empty()) line += " " + std::string(unit);
    Report_File.Line(line);
}

void Write_Section_Length_Line(double length) {
    if (Section_In_US_Units()) Write_Section_Value_Line("Length of Section", length / Inches_Per_Foot, "ft");
    else Write_Section_Value_Line("Length of Section", length, "m");
}
