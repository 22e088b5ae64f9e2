#pragma once
// Fixed-length text values: the file formats pad texts with blanks and compare them without trailing blanks.

#include <algorithm>
#include <cstddef>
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

// A text of at most `Capacity` characters held in place, so that a record holding one needs no constructor
// and can be constant-initialised: its storage is zero pages until a call writes it. A longer text is cut.
template <std::size_t Capacity>
class Fixed_Text {
public:
    Fixed_Text& operator=(std::string_view text) {
        length_ = std::min(text.size(), Capacity);
        std::copy_n(text.data(), length_, chars_);
        return *this;
    }
    operator std::string_view() const { return {chars_, length_}; }
    std::size_t size() const { return length_; }
    std::string_view substr(std::size_t position, std::size_t count) const {
        return std::string_view(*this).substr(position, count);
    }

private:
    char chars_[Capacity]{};
    std::size_t length_ = 0;
};
