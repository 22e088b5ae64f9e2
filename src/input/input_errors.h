#pragma once
// Error blocks of the input reader.

#include <initializer_list>
#include <string>
#include <string_view>

#include "output/messages.h"

// The Input Error 99 block showing an unrecognised or misplaced line (to the report and then the runtime
// message file), then the error is recorded with number 199. Lines that say what was being read may come
// before the block: in the report, and also in the runtime message file when `preface_in_messages`.
void Write_Unrecognized_Line_Error(std::string_view line, Error_Lines preface = {}, bool preface_in_messages = false);

// The short Input Error 99 block that shows no line (to the report and then the runtime message file), then
// the error is recorded with number 199.
void Write_Out_Of_Order_Error();

// The reader's short Input Error 95 block: its lines ("INPUT ERROR - ..." and what follows) to the report
// alone, then the error is recorded with number 195.
void Write_Input_Error_Lines(Error_Lines lines);

// A refused line as read (without its trailing blanks), in quotes so that its blanks show, indented to stand
// under the text of a "Problem:" line.
std::string Quoted_Line(std::string_view line);

// One of the texts that a refused line may be, indented in the same way.
std::string Choice_Line(std::string_view choice);

// The reader's short Input Error 95 block for a line that must be one of a few fixed texts: "INPUT ERROR - "
// and `what`, the line as read and the texts it may be, to the report alone.
void Write_Unrecognized_Choice_Error(std::string_view what, std::string_view line,
                                     std::initializer_list<std::string_view> choices);
