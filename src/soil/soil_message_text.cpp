#include "soil/soil_message_text.h"

#include "base/text.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/report_unit_labels.h"

bool Is_Report(const Text_Output& file) { return &file == &Report_File; }

std::string Length_Word() { return std::string(Trim_Right(Report_Unit_Labels.Length_Unit)); }

std::string Fixed(double value, int decimals) { return Format_Fixed(value, 0, decimals, Report_File.Mark()); }
