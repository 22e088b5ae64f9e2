#include "engine/output/number_format.h"

#include <cmath>
#include <charconv>
#include <string_view>

#include "state/run_control.h"
#include "state/text.h"

namespace {

// Decimal digits beyond the requested ones that decide the rounding. A double that is not exactly a tie lies
// further from it than 1e-40 in the units of the last digit kept, so forty guard digits decide every case.
constexpr int Guard_Digits = 40;

// The decimal expansion of a non-negative value, correctly rounded to `precision` digits; independent of the
// process locale.
std::string Print_Exact(std::chars_format format, int precision, double magnitude) {
    std::string text(static_cast<std::size_t>(precision) + 400, '\0');
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, format, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// Adds one to the last digit of a string of decimal digits; returns true when the carry leaves the front.
bool Increment_Digits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

bool All_Zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

std::string Fill(int width, char c) { return std::string(static_cast<std::size_t>(width), c); }

std::string Right_Justify(const std::string& text, int width) {
    if (width <= 0) return text;
    if (static_cast<int>(text.size()) > width) return Fill(width, '*');
    return Fill(width - static_cast<int>(text.size()), ' ') + text;
}

std::string Non_Finite_Text(double value, int width) {
    // Counted for the run, which may not end in success after writing one.
    ++Run_Control.Non_Finite_Numbers_Formatted;
    if (std::isnan(value)) return Right_Justify("NaN", width);
    const std::string text = value < 0 ? "-Infinity" : "Infinity";
    if (width <= 0 || static_cast<int>(text.size()) <= width) return Right_Justify(text, width);
    return Right_Justify(value < 0 ? "-Inf" : "Inf", width);
}

char Mark_Char(Decimal_Mark mark) { return mark == Decimal_Mark::Comma ? ',' : '.'; }

// |value| rounded half away from zero to `decimals` digits, as integer digits and fraction digits.
void Round_Fixed(double magnitude, int decimals, std::string& integer_digits, std::string& fraction_digits) {
    const std::string exact = Print_Exact(std::chars_format::fixed, decimals + Guard_Digits, magnitude);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    const char next = exact[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5' && Increment_Digits(digits)) digits.insert(digits.begin(), '1');
    const std::size_t integer_count = digits.size() - static_cast<std::size_t>(decimals);
    integer_digits = digits.substr(0, integer_count);
    fraction_digits = digits.substr(integer_count);
    const std::size_t first_nonzero = integer_digits.find_first_not_of('0');
    integer_digits = first_nonzero == std::string::npos ? "0" : integer_digits.substr(first_nonzero);
}

std::string Fixed_Text(double value, int decimals, Decimal_Mark mark) {
    std::string integer_digits, fraction_digits;
    Round_Fixed(std::fabs(value), decimals, integer_digits, fraction_digits);
    const bool negative = value < 0 && !(integer_digits == "0" && All_Zero(fraction_digits));
    return (negative ? "-" : "") + integer_digits + Mark_Char(mark) + fraction_digits;
}

}  // namespace

std::string Format_Fixed(double value, int width, int decimals, Decimal_Mark mark) {
    if (!std::isfinite(value)) return Non_Finite_Text(value, width);
    if (decimals < 0) decimals = 0;
    std::string text = Fixed_Text(value, decimals, mark);
    if (width > 0 && static_cast<int>(text.size()) > width && text[0] == '-' && decimals > 0) {
        const std::string shorter = Fixed_Text(value, decimals - 1, mark);
        if (static_cast<int>(shorter.size()) <= width) text = shorter;
    }
    return Right_Justify(text, width);
}

std::string Format_Scientific(double value, int width, int decimals, Decimal_Mark mark) {
    if (!std::isfinite(value)) return Non_Finite_Text(value, width);
    if (decimals < 0) decimals = 0;
    const double magnitude = std::fabs(value);
    std::string mantissa;
    int exponent = 0;
    if (magnitude == 0.0) {
        mantissa = Fill(decimals + 1, '0');
    } else {
        const std::string exact = Print_Exact(std::chars_format::scientific, decimals + Guard_Digits, magnitude);
        const std::size_t e_position = exact.find('e');
        exponent = std::stoi(exact.substr(e_position + 1));
        mantissa = exact.substr(0, 1) + exact.substr(2, static_cast<std::size_t>(decimals));
        const char next = exact[2 + static_cast<std::size_t>(decimals)];
        if (next >= '5' && Increment_Digits(mantissa)) {
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
    }
    std::string text = value < 0 ? "-" : "";
    text += mantissa.substr(0, 1);
    text += Mark_Char(mark);
    text += mantissa.substr(1);
    const char exponent_sign = exponent < 0 ? '-' : '+';
    const int exponent_magnitude = std::abs(exponent);
    if (exponent_magnitude <= 99) {
        text += 'E';
        text += exponent_sign;
        if (exponent_magnitude < 10) text += '0';
    } else {
        text += exponent_sign;
    }
    text += std::to_string(exponent_magnitude);
    return Right_Justify(text, width);
}

std::string Format_Integer(long long value, int width) { return Right_Justify(std::to_string(value), width); }

std::string Format_Text_Field(std::string_view text, int width) {
    if (width <= 0) return {};
    const int length = static_cast<int>(text.size());
    if (width <= length) return std::string(text.substr(0, static_cast<std::size_t>(width)));
    return Fill(width - length, ' ') + std::string(text);
}

std::string Format_Fixed_Trimmed(double value, int width, int decimals) {
    return std::string(Trim(Format_Fixed(value, width, decimals, Decimal_Mark::Point)));
}
