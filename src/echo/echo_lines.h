#pragma once
// Lines shared by the echoes of the pile sections and of the soil layers: value lines with "= " at column 56,
// the numbered input error blocks that the echo raises, and the frame lines of a pile section block.

#include <initializer_list>
#include <string>
#include <string_view>

struct Pile_Section;

// The label blank-padded to the 55 columns in front of the "= " of a value line.
std::string Value_Line_Label(std::string_view label);
// The label, then `text` from column 56 (the text carries its own "= ").
void Write_Text_Value_Line(std::string_view label, std::string_view text);
// The label, "= " and the value in a 12-character field; nothing follows the value.
void Write_Value_Line_Without_Unit(std::string_view label, double value);
// A unit label without its trailing blanks.
std::string Unit_Text(std::string_view unit_label);

// The count of entries to visit in a table of `room` entries: a count beyond the room (which the readers and
// the echo's own cross-checks report) never makes the echo read past the table.
int Bounded_Count(int count, int room);

// An input data error found by the echo: a blank line, "**** Input Data Error No. n ****", a blank line, the
// lines of the problem and its solution and a blank line, to the report and then to the runtime message
// file; then the error is recorded as "INP" and n in five digits with the number 100 + n.
void Write_Echo_Input_Error(int error, std::initializer_list<std::string> lines);

// "   Section k" followed by the text of the section's kind.
void Write_Section_Title(int section, std::string_view kind_text);
// "   Length of section" with the section length in the depth unit.
void Write_Section_Length_Line(const Pile_Section& section);
// A dimension of the section (diameter, width, thickness) in the length unit.
void Write_Section_Dimension_Line(std::string_view label, double value);
// The section's AISC type and name, each in full (256 characters, trailing blanks included) from column 56.
void Write_AISC_Text_Lines(const Pile_Section& section, std::string_view type_label, std::string_view name_label);
