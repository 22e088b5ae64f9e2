#include "engine/output/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "state/text.h"

namespace {

// Room for a number's characters: on the stack, or on the heap for the rare text that is longer (the fixed
// form of a huge value, or a form asked for hundreds of digits).
class Char_Buffer {
public:
    Char_Buffer() = default;
    Char_Buffer(const Char_Buffer&) = delete;
    Char_Buffer& operator=(const Char_Buffer&) = delete;

    // At least `size` characters; the content is not kept.
    char* Room(std::size_t size) {
        if (size <= sizeof stack_) return stack_;
        heap_.resize(size);
        return heap_.data();
    }

private:
    char stack_[400];
    std::string heap_;
};

// Beyond the digits asked for: up to 309 integer digits of a fixed value, the point and the exponent.
constexpr std::size_t Digits_Margin = 330;

// The text std::to_chars gives a non-negative finite value at `precision` digits: correctly rounded (ties to
// even) and independent of the process locale.
std::string_view Print_Digits(Char_Buffer& buffer, std::chars_format format, int precision, double magnitude) {
    const std::size_t size = static_cast<std::size_t>(precision) + Digits_Margin;
    char* const first = buffer.Room(size);
    const std::to_chars_result result = std::to_chars(first, first + size, magnitude, format, precision);
    return {first, static_cast<std::size_t>(result.ptr - first)};
}

// A positive finite value as odd * 2^exponent, exactly.
struct Binary_Form {
    std::uint64_t odd;
    int exponent;
};

Binary_Form Binary_Form_Of(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1): 53 significant bits at most
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent - 53 + zeros};
}

// True when the value lies exactly halfway between two multiples of 10^-q. For q >= 0 that needs
// 2 v 10^q = odd 5^q 2^(e+1+q) to be an odd integer: e = -(q+1). For q < 0 it needs 2 v / 10^-q =
// odd 2^(e+1+q) / 5^-q to be one: the same e, and 5^-q dividing the odd part.
bool Is_Halfway(const Binary_Form& v, int q) {
    if (v.exponent != -(q + 1)) return false;
    std::uint64_t power = 1;
    for (int i = 0; i < -q; ++i) {
        if (power > v.odd / 5) return false;  // 5^-q is larger than the odd part
        power *= 5;
    }
    return v.odd % power == 0;
}

// Adds one to the last digit of a run of decimal digits; returns true when the carry leaves the front.
bool Increment_Digits(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

// The text of a number as it is composed, before it is placed in its field.
class Number_Text {
public:
    explicit Number_Text(std::size_t capacity) : first_(buffer_.Room(capacity)) {}

    void Push(char c) { first_[length_++] = c; }
    void Append(std::string_view text) {
        std::copy(text.begin(), text.end(), first_ + length_);
        length_ += text.size();
    }
    int Length() const { return static_cast<int>(length_); }

    // Right-justified in `width` characters, asterisks when it does not fit; as it is for a width of 0.
    std::string In_Field(int width) const {
        if (width > 0 && Length() > width) return std::string(static_cast<std::size_t>(width), '*');
        std::string field(static_cast<std::size_t>(std::max(width - Length(), 0)), ' ');
        field.append(first_, length_);
        return field;
    }

private:
    Char_Buffer buffer_;
    char* first_;
    std::size_t length_ = 0;
};

std::string Right_Justify(std::string_view text, int width) {
    Number_Text number(text.size());
    number.Append(text);
    return number.In_Field(width);
}

std::string Non_Finite_Text(double value, int width) {
    if (std::isnan(value)) return Right_Justify("NaN", width);
    const std::string_view text = value < 0 ? "-Infinity" : "Infinity";
    if (width <= 0 || static_cast<int>(text.size()) <= width) return Right_Justify(text, width);
    return Right_Justify(value < 0 ? "-Inf" : "Inf", width);
}

char Mark_Char(Decimal_Mark mark) { return mark == Decimal_Mark::Comma ? ',' : '.'; }

// The fixed form of a finite value with `decimals` >= 0, rounded half away from zero on the exact binary
// value. A value exactly halfway is printed exactly with one decimal more, a 5, and rounded up by hand; any
// other value is printed correctly rounded, which is then the same thing. Returns whether a sign was
// written (a value that rounds to zero has none).
bool Compose_Fixed(double value, int decimals, Decimal_Mark mark, Number_Text& text) {
    const double magnitude = std::fabs(value);
    const bool halfway = magnitude != 0.0 && Is_Halfway(Binary_Form_Of(magnitude), decimals);
    Char_Buffer printed_buffer;
    const std::string_view printed =
        Print_Digits(printed_buffer, std::chars_format::fixed, halfway ? decimals + 1 : decimals, magnitude);
    // The digits without the point, after one spare place for a carry; the last `decimals` are the fraction.
    Char_Buffer digit_buffer;
    char* const spare = digit_buffer.Room(printed.size() + 1);
    char* last = spare + 1;
    for (const char c : printed)
        if (c != '.') *last++ = c;
    char* first = spare + 1;
    if (halfway) {
        --last;  // the 5
        if (Increment_Digits(first, last)) *--first = '1';
    }
    const std::string_view digits(first, static_cast<std::size_t>(last - first));
    const std::size_t integer_count = digits.size() - static_cast<std::size_t>(decimals);
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string_view::npos;
    if (negative) text.Push('-');
    text.Append(digits.substr(0, integer_count));
    text.Push(Mark_Char(mark));
    text.Append(digits.substr(integer_count));
    return negative;
}

// Room for the fixed form: the digits asked for, the integer digits, sign, point and carry.
std::size_t Fixed_Capacity(int decimals) { return static_cast<std::size_t>(decimals) + Digits_Margin; }

// Significant digits (one before the point, then the decimals) and the decimal exponent, from the
// "d.ddde+XX" (or "de+XX") of std::to_chars; `digits` has room for all of them.
int Read_Printed_Scientific(std::string_view printed, char* digits, int& exponent) {
    const std::size_t e_position = printed.find('e', 1);
    digits[0] = printed[0];
    const std::size_t decimals = e_position > 2 ? e_position - 2 : 0;
    std::copy_n(printed.data() + 2, decimals, digits + 1);
    exponent = 0;
    for (std::size_t i = e_position + 2; i < printed.size(); ++i) exponent = 10 * exponent + (printed[i] - '0');
    if (printed[e_position + 1] == '-') exponent = -exponent;
    return static_cast<int>(decimals) + 1;
}

// The significant digits of a positive finite value rounded half away from zero to `decimals` decimals,
// written to `digits` (room for decimals + 2), and its decimal exponent.
void Round_Scientific(double magnitude, int decimals, char* digits, int& exponent) {
    Char_Buffer printed_buffer;
    Read_Printed_Scientific(Print_Digits(printed_buffer, std::chars_format::scientific, decimals, magnitude),
                            digits, exponent);
    // At its own decimal exponent p the value is halfway only at the scale 10^(p - decimals), which its
    // binary exponent fixes. Rounding may have raised the printed exponent by one above p; one digit more,
    // which is then exact, tells.
    const Binary_Form binary = Binary_Form_Of(magnitude);
    const int p = decimals + binary.exponent + 1;
    if ((p != exponent && p != exponent - 1) || !Is_Halfway(binary, decimals - p)) return;
    int longer_exponent = 0;
    const int count = Read_Printed_Scientific(
        Print_Digits(printed_buffer, std::chars_format::scientific, decimals + 1, magnitude), digits,
        longer_exponent);
    if (longer_exponent != p) {
        // Not halfway after all: the first print stands.
        Read_Printed_Scientific(Print_Digits(printed_buffer, std::chars_format::scientific, decimals, magnitude),
                                digits, exponent);
        return;
    }
    exponent = p;
    if (Increment_Digits(digits, digits + count - 1)) {  // drops the 5
        digits[0] = '1';  // 9.99..95 became 10.0..0: the exponent rises by one
        ++exponent;
    }
}

}  // namespace

std::string Format_Fixed(double value, int width, int decimals, Decimal_Mark mark) {
    if (!std::isfinite(value)) return Non_Finite_Text(value, width);
    if (decimals < 0) decimals = 0;
    Number_Text text(Fixed_Capacity(decimals));
    const bool negative = Compose_Fixed(value, decimals, mark, text);
    if (width > 0 && text.Length() > width && negative && decimals > 0) {
        Number_Text shorter(Fixed_Capacity(decimals));
        Compose_Fixed(value, decimals - 1, mark, shorter);
        if (shorter.Length() <= width) return shorter.In_Field(width);
    }
    return text.In_Field(width);
}

std::string Format_Scientific(double value, int width, int decimals, Decimal_Mark mark) {
    if (!std::isfinite(value)) return Non_Finite_Text(value, width);
    if (decimals < 0) decimals = 0;
    const double magnitude = std::fabs(value);
    Char_Buffer digit_buffer;
    char* const digits = digit_buffer.Room(static_cast<std::size_t>(decimals) + 2);
    int exponent = 0;
    if (magnitude == 0.0) std::fill(digits, digits + decimals + 1, '0');
    else Round_Scientific(magnitude, decimals, digits, exponent);
    Number_Text text(static_cast<std::size_t>(decimals) + 8);
    if (value < 0) text.Push('-');
    text.Push(digits[0]);
    text.Push(Mark_Char(mark));
    text.Append(std::string_view(digits + 1, static_cast<std::size_t>(decimals)));
    const int exponent_magnitude = std::abs(exponent);
    // Beyond two exponent digits the E gives its place to the third.
    if (exponent_magnitude <= 99) text.Push('E');
    text.Push(exponent < 0 ? '-' : '+');
    if (exponent_magnitude < 10) text.Push('0');
    char exponent_digits[4];
    const std::to_chars_result result = std::to_chars(exponent_digits, exponent_digits + 4, exponent_magnitude);
    text.Append(std::string_view(exponent_digits, static_cast<std::size_t>(result.ptr - exponent_digits)));
    return text.In_Field(width);
}

std::string Format_Integer(long long value, int width) {
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    return Right_Justify(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), width);
}

std::string Format_Text_Field(std::string_view text, int width) {
    if (width <= 0) return {};
    const int length = static_cast<int>(text.size());
    if (width <= length) return std::string(text.substr(0, static_cast<std::size_t>(width)));
    return std::string(static_cast<std::size_t>(width - length), ' ') + std::string(text);
}

std::string Format_Fixed_Trimmed(double value, int width, int decimals) {
    return std::string(Trim(Format_Fixed(value, width, decimals, Decimal_Mark::Point)));
}
