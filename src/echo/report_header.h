#pragma once
// The head of the report: the banner, the list of the files of the run (also to the runtime message file)
// and the date and time of the analysis.

#include <string_view>

// Banner and file list, in the wide or the narrow layout.
void Write_Report_Header();

// A text of up to 256 characters as one to four report lines: characters 1-80 always as a full line, 81-160
// and 161-240 as full lines when not blank, 241-256 without trailing blanks when not blank.
void Write_Long_Text_Lines(std::string_view text);

// The "Date and Time of Analysis" section from the local clock.
void Write_Date_And_Time();
