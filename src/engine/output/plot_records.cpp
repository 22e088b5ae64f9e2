#include "engine/output/plot_records.h"

#include "engine/output/number_format.h"
#include "engine/output/run_files.h"

std::string Plot_Int(long long value) { return Format_Integer(value, 5); }

std::string Plot_Real(double value) { return Format_Scientific(value, 15, 7, Decimal_Mark::Point); }

void Write_Plot_Record(std::string_view values, std::string_view label) {
    std::string record(values);
    if (!label.empty()) {
        if (record.size() < Plot_Label_Column - 1) record.resize(Plot_Label_Column - 1, ' ');
        record += label;
    }
    Plot_File.Line(record);
}
