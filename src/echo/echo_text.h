#pragma once
// Line-building helpers shared by the echo writers.

#include <initializer_list>
#include <string>
#include <string_view>

// The label padded with blanks so that "= " starts at column 56, followed by "= ".
std::string Value_Label(std::string_view label);

// Pads the line with blanks so that `text` starts at `column` (counted from 1), then appends it.
void Append_At_Column(std::string& line, int column, std::string_view text);

// The lines to the runtime message file and then the same lines to the report: the order in which the echo
// writes its error blocks.
void Write_Lines_To_Messages_And_Report(std::initializer_list<std::string_view> lines);

// Records Input Data Error n: code "INP" and n in five digits, number 100 + n.
void Record_Input_Error(int number);

// Fixed and scientific forms with the report's decimal mark, for fields that stand in a report line.
std::string Report_Fixed(double value, int width, int decimals);
std::string Report_Scientific(double value, int width, int decimals);

// A real truncated toward zero, for printing as an integer: a value beyond the 32-bit range is held at the
// end of the range and a value that is not a number gives 0, so the conversion is always defined.
long long Truncated_Count(double value);
