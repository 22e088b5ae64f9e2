#pragma once
// The plot output file's common form: the values of a record in fixed-width fields (integers in 5 columns,
// reals in 15 columns of scientific form with 7 decimals, always with a decimal point), then blanks up to
// column 119 and the record's label from column 120 (directly after the values when they reach further).

#include <string>
#include <string_view>

constexpr int Plot_Label_Column = 120;

std::string Plot_Int(long long value);
std::string Plot_Real(double value);

// One record: the values as composed, then the label from column 120. A record without label ends after
// its values.
void Write_Plot_Record(std::string_view values, std::string_view label = {});
