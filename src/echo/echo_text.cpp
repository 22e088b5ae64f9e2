#include "echo/echo_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/messages.h"
#include "engine/number_format.h"
#include "engine/run_files.h"
#include "state/run_control.h"
#include "state/text.h"

namespace {
constexpr std::size_t Value_Label_Columns = 55;
}

std::string Value_Label(std::string_view label) { return Pad_Text(label, Value_Label_Columns) + "= "; }

void Append_At_Column(std::string& line, int column, std::string_view text) {
    const std::size_t start = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    if (line.size() < start) line.append(start - line.size(), ' ');
    line += text;
}

void Write_Lines_To_Messages_And_Report(std::initializer_list<std::string_view> lines) {
    Write_Lines(Run_Message_File, lines);
    Write_Lines(Report_File, lines);
}

void Record_Input_Error(int number) { Record_Error_Stop(Error_Stop_Code("INP", number), Input_Error_Base + number); }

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
