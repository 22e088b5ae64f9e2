#pragma once
// The plot output file's common form: the values of a record in fixed-width fields (integers in 5 columns,
// reals in 15 columns of scientific form with 7 decimals, always with a decimal point), then blanks up to
// column 119 and the record's label from column 120 (directly after the values when they reach further).

#include <string>
#include <string_view>

constexpr int Plot_Label_Column = 120;
constexpr int Plot_Int_Width = 5;

std::string Plot_Int(long long value);
std::string Plot_Real(double value);

// One record: the values as composed, then the label from column 120. A record without label ends after
// its values.
void Write_Plot_Record(std::string_view values, std::string_view label = {});

// One record composed in place, field by field, for the records written at every node: its text lives in a
// buffer kept from record to record, so that composing it allocates nothing.
class Plot_Record {
public:
    Plot_Record();
    ~Plot_Record();
    Plot_Record(const Plot_Record&) = delete;
    Plot_Record& operator=(const Plot_Record&) = delete;

    Plot_Record& Real(double value);
    Plot_Record& Int(long long value, int width = Plot_Int_Width);
    Plot_Record& Text(std::string_view text);
    // Blanks up to column 119, then the text: what follows it belongs to the label too.
    Plot_Record& Label(std::string_view text);
    // Writes the record as one line of the plot file.
    void Write();

private:
    std::string own_;  // used only while another record holds the kept buffer
    std::string* text_;
    bool holds_kept_buffer_ = false;
};
