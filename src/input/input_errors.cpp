#include "input/input_errors.h"

#include <string>

#include "base/text.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "state/analysis_files.h"
#include "state/run_control.h"

void Write_Unrecognized_Line_Error(std::string_view line, Error_Lines preface, bool preface_in_messages) {
    const std::string shown = Pad_Text(line, File_Name_Length);
    const std::string title = Error_Title_Text(Error_Family::Input, 99, Error_Title::Short);
    Record_Input_Error(
        99,
        [&](Text_Output& file) {
            if (&file == &Report_File || preface_in_messages) Write_Lines(file, preface);
            Write_Lines(file, {"", "", title, "", "The following line is unrecognized or is out-of-order", "", shown,
                               "", ""});
        },
        {.title = Error_Title::None});
}

void Write_Out_Of_Order_Error() {
    Record_Input_Error(99, {"", "The input line was unrecognized or is out-of-order", "", ""},
                       {.blank_lines = 2, .title = Error_Title::Short});
}

void Write_Input_Error_Lines(Error_Lines lines) {
    Record_Input_Error(95, lines, {.title = Error_Title::None, .files = Error_Files::Report});
}
