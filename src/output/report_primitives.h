#pragma once
// The report's building blocks: section headings, number fields chosen by magnitude, integer fields, blanks,
// fixed texts, line ends, the p-y point tables of the p-y models and the unit words of the unit system.
// They write only to the report file; the same value comes out character for character the same wherever
// it is written.

#include <string>
#include <string_view>

#include "output/number_format.h"

// Texts of the fields, for writers that compose lines elsewhere (and for tests).
std::string Real_Field_Text(double value, int width, Decimal_Mark mark);
std::string Real_Field_12_Text(double value, Decimal_Mark mark);

void Write_Section_Heading(std::string_view title);
void Write_Real_Field(double value, int width);
void Write_Int_Field(long long value, int width);
void Write_Blanks(int count);
void Write_End_Of_Line();
void Write_Centred_Text(std::string_view text, int width);
void Write_Py_Table_Heading(int unit_code);
void Write_Py_Table_Row(double y, double p);
// The label, "= " at column 56, the value in a 12-character field, a blank and the unit texts run together.
void Write_Labelled_Value(std::string_view label, double value, std::string_view unit_1 = {},
                          std::string_view unit_2 = {}, std::string_view unit_3 = {},
                          std::string_view unit_4 = {}, std::string_view unit_5 = {});
void Write_Dashes_And_Blanks(int dashes, int blanks);

// Fills Report_Unit_Labels for unit code 1 (US customary), 2 (SI) or 3 (generic); any other code sets only
// the single symbols.
void Set_Unit_Labels(int unit_code);

// The two heading lines of soil-model codes 1..17 (empty for other codes).
std::string_view Soil_Model_Heading_1(int code);
std::string_view Soil_Model_Heading_2(int code);
