#include "input/input_reader.h"

#include "engine/not_built.h"
#include "engine/run_files.h"
#include "state/text.h"

bool Read_Input_Identifier(std::string& identifier, std::string& line_as_read) {
    // Free-form read of one 8-character word; blank lines before it are passed over.
    while (Input_Data_File.Read_Line(line_as_read)) {
        const std::string_view text = Trim(line_as_read);
        if (text.empty()) continue;
        const std::size_t end = text.find_first_of(" \t,/");
        identifier = Pad_Text(text.substr(0, end), 8);
        return true;
    }
    return false;
}

void Read_Input_File() { Report_Phase_Not_Built("Reading of the input data file"); }
