#pragma once
// Error blocks of the input reader.

#include <initializer_list>
#include <string_view>

// The Input Error 99 block showing an unrecognised or misplaced line (to the report and then the runtime
// message file), then the error is recorded with number 199.
void Write_Unrecognized_Line_Error(std::string_view line);

// The short Input Error 99 block that shows no line (to the report and then the runtime message file), then
// the error is recorded with number 199.
void Write_Out_Of_Order_Error();

// An error block that goes to the report alone (its lines as given), then the error is recorded with code
// "INP" and n, and number 100 + n.
void Write_Report_Error_Block(int number, std::initializer_list<std::string_view> lines);
