#pragma once
// Recording of errors and warnings. A routine that finds an error writes its own numbered block, then calls
// Record_Error_Stop, which stores the number in Run_Control; every caller tests Run_Has_Error() after each
// call and returns. Warnings stop nothing: they are counted by code and summarised at the end of the run.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Text_Output;

// "INP" or "RUN" and the error's own number in five digits: Error_Stop_Code("INP", 25) is "INP00025".
std::string Error_Stop_Code(std::string_view family, int number);

void Record_Error_Stop(std::string_view code, int32_t number);
// Records Input Data Error n: code "INP" and n in five digits, number 100 + n.
void Record_Input_Error(int number);
// A numbered input data error of the common form, to the report and then the runtime message file: an empty
// line, "**** Input Data Error No. n ****", an empty line, the given "Problem:" and "Solution:" lines and an
// empty line; then the error is recorded.
void Write_Input_Data_Error(int number, std::initializer_list<std::string_view> lines);
void Record_Warning(int32_t code);
void Write_Warning_Summary();

// The run status that the warning log gives after the summary: the code when exactly one code was counted,
// -300 when more were, 0 when none.
int32_t Warning_Status();

// "The analysis ended due to input error No. n." or "... runtime error No. n.", between empty lines, to the
// runtime message file and then to the report, for error numbers 100 .. 299; nothing for other numbers.
void Write_Error_Ending_Line(int32_t error_number);

// Writes lines to a file; an empty text is an empty line.
void Write_Lines(Text_Output& file, std::initializer_list<std::string_view> lines);
// The same lines to the report and then to the runtime message file.
void Write_Lines_To_Report_And_Messages(std::initializer_list<std::string_view> lines);

// Lines of the summary text of a warning code (|code|), empty when the code has none.
const std::vector<std::string_view>& Warning_Text(int code);
