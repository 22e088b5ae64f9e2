#include "input/input_errors.h"

#include <string>

#include "engine/output/messages.h"
#include "engine/output/run_files.h"
#include "state/analysis_files.h"
#include "state/run_control.h"
#include "state/text.h"

void Write_Unrecognized_Line_Error(std::string_view line) {
    const std::string shown = Pad_Text(line, File_Name_Length);
    Write_Lines_To_Report_And_Messages({"", "", "***** Input Error No. 99 *****", "",
                                        "The following line is unrecognized or is out-of-order", "", shown, "",
                                        ""});
    Record_Error_Stop("INP00099", 199);
}

void Write_Out_Of_Order_Error() {
    Write_Lines_To_Report_And_Messages({"", "", "***** Input Error No. 99 *****", "",
                                        "The input line was unrecognized or is out-of-order", "", ""});
    Record_Error_Stop("INP00099", 199);
}

void Write_Report_Error_Block(int number, std::initializer_list<std::string_view> lines) {
    Write_Lines(Report_File, lines);
    Record_Error_Stop(Error_Stop_Code("INP", number), Input_Error_Base + number);
}
