#include "input/input_errors.h"

#include "engine/messages.h"
#include "state/analysis_files.h"
#include "state/text.h"

void Write_Unrecognized_Line_Error(std::string_view line) {
    const std::string shown = Pad_Text(line, File_Name_Length);
    Write_Lines_To_Report_And_Messages({"", "", "***** Input Error No. 99 *****", "",
                                        "The following line is unrecognized or is out-of-order", "", shown, "",
                                        ""});
    Record_Error_Stop("INP00099", 199);
}
