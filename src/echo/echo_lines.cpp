#include "echo/echo_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"

namespace {
constexpr std::size_t Value_Label_Columns = 55;
}  // namespace

std::string Value_Label(std::string_view label) { return Pad_Text(label, Value_Label_Columns) + "= "; }

void Append_At_Column(std::string& line, int column, std::string_view text) {
    const std::size_t start = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    if (line.size() < start) line.append(start - line.size(), ' ');
    line += text;
}

std::string Report_Fixed(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals, Report_File.Mark());
}

std::string Report_Scientific(double value, int width, int decimals) {
    return Format_Scientific(value, width, decimals, Report_File.Mark());
}

long long Truncated_Count(double value) {
    constexpr double Lowest = std::numeric_limits<int32_t>::min();
    constexpr double Highest = std::numeric_limits<int32_t>::max();
    if (std::isnan(value)) return 0;
    if (value <= Lowest) return static_cast<long long>(Lowest);
    if (value >= Highest) return static_cast<long long>(Highest);
    return static_cast<long long>(std::trunc(value));
}

void Write_Text_Value_Line(std::string_view label, std::string_view text) {
    Report_File.Line(Pad_Text(label, Value_Label_Columns) + std::string(text));
}

void Write_Value_Line_Without_Unit(std::string_view label, double value) {
    Report_File.Line(Value_Label(label) + Real_Field_Text(value, 12, Report_File.Mark()));
}

std::string Unit_Text(std::string_view unit_label) { return std::string(Trim_Right(unit_label)); }

int Bounded_Count(int count, int room) { return std::clamp(count, 0, room); }

void Write_Section_Title(int section, std::string_view kind_text) {
    Report_File.Line("   Section " + std::to_string(section) + std::string(kind_text));
}

void Write_Section_Length_Line(const Pile_Section& section) {
    Write_Labelled_Value("   Length of section", section.Section_Length, Report_Unit_Labels.Depth_Unit);
}

void Write_Section_Dimension_Line(std::string_view label, double value) {
    Write_Labelled_Value(label, value, Report_Unit_Labels.Length_Unit);
}

void Write_AISC_Text_Lines(const Pile_Section& section, std::string_view type_label, std::string_view name_label) {
    Write_Text_Value_Line(type_label, "= " + Pad_Text(section.AISC_Section_Type, AISC_Text_Length));
    Write_Text_Value_Line(name_label, "= " + Pad_Text(section.AISC_Section_Name, AISC_Text_Length));
}
