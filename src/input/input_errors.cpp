#include "input/input_errors.h"

#include <string>

#include "engine/output/messages.h"
#include "engine/output/run_files.h"
#include "input/input_lines.h"
#include "state/analysis_files.h"
#include "state/run_control.h"
#include "state/text.h"

void Write_Unrecognized_Line_Error(std::string_view line) {
    const std::string shown = Pad_Text(line, File_Name_Length);
    Record_Input_Error(99, {"", "The following line is unrecognized or is out-of-order", "", shown, "", ""},
                       {.blank_lines = 2, .title = Error_Title::Short});
}

void Write_Out_Of_Order_Error() {
    Record_Input_Error(99, {"", "The input line was unrecognized or is out-of-order", "", ""},
                       {.blank_lines = 2, .title = Error_Title::Short});
}

void Refuse_Lines_Not_Readable(std::string_view what) {
    std::string line;
    if (!Read_Text_Line(line, what)) return;
    Write_Unrecognized_Line_Error(line);
}
