#include "echo/echo_lines.h"

#include <algorithm>
#include <vector>

#include "engine/messages.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/text.h"

namespace {
constexpr std::size_t Value_Line_Label_Columns = 55;
}  // namespace

std::string Value_Line_Label(std::string_view label) { return Pad_Text(label, Value_Line_Label_Columns); }

void Write_Text_Value_Line(std::string_view label, std::string_view text) {
    Report_File.Line(Value_Line_Label(label) + std::string(text));
}

void Write_Value_Line_Without_Unit(std::string_view label, double value) {
    Report_File.Line(Value_Line_Label(label) + "= " + Real_Field_Text(value, 12, Report_File.Mark()));
}

std::string Unit_Text(std::string_view unit_label) { return std::string(Trim_Right(unit_label)); }

int Bounded_Count(int count, int room) { return std::clamp(count, 0, room); }

void Write_Echo_Input_Error(int error, std::initializer_list<std::string> lines) {
    std::vector<std::string> block = {"", "**** Input Data Error No. " + std::to_string(error) + " ****", ""};
    block.insert(block.end(), lines.begin(), lines.end());
    block.emplace_back();
    for (Text_Output* file : {&Report_File, &Run_Message_File})
        for (const std::string& line : block) file->Line(line);
    Record_Error_Stop(Error_Stop_Code("INP", error), Input_Error_Base + error);
}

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
