#pragma once
// The four file names of "NAMES.DAT", the decimal symbol of the report and runtime message file, and the
// version text of the report header. Set at every call of LGO.

#include <string>

#include "ramlo.h"

constexpr std::size_t File_Name_Length = 256;

struct Analysis_Files_Record {
    std::string Input_File_Name;        // line 1 of NAMES.DAT, blank-padded to 256
    std::string Report_File_Name;       // line 2
    std::string Plot_File_Name;         // line 3
    std::string Run_Message_File_Name;  // line 4
    std::string Decimal_Symbol = "POINT";  // "COMMA" when LGO's decimal mode is 2
    std::string Version_Text = Ramlo_Version;
};
extern Analysis_Files_Record Analysis_Files;

inline const char* const Program_Version_Text = Ramlo_Version;
