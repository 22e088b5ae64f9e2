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

// Reads the next line of a group of lines that this build cannot read yet and refuses it with the Input
// Error 99 block, so that such input is never skipped silently.
void Refuse_Lines_Not_Readable(std::string_view what);
