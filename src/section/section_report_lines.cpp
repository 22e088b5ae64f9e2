#include "section/section_report_lines.h"

#include <string>

#include "engine/output/report_primitives.h"
#include "engine/output/run_files.h"

void Write_Section_Value_Line(std::string_view label, double value, std::string_view unit) {
    std::string line(label);
    line.resize(55, ' ');
    line += "= " + Real_Field_Text(value, 12, Report_File.Mark());
    if (!unit.empty()) line += " " + std::string(unit);
    Report_File.Line(line);
}
