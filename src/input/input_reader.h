#pragma once
// The input data file reader: the identifier line and the blocks up to END.

#include <string>

// Reads the first value of the input data file's first line (8 characters, blank padded). False when no
// value can be read.
bool Read_Input_Identifier(std::string& identifier, std::string& line_as_read);

// Reads every block up to END into the input records; on an error Error_Number is positive. After END, in
// conventional runs with sections, builds the axial thrust list.
void Read_Input_File();

// The TITLE block: five lines kept as read.
void Read_Title();
