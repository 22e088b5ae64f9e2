#include "input/input_errors.h"

#include <string>

#include "base/text.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "state/analysis_files.h"
#include "state/run_control.h"

namespace {
// The number of the reader's short blocks, which have no title line.
constexpr int Short_Input_Error = 95;
constexpr std::string_view Problem_Indent = "          ";
}  // namespace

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
    Record_Input_Error(Short_Input_Error, lines, {.title = Error_Title::None, .files = Error_Files::Report});
}

std::string Quoted_Line(std::string_view line) {
    return std::string(Problem_Indent) + "\"" + std::string(Trim_Right(line)) + "\"";
}

std::string Choice_Line(std::string_view choice) { return std::string(Problem_Indent) + std::string(choice); }

void Write_Unrecognized_Choice_Error(std::string_view what, std::string_view line,
                                     std::initializer_list<std::string_view> choices) {
    Record_Input_Error(
        Short_Input_Error,
        [&](Text_Output& file) {
            Write_Lines(file, {"", "INPUT ERROR - " + std::string(what), "The line", Quoted_Line(line),
                               "is none of these lines, which are written exactly so:"});
            for (const std::string_view choice : choices) file.Line(Choice_Line(choice));
        },
        {.title = Error_Title::None, .files = Error_Files::Report});
}
