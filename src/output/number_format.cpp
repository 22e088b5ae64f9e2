#include "output/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/text.h"
#include "state/run_control.h"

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
        heap_ = std::make_unique<char[]>(size);
        return heap_.get();
    }

    static constexpr int Stack_Size = 400;

private:
    char stack_[Stack_Size];
    std::unique_ptr<char[]> heap_;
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

// A field of `width` characters fills with asterisks when the text is longer; a width of 0 takes any text.
bool Misses_Field(int length, int width) { return width > 0 && length > width; }

// Right-justified in `width` characters, asterisks when it does not fit; as it is for a width of 0.
void Append_Right_Justified(std::string& field, std::string_view text, int width) {
    const int length = static_cast<int>(text.size());
    if (Misses_Field(length, width)) {
        field.append(static_cast<std::size_t>(width), '*');
        return;
    }
    if (width > length) field.append(static_cast<std::size_t>(width - length), ' ');
    field.append(text);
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

    void Append_In_Field(std::string& field, int width) const {
        Append_Right_Justified(field, std::string_view(first_, length_), width);
    }

private:
    Char_Buffer buffer_;
    char* first_;
    std::size_t length_ = 0;
};

std::string Right_Justify(std::string_view text, int width) {
    std::string field;
    Append_Right_Justified(field, text, width);
    return field;
}

std::string Non_Finite_Text(double value, int width) {
    // Counted for the run, which may not end in success after writing one.
    ++Run_Control.Non_Finite_Numbers_Formatted;
    if (std::isnan(value)) return Right_Justify("NaN", width);
    const std::string_view text = value < 0 ? "-Infinity" : "Infinity";
    if (width <= 0 || static_cast<int>(text.size()) <= width) return Right_Justify(text, width);
    return Right_Justify(value < 0 ? "-Inf" : "Inf", width);
}

// Appends the text of a value that is not finite; false, appending nothing, for a finite one.
bool Appended_Non_Finite(std::string& text, double value, int width) {
    if (std::isfinite(value)) return false;
    text += Non_Finite_Text(value, width);
    return true;
}

char Mark_Char(Decimal_Mark mark) { return mark == Decimal_Mark::Comma ? ',' : '.'; }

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

}  // namespace

void Round_Scientific_Exact(double magnitude, int decimals, char* digits, int& exponent) {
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

namespace {

// 10^k for k = -22 .. 22: exact from 10^0 up (the powers that a double holds exactly), the nearest doubles
// below.
constexpr int Largest_Exact_Power = 22;
constexpr double Powers_Of_Ten[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22};
static_assert(std::size(Powers_Of_Ten) == 2 * Largest_Exact_Power + 1);

// 10^k for |k| <= Largest_Exact_Power.
double Tabled_Power_Of_Ten(int k) { return Powers_Of_Ten[static_cast<std::size_t>(k + Largest_Exact_Power)]; }

// Up to this many decimals the scaled value stays below 10^13 < 2^44: it and its integer part are exact
// doubles, and one unit in its last place is at most 2^-9.
constexpr int Fast_Scientific_Decimals = 12;

// One unit in the last place of a double in [2^j, 2^(j+1)) for the largest j with 2^j <= 10^(decimals+1),
// so at least that of any scaled value below 10^(decimals+1).
constexpr double Largest_Unit_In_Last_Place(int decimals) {
    double power = 1.0;
    for (int i = 0; i <= decimals; ++i) power *= 10.0;
    double unit = 0x1p-52;
    for (double binade = 2.0; binade <= power; binade *= 2.0) unit *= 2.0;
    return unit;
}

// How far from one half the fraction of the scaled value must lie for the fast rounding to be trusted: the
// one rounding of the scaling moves the value by at most half a unit in its last place, eight times less.
constexpr auto Halfway_Margins = [] {
    std::array<double, Fast_Scientific_Decimals + 1> margins{};
    for (int d = 0; d <= Fast_Scientific_Decimals; ++d) margins[static_cast<std::size_t>(d)] =
        4.0 * Largest_Unit_In_Last_Place(d);
    return margins;
}();

// "00" to "99": two decimal digits at a time.
constexpr auto Digit_Pairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void Write_Digit_Pair(std::uint32_t pair, char* first) { std::memcpy(first, &Digit_Pairs[2 * pair], 2); }

// The eight decimal digits of a number below 10^8, with leading zeros, in 32-bit arithmetic.
void Write_Eight_Digits(std::uint32_t number, char* first) {
    const std::uint32_t high = number / 10000;
    const std::uint32_t low = number % 10000;
    Write_Digit_Pair(high / 100, first);
    Write_Digit_Pair(high % 100, first + 2);
    Write_Digit_Pair(low / 100, first + 4);
    Write_Digit_Pair(low % 100, first + 6);
}

// The decimal digits of `number`, `count` of them with leading zeros.
inline void Write_Decimal_Digits(std::uint64_t number, char* first, int count) {
    if (count == 8) {  // the plot form's 7 decimals
        Write_Eight_Digits(static_cast<std::uint32_t>(number), first);
        return;
    }
    for (; count >= 8; count -= 8, number /= 100000000)
        Write_Eight_Digits(static_cast<std::uint32_t>(number % 100000000), first + count - 8);
    auto rest = static_cast<std::uint32_t>(number);
    for (; count >= 2; count -= 2, rest /= 100) Write_Digit_Pair(rest % 100, first + count - 2);
    if (count == 1) *first = static_cast<char>('0' + rest % 10);
}

// Round_Scientific_Fast, compiled in place in the scientific form. The value is scaled to decimals + 1
// integer digits by one multiplication or division by an exact power of ten, hence one correctly rounded
// operation, then rounded half away from zero.
inline bool Scientific_Digits_Fast(double magnitude, int decimals, char* digits, int& exponent) {
    if (decimals < 0 || decimals > Fast_Scientific_Decimals) return false;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased_exponent = static_cast<int>(bits >> 52) & 0x7ff;
    if (biased_exponent == 0) return false;  // subnormal
    // magnitude lies in [2^e, 2^(e+1)), so its decimal exponent is floor(e log10 2) or one more; 78913 / 2^18
    // is a little below log10 2, and the range of the scaled value below checks the estimate.
    const int binary_exponent = biased_exponent - 1023;
    int decimal_exponent = (binary_exponent * 78913) >> 18;
    const double lower = Tabled_Power_Of_Ten(decimals);
    const double upper = Tabled_Power_Of_Ten(decimals + 1);
    double scaled = 0.0;
    for (int attempt = 0;; ++attempt) {
        const int scale = decimals - decimal_exponent;
        if (scale > Largest_Exact_Power || scale < -Largest_Exact_Power) return false;
        scaled = scale >= 0 ? magnitude * Tabled_Power_Of_Ten(scale) : magnitude / Tabled_Power_Of_Ten(-scale);
        if (scaled < upper) break;
        if (attempt == 1) return false;
        ++decimal_exponent;
    }
    // Rounding is monotonic and the bounds are exact doubles, so a scaled value above `lower` and below
    // `upper` places the exact one in the same range. At `lower` itself the exact value may lie a little
    // below, at the exponent one lower; it then rounds up to 10.0..0 there, which is printed the same.
    if (scaled < lower) return false;
    auto number = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(number);  // exact
    const double margin = Halfway_Margins[static_cast<std::size_t>(decimals)];
    if (fraction > 0.5 + margin) ++number;
    else if (fraction >= 0.5 - margin) return false;
    if (static_cast<double>(number) == upper) {  // 9.99..95 and above became 10.0..0
        number /= 10;
        ++decimal_exponent;
    }
    Write_Decimal_Digits(number, digits, decimals + 1);
    exponent = decimal_exponent;
    return true;
}

}  // namespace

bool Round_Scientific_Fast(double magnitude, int decimals, char* digits, int& exponent) {
    return Scientific_Digits_Fast(magnitude, decimals, digits, exponent);
}

int Round_Fixed_Exact(double magnitude, int decimals, char* digits) {
    // A value exactly halfway is printed exactly with one decimal more, a 5, and rounded up by hand; any other
    // value is printed correctly rounded, which is then the same thing.
    const bool halfway = magnitude != 0.0 && Is_Halfway(Binary_Form_Of(magnitude), decimals);
    Char_Buffer printed_buffer;
    const std::string_view printed =
        Print_Digits(printed_buffer, std::chars_format::fixed, halfway ? decimals + 1 : decimals, magnitude);
    // The digits without the point, after one spare place for a carry.
    char* last = digits + 1;
    for (const char c : printed)
        if (c != '.') *last++ = c;
    char* first = digits + 1;
    if (halfway) {
        --last;  // the 5
        if (Increment_Digits(first, last)) *--first = '1';
    }
    const auto count = static_cast<std::size_t>(last - first);
    if (first != digits) std::memmove(digits, first, count);
    return static_cast<int>(count);
}

namespace {

// Below 2^50 the scaled value of the fast fixed rounding and its integer part are exact doubles, and its
// margin of four units in the last place stays below one half.
constexpr double Fast_Fixed_Limit = 0x1p50;

// One unit in the last place of a positive normal double; 0 for a subnormal or zero.
double Unit_In_Last_Place(double x) {
    constexpr std::uint64_t Exponent_Bits = 0x7ff0000000000000u;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & Exponent_Bits) * 0x1p-52;
}

// The number of decimal digits of `number`, 1 for 0.
int Decimal_Digit_Count(std::uint64_t number) {
    int count = 1;
    for (; number >= 10; number /= 10) ++count;
    return count;
}

}  // namespace

// The value is scaled by 10^decimals, one multiplication by an exact power of ten and so one correctly rounded
// operation, then rounded half away from zero.
int Round_Fixed_Fast(double magnitude, int decimals, char* digits) {
    if (decimals < 0 || decimals > Largest_Exact_Power) return 0;
    const double scaled = magnitude * Tabled_Power_Of_Ten(decimals);
    if (!(scaled < Fast_Fixed_Limit)) return 0;
    auto number = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(number);  // exact
    // The scaling moved the value by at most half a unit in the last place of `scaled`; a fraction eight times
    // that far from one half is on the same side of it as the exact value's.
    const double margin = 4.0 * Unit_In_Last_Place(scaled);
    if (fraction > 0.5 + margin) ++number;
    else if (fraction >= 0.5 - margin) return 0;
    const int count = std::max(Decimal_Digit_Count(number), decimals + 1);
    Write_Decimal_Digits(number, digits, count);
    return count;
}

namespace {

// The fixed form of a finite value with `decimals` >= 0, rounded half away from zero on the exact binary
// value. Returns whether a sign was written (a value that rounds to zero has none).
bool Compose_Fixed(double value, int decimals, Decimal_Mark mark, Number_Text& text) {
    Char_Buffer digit_buffer;
    char* const room = digit_buffer.Room(Fixed_Capacity(decimals));
    const double magnitude = std::fabs(value);
    int count = Round_Fixed_Fast(magnitude, decimals, room);
    if (count == 0) count = Round_Fixed_Exact(magnitude, decimals, room);
    // The last `decimals` digits are the fraction.
    const std::string_view digits(room, static_cast<std::size_t>(count));
    const std::size_t integer_count = digits.size() - static_cast<std::size_t>(decimals);
    const bool negative = value < 0 && std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
    if (negative) text.Push('-');
    text.Append(digits.substr(0, integer_count));
    text.Push(Mark_Char(mark));
    text.Append(digits.substr(integer_count));
    return negative;
}

}  // namespace

namespace {

// The length of the scientific form: sign, the digits, the mark and four places of exponent ("E+07", or
// "+100" beyond two exponent digits, where the E gives its place to the third).
int Scientific_Length(double value, int decimals) { return (value < 0 ? 1 : 0) + decimals + 6; }

// Writes the scientific form of a finite value, Scientific_Length characters, from `out`.
void Compose_Scientific(double value, int decimals, Decimal_Mark mark, char* out) {
    if (value < 0) *out++ = '-';
    // The significant digits are rounded into place one to the right of the first printed digit (the exact
    // way needs room for one digit more beyond them): moving the first digit left and putting the mark in
    // its place leaves the others where they belong.
    char* const digits = out + 1;
    const double magnitude = std::fabs(value);
    int exponent = 0;
    if (magnitude == 0.0) std::fill(digits, digits + decimals + 1, '0');
    else if (!Scientific_Digits_Fast(magnitude, decimals, digits, exponent))
        Round_Scientific_Exact(magnitude, decimals, digits, exponent);
    out[0] = digits[0];
    out[1] = Mark_Char(mark);
    out += decimals + 2;
    int magnitude_of_exponent = std::abs(exponent);
    if (magnitude_of_exponent <= 99) *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (magnitude_of_exponent > 99) {
        *out++ = static_cast<char>('0' + magnitude_of_exponent / 100);
        magnitude_of_exponent %= 100;
    }
    out[0] = static_cast<char>('0' + magnitude_of_exponent / 10);
    out[1] = static_cast<char>('0' + magnitude_of_exponent % 10);
}

}  // namespace

std::string Format_Fixed(double value, int width, int decimals, Decimal_Mark mark) {
    std::string field;
    Append_Fixed(field, value, width, decimals, mark);
    return field;
}

void Append_Fixed(std::string& text, double value, int width, int decimals, Decimal_Mark mark) {
    if (Appended_Non_Finite(text, value, width)) return;
    if (decimals < 0) decimals = 0;
    Number_Text number(Fixed_Capacity(decimals));
    const bool negative = Compose_Fixed(value, decimals, mark, number);
    if (width > 0 && number.Length() > width && negative && decimals > 0) {
        Number_Text shorter(Fixed_Capacity(decimals));
        Compose_Fixed(value, decimals - 1, mark, shorter);
        if (shorter.Length() <= width) {
            shorter.Append_In_Field(text, width);
            return;
        }
    }
    number.Append_In_Field(text, width);
}

std::string Format_Scientific(double value, int width, int decimals, Decimal_Mark mark) {
    std::string field;
    Append_Scientific(field, value, width, decimals, mark);
    return field;
}

void Append_Scientific(std::string& text, double value, int width, int decimals, Decimal_Mark mark) {
    if (Appended_Non_Finite(text, value, width)) return;
    if (decimals < 0) decimals = 0;
    const int length = Scientific_Length(value, decimals);
    if (Misses_Field(length, width)) {
        text.append(static_cast<std::size_t>(width), '*');
        return;
    }
    // The whole field at once: the blanks, then the number.
    const int blanks = std::max(width - length, 0);
    Char_Buffer buffer;
    char* const field = buffer.Room(static_cast<std::size_t>(blanks + length));
    // The usual few blanks by one store of a fixed size, which the room on the stack always holds.
    constexpr int Usual_Blanks = 16;
    static_assert(Usual_Blanks <= Char_Buffer::Stack_Size);
    if (blanks + length <= Char_Buffer::Stack_Size && blanks <= Usual_Blanks) std::memset(field, ' ', Usual_Blanks);
    else std::fill(field, field + blanks, ' ');
    Compose_Scientific(value, decimals, mark, field + blanks);
    text.append(field, static_cast<std::size_t>(blanks + length));
}

std::string Format_Integer(long long value, int width) {
    std::string field;
    Append_Integer(field, value, width);
    return field;
}

void Append_Integer(std::string& text, long long value, int width) {
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    Append_Right_Justified(text, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), width);
}

double Power_Of_Ten(int exponent) {
    if (exponent < -Largest_Exact_Power || exponent > Largest_Exact_Power) return std::pow(10.0, exponent);
    return Tabled_Power_Of_Ten(exponent);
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
