#pragma once
// Helpers of the echo tests: records set to their initial values, value lines built column by column, and the
// lines of one block of a report.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/report_primitives.h"

namespace echo_test {

// Gives a shared record its initial values without building the large record on the stack.
template <typename Record>
void Reset_Record(Record& record) {
    record = *std::make_unique<Record>();
}

// A value line as the report shows it: the label in 55 columns, "= " at column 56, the 12-character value
// field, then the rest (a blank and the unit, or nothing).
inline std::string Value_Line(std::string_view label, double value, std::string_view rest) {
    std::string line(label);
    line.resize(55, ' ');
    return line + "= " + Real_Field_Text(value, 12, Decimal_Mark::Point) + std::string(rest);
}

// The lines from the first line that starts with `first` up to, not including, the next line that starts
// with `next` (or the end).
inline std::vector<std::string> Block(const std::vector<std::string>& lines, std::string_view first,
                                      std::string_view next) {
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : lines) {
        if (!inside) {
            inside = line.rfind(first, 0) == 0;
            if (!inside) continue;
        } else if (!next.empty() && line.rfind(next, 0) == 0) {
            break;
        }
        block.push_back(line);
    }
    return block;
}

// The labels (text before column 56, without trailing blanks) of the value lines of a block: the lines that
// begin with three blanks and have "= " at column 56.
inline std::vector<std::string> Value_Labels(const std::vector<std::string>& block) {
    std::vector<std::string> labels;
    for (const std::string& line : block) {
        if (line.size() < 57 || line.rfind("   ", 0) != 0 || line.compare(55, 2, "= ") != 0) continue;
        std::string label = line.substr(0, 55);
        label.erase(label.find_last_not_of(' ') + 1);
        labels.push_back(label);
    }
    return labels;
}

}  // namespace echo_test
