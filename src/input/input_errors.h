#pragma once
// Error blocks of the input reader.

#include <initializer_list>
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
