#pragma once
// Lines shared by the echoes of the pile sections and of the soil layers: value lines with "= " at column 56,
// the numbered input error blocks that the echo raises, and the frame lines of a pile section block.

#include <initializer_list>
#include <string>
#include <string_view>

struct Pile_Section;

// The label padded with blanks so that "= " starts at column 56, followed by "= ".
std::string Value_Label(std::string_view label);
// Pads the line with blanks so that `text` starts at `column` (counted from 1), then appends it.
void Append_At_Column(std::string& line, int column, std::string_view text);
// Fixed and scientific forms with the report's decimal mark, for fields that stand in a report line.
std::string Report_Fixed(double value, int width, int decimals);
std::string Report_Scientific(double value, int width, int decimals);
// A real truncated toward zero, for printing as an integer: a value beyond the 32-bit range is held at the
// end of the range and a value that is not a number gives 0, so the conversion is always defined.
long long Truncated_Count(double value);

// The label, then `text` from column 56 (the text carries its own "= ").
void Write_Text_Value_Line(std::string_view label, std::string_view text);
// The label, "= " and the value in a 12-character field; nothing follows the value.
void Write_Value_Line_Without_Unit(std::string_view label, double value);
// A unit label without its trailing blanks.
std::string Unit_Text(std::string_view unit_label);

// The count of entries to visit in a table of `room` entries: a count beyond the room (which the readers and
// the echo's own cross-checks report) never makes the echo read past the table.
int Bounded_Count(int count, int room);

// "   Section k" followed by the text of the section's kind.
void Write_Section_Title(int section, std::string_view kind_text);
// "   Length of section" with the section length in the depth unit.
void Write_Section_Length_Line(const Pile_Section& section);
// A dimension of the section (diameter, width, thickness) in the length unit.
void Write_Section_Dimension_Line(std::string_view label, double value);
// The section's AISC type and name, each in full (256 characters, trailing blanks included) from column 56.
void Write_AISC_Text_Lines(const Pile_Section& section, std::string_view type_label, std::string_view name_label);
