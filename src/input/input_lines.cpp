#include "input/input_lines.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/messages.h"
#include "engine/run_files.h"
#include "state/text.h"

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }

void Write_Input_Error(int number, std::initializer_list<std::string_view> lines) {
    const std::string title = "**** Input Data Error No. " + std::to_string(number) + " ****";
    Write_Lines_To_Report_And_Messages({"", title, ""});
    Write_Lines_To_Report_And_Messages(lines);
    Write_Lines_To_Report_And_Messages({""});
    Record_Error_Stop(Error_Stop_Code("INP", number), 100 + number);
}

void Write_End_Of_File_Error(std::string_view what) {
    Write_Input_Error(Input_Error_End_Of_File,
                      {"Problem:  The input data file ended while " + std::string(what) + " was being read.",
                       "Solution: Complete the data of this block; the input data file must end with the line END."});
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

bool Value_Line_Reader::Load_Line() {
    while (true) {
        if (!Input_Data_File.Read_Line(raw_)) {
            Write_End_Of_File_Error(what_);
            return false;
        }
        line_ = Pad_Text(raw_, Input_Line_Length);
        position_ = 0;
        if (!Trim(raw_).empty()) return true;
    }
}

// The next item of the list. A separator is blanks, or a comma with optional blanks around it; two commas
// in a row enclose a null item.
Value_Line_Reader::Item_State Value_Line_Reader::Next_Item(std::string& item) {
    if (ended_) return Item_State::Ended;
    if (repeats_left_ > 0) {
        --repeats_left_;
        item = repeated_item_;
        return item.empty() ? Item_State::Null : Item_State::Value;
    }
    while (true) {
        if (!started_) {
            started_ = true;
            if (!Load_Line()) return Item_State::Failed;
        }
        while (position_ < raw_.size() && Is_Blank(raw_[position_])) ++position_;
        if (position_ >= raw_.size()) {
            if (!Load_Line()) return Item_State::Failed;
            continue;
        }
        break;
    }
    const char first = raw_[position_];
    if (first == '/') {
        ended_ = true;
        return Item_State::Ended;
    }
    if (first == ',') {
        ++position_;
        item.clear();
        return Item_State::Null;
    }
    std::size_t end = position_;
    if (first == '\'' || first == '"') {
        const std::size_t close = raw_.find(first, position_ + 1);
        end = close == std::string::npos ? raw_.size() : close + 1;
        item = raw_.substr(position_ + 1, (close == std::string::npos ? raw_.size() : close) - position_ - 1);
    } else {
        while (end < raw_.size() && !Is_Blank(raw_[end]) && raw_[end] != ',' && raw_[end] != '/') ++end;
        item = raw_.substr(position_, end - position_);
    }
    position_ = end;
    // The separator after the item: blanks, and at most one comma.
    while (position_ < raw_.size() && Is_Blank(raw_[position_])) ++position_;
    if (position_ < raw_.size() && raw_[position_] == ',') ++position_;

    const std::size_t star = item.find('*');
    int32_t repeat = 0;
    if (first != '\'' && first != '"' && star != std::string::npos && Parse_Int(item.substr(0, star), repeat) &&
        repeat >= 1) {
        repeated_item_ = item.substr(star + 1);
        repeats_left_ = repeat - 1;
        item = repeated_item_;
        return item.empty() ? Item_State::Null : Item_State::Value;
    }
    return Item_State::Value;
}

bool Value_Line_Reader::Unreadable(const std::string& item, std::string_view expected) {
    Write_Input_Error(Input_Error_Unreadable_Value,
                      {"Problem:  The value \"" + item + "\" cannot be read as " + std::string(expected) +
                           " while " + what_ + " was being read, in the line",
                       std::string(Trim_Right(line_)),
                       "Solution: Correct this line of the input data file."});
    return false;
}

bool Value_Line_Reader::Int(int32_t& value) {
    std::string item;
    switch (Next_Item(item)) {
        case Item_State::Failed: return false;
        case Item_State::Null:
        case Item_State::Ended: return true;
        case Item_State::Value: break;
    }
    return Parse_Int(item, value) || Unreadable(item, "an integer");
}

bool Value_Line_Reader::Real(double& value) {
    std::string item;
    switch (Next_Item(item)) {
        case Item_State::Failed: return false;
        case Item_State::Null:
        case Item_State::Ended: return true;
        case Item_State::Value: break;
    }
    return Parse_Real(item, value) || Unreadable(item, "a number");
}

bool Value_Line_Reader::Word(std::string& value, std::size_t length) {
    std::string item;
    switch (Next_Item(item)) {
        case Item_State::Failed: return false;
        case Item_State::Null:
        case Item_State::Ended: return true;
        case Item_State::Value: break;
    }
    value = Pad_Text(item, length);
    return true;
}

bool Check_Count(long long count, long long limit, std::string_view what) {
    if (count >= 0 && count <= limit) return true;
    Write_Input_Error(Input_Error_Count_Too_Large,
                      {"Problem:  The number of " + std::string(what) + " is " + std::to_string(count) +
                           (count < 0 ? ", which is less than zero."
                                      : ", which is more than the limit of " + std::to_string(limit) + "."),
                       "Solution: Enter a number from 0 to " + std::to_string(limit) + "."});
    return false;
}

void Write_Unsupported_Code_Error(std::string_view what, long long code, std::string_view detail) {
    Write_Input_Error(Input_Error_Unsupported_Code,
                      {"Problem:  The " + std::string(what) + " " + std::to_string(code) +
                           " is not known or is not supported." +
                           (detail.empty() ? std::string() : " " + std::string(detail)),
                       "Solution: Correct the code in the input data file."});
}
