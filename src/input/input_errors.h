#pragma once
// Error blocks of the input reader.

#include <string_view>

// The Input Error 99 block showing an unrecognised or misplaced line (to the report and then the runtime
// message file), then the error is recorded with number 199.
void Write_Unrecognized_Line_Error(std::string_view line);
