#include "base/text.h"

namespace {
bool Is_Padding(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }
}  // namespace

std::string Pad_Text(std::string_view text, std::size_t length) {
    std::string result(text.substr(0, length));
    result.resize(length, ' ');
    return result;
}

std::string_view Trim_Right(std::string_view text) {
    while (!text.empty() && Is_Padding(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = Trim_Right(text);
    while (!text.empty() && Is_Padding(text.front())) text.remove_prefix(1);
    return text;
}

bool Same_Text(std::string_view a, std::string_view b) { return Trim_Right(a) == Trim_Right(b); }
