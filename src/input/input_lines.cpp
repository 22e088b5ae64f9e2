#include "input/input_lines.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/text.h"
#include "input/input_errors.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }

std::size_t Skip_Blanks(std::string_view text, std::size_t position) {
    while (position < text.size() && Is_Blank(text[position])) ++position;
    return position;
}

// The item that starts at `position` (not a blank); returns the position just after it. A word stops also
// at a slash and may be a quoted string; a number stops at a blank or a comma.
std::size_t Scan_Item(std::string_view text, std::size_t position, bool word, std::string& item) {
    const char first = text[position];
    if (word && (first == '\'' || first == '"')) {
        const std::size_t close = text.find(first, position + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        item = std::string(text.substr(position + 1, end - position - 1));
        return close == std::string_view::npos ? text.size() : close + 1;
    }
    std::size_t end = position;
    while (end < text.size() && !Is_Blank(text[end]) && text[end] != ',' && !(word && text[end] == '/')) ++end;
    item = std::string(text.substr(position, end - position));
    return end;
}

void Write_End_Of_File_Error(std::string_view what) {
    Record_Input_Error(
        Input_Error_End_Of_File,
        {"", "Problem:  The input data file ended while " + std::string(what) + " was being read.",
         "Solution: Complete the data of this block; the input data file must end with the line END.", ""},
        {.blank_lines = 1});
}

}  // namespace

bool Read_Text_Line(std::string& line, std::string_view what) {
    std::string raw;
    if (!Input_Data_File.Read_Line(raw)) {
        line = Pad_Text("", Input_Line_Length);
        Write_End_Of_File_Error(what);
        return false;
    }
    line = Pad_Text(raw, Input_Line_Length);
    return true;
}

bool Parse_Int(std::string_view text, int32_t& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool Parse_Real(std::string_view text, double& value) {
    std::string normal(text);
    if (!normal.empty() && normal.front() == '+') normal.erase(0, 1);
    for (char& c : normal)
        if (c == 'D' || c == 'd') c = 'E';
    // The form must hold a digit and nothing but a number; from_chars rejects "inf", "nan" and hex forms here.
    if (normal.empty() || normal.find_first_of("0123456789") == std::string::npos) return false;
    if (normal.find_first_not_of("0123456789.Ee+-") != std::string::npos) return false;
    double parsed = 0.0;
    const auto result =
        std::from_chars(normal.data(), normal.data() + normal.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string First_Word(std::string_view line) {
    const std::size_t start = Skip_Blanks(line, 0);
    std::string word;
    if (start < line.size()) Scan_Item(line, start, true, word);
    return word;
}

bool Value_Line_Reader::Load_Line() {
    while (true) {
        if (!Input_Data_File.Read_Line(raw_)) {
            Write_End_Of_File_Error(what_);
            return false;
        }
        position_ = 0;
        if (!Trim(raw_).empty()) return true;
    }
}

// The next item of the list; the separator after it (blanks and at most one comma) is passed over. An
// empty item (a comma where an item is due) is handed on as it is, for the caller to refuse.
bool Value_Line_Reader::Next_Item(std::string& item, Item_Kind kind) {
    if (!started_) {
        started_ = true;
        if (!Load_Line()) return false;
    }
    position_ = Skip_Blanks(raw_, position_);
    while (position_ >= raw_.size()) {
        if (values_on_one_line_ > 0) return Too_Few_Values();
        if (!Load_Line()) return false;
        position_ = Skip_Blanks(raw_, position_);
    }
    ++items_read_;
    position_ = Scan_Item(raw_, position_, kind == Item_Kind::Word, item);
    position_ = Skip_Blanks(raw_, position_);
    if (position_ < raw_.size() && raw_[position_] == ',') ++position_;
    return true;
}

bool Value_Line_Reader::Unreadable(const std::string& item, std::string_view expected) {
    Record_Input_Error(Input_Error_Unreadable_Value,
                       {"",
                        "Problem:  The value \"" + item + "\" cannot be read as " + std::string(expected) + " while " +
                            what_ + " was being read, in the line",
                        std::string(Trim_Right(raw_)), "Solution: Correct this line of the input data file.", ""},
                       {.blank_lines = 1});
    return false;
}

bool Value_Line_Reader::Too_Few_Values() {
    Record_Input_Error(Input_Error_Values_Missing_From_Line,
                       {"",
                        "Problem:  Too few values for " + what_ + ": the line holds " + std::to_string(items_read_) +
                            " where " + std::to_string(values_on_one_line_) + " are due:",
                        Quoted_Line(raw_),
                        "          These values stand on one line: a value taken from the next line would put every",
                        "          line after it out of step.",
                        "Solution: Give this line all its values, in order.", ""},
                       {.blank_lines = 1});
    return false;
}

bool Value_Line_Reader::Int(int32_t& value) {
    std::string item;
    if (!Next_Item(item, Item_Kind::Number)) return false;
    return Parse_Int(item, value) || Unreadable(item, "an integer");
}

bool Value_Line_Reader::Real(double& value) {
    std::string item;
    if (!Next_Item(item, Item_Kind::Number)) return false;
    if (!Parse_Real(item, value)) return Unreadable(item, "a number");
    return bound_ == Real_Bound::Checked_By_Reader || Check_Magnitude(value, what_);
}

bool Value_Line_Reader::Word(std::string& value, std::size_t length) {
    std::string item;
    if (!Next_Item(item, Item_Kind::Word)) return false;
    value = Pad_Text(item, length);
    return true;
}

bool Read_Int(int32_t& value, std::string_view what) { return Value_Line_Reader(what).Int(value); }
bool Read_Real(double& value, std::string_view what, Real_Bound bound) {
    return Value_Line_Reader(what, bound).Real(value);
}

bool Read_Numbered_Line(std::string_view what, int32_t& index, std::initializer_list<double*> values,
                        Real_Bound bound) {
    Value_Line_Reader line(what, bound);
    if (!line.Int(index)) return false;
    for (double* value : values)
        if (!line.Real(*value)) return false;
    return true;
}

bool Check_Count(long long count, long long limit, std::string_view what, long long lowest) {
    if (count >= lowest && count <= limit) return true;
    const std::string lowest_text = lowest == 0 ? "zero" : std::to_string(lowest);
    Record_Input_Error(Input_Error_Count_Too_Large,
                       {"",
                        "Problem:  The number of " + std::string(what) + " is " + std::to_string(count) +
                            (count < lowest ? ", which is less than " + lowest_text + "."
                                            : ", which is more than the limit of " + std::to_string(limit) + "."),
                        "Solution: Enter a number from " + std::to_string(lowest) + " to " + std::to_string(limit) +
                            ".",
                        ""},
                       {.blank_lines = 1});
    return false;
}

bool Check_Magnitude(double value, std::string_view what) {
    if (std::abs(value) <= Largest_Input_Value) return true;
    Write_Value_Too_Large_Error(
        Input_Error_Value_Too_Large, value, what,
        {"          which no value of its kind reaches: the loads, soil resistances and deflections",
         "          computed from it would not be finite numbers."});
    return false;
}

void Write_Value_Too_Large_Error(int number, double value, std::string_view where, Error_Lines why) {
    const std::string problem = "Problem:  The value " + Format_Scientific(value, 0, 4) + " in " +
                                std::string(where) + " is larger in magnitude than " +
                                Format_Scientific(Largest_Input_Value, 0, 1) + ",";
    Record_Input_Error(number, [&](Text_Output& file) {
        Write_Lines(file, {"", problem});
        Write_Lines(file, why);
        Write_Lines(file, {"Solution: Correct the value (its units and its exponent).", ""});
    }, {.blank_lines = 1});
}

void Write_Unsupported_Code_Error(std::string_view what, long long code, std::string_view detail) {
    Record_Input_Error(
        Input_Error_Unsupported_Code,
        {"",
         "Problem:  The " + std::string(what) + " " + std::to_string(code) + " is not known or is not supported." +
             (detail.empty() ? std::string() : " " + std::string(detail)),
         "Solution: Correct the code in the input data file.", ""},
        {.blank_lines = 1});
}
