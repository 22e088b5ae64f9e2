#pragma once
// The value line of the section blocks: the label from column 1, "= " at columns 56 and 57, the value in the
// report's 12-character real field from column 58, then, when given, a blank and the unit word as it stands
// (fixed-width words keep their blanks). Without a unit the line ends after the value.

#include <string>
#include <string_view>

void Write_Section_Value_Line(std::string_view label, double value, std::string_view unit = {});

// The label blank-padded to column 55 and "= ": the start of every value line of the section blocks.
std::string Value_Line_Label(std::string_view label);

// The label and the value in the report's 12-character real field, for lines that go on differently.
std::string Section_Value_Text(std::string_view label, double value);

// "Length of Section" in feet (US customary, the length given in inches) or metres (SI).
void Write_Section_Length_Line(double length);
