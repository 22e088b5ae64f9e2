#include "output/plot_records.h"

#include "base/engine_variables.h"
#include "output/number_format.h"
#include "output/run_files.h"

namespace {

// The text of the record being composed; its capacity stays from one record to the next.
std::string Kept_Record_Buffer;
bool Kept_Record_Buffer_Held = false;
[[maybe_unused]] const bool Plot_Records_Variables_Named =
    Name_Engine_Variable("Kept_Record_Buffer", Kept_Record_Buffer) &&
    Name_Engine_Variable("Kept_Record_Buffer_Held", Kept_Record_Buffer_Held);

constexpr int Plot_Real_Width = 15;
constexpr int Plot_Real_Decimals = 7;

}  // namespace

std::string Plot_Int(long long value) { return Format_Integer(value, Plot_Int_Width); }

std::string Plot_Real(double value) {
    return Format_Scientific(value, Plot_Real_Width, Plot_Real_Decimals, Decimal_Mark::Point);
}

void Write_Plot_Record(std::string_view values, std::string_view label) {
    Plot_Record record;
    record.Text(values);
    if (!label.empty()) record.Label(label);
    record.Write();
}

Plot_Record::Plot_Record() : text_(&own_) {
    if (!Kept_Record_Buffer_Held) {
        Kept_Record_Buffer_Held = holds_kept_buffer_ = true;
        text_ = &Kept_Record_Buffer;
    }
    text_->clear();
}

Plot_Record::~Plot_Record() {
    if (holds_kept_buffer_) Kept_Record_Buffer_Held = false;
}

Plot_Record& Plot_Record::Real(double value) {
    Append_Scientific(*text_, value, Plot_Real_Width, Plot_Real_Decimals, Decimal_Mark::Point);
    return *this;
}

Plot_Record& Plot_Record::Int(long long value, int width) {
    Append_Integer(*text_, value, width);
    return *this;
}

Plot_Record& Plot_Record::Text(std::string_view text) {
    text_->append(text);
    return *this;
}

Plot_Record& Plot_Record::Label(std::string_view text) {
    if (text_->size() < Plot_Label_Column - 1) text_->resize(Plot_Label_Column - 1, ' ');
    text_->append(text);
    return *this;
}

void Plot_Record::Write() { Plot_File.Line(*text_); }
