#pragma once
// Fixed-length text values: the file formats pad texts with blanks and compare them without trailing blanks.

#include <string>
#include <string_view>

// The text cut or blank-padded to exactly `length` characters.
std::string Pad_Text(std::string_view text, std::size_t length);
// The text without trailing blanks (and without trailing tabs, carriage returns and NULs).
std::string_view Trim_Right(std::string_view text);
// The text without leading and trailing blanks.
std::string_view Trim(std::string_view text);
// Equal when the two texts differ only in trailing blanks.
bool Same_Text(std::string_view a, std::string_view b);
