#pragma once
// The one number formatter of every report, plot and message form.
//
// Forms: fixed (Fw.d), scientific (Ew.d: one non-zero digit before the point, exponent sign and two digits,
// or sign and three digits without the E beyond that), integer (Iw). A width of 0 means the narrowest field
// that holds the value. A value that does not fit fills the field with asterisks, except that a negative
// fixed value that misses its field only by its sign is written with one decimal fewer, so the report does
// not lose a value that fits. Rounding is half away from zero on the exact binary value (2.5 with 0 decimals
// gives "3.", -0.125 with 2 decimals gives "-0.13"); a value that rounds to zero carries no minus sign.
// The process locale is never consulted: the decimal mark is an argument. A value that is not finite is
// written as "NaN", "Infinity" or "-Infinity" ("Inf" in a narrow field) and counted in Run_Control.

#include <string>
#include <string_view>

enum class Decimal_Mark { Point, Comma };

std::string Format_Fixed(double value, int width, int decimals, Decimal_Mark mark = Decimal_Mark::Point);
std::string Format_Scientific(double value, int width, int decimals, Decimal_Mark mark = Decimal_Mark::Point);
std::string Format_Integer(long long value, int width);

// The same forms appended to a text, for a writer that composes its lines in a buffer it keeps.
void Append_Fixed(std::string& text, double value, int width, int decimals, Decimal_Mark mark = Decimal_Mark::Point);
void Append_Scientific(std::string& text, double value, int width, int decimals,
                       Decimal_Mark mark = Decimal_Mark::Point);
void Append_Integer(std::string& text, long long value, int width);

// The significant digits of the scientific form of a positive finite value, rounded half away from zero to
// `decimals` decimals, written to `digits` (room for decimals + 2), and its decimal exponent (exposed for the
// tests). The exact way prints the value's exact binary expansion as far as needed; the fast way, for
// normal values of moderate exponent and up to 12 decimals, declines (returns false) wherever the rounding
// of its one scaling could decide a digit.
void Round_Scientific_Exact(double magnitude, int decimals, char* digits, int& exponent);
bool Round_Scientific_Fast(double magnitude, int decimals, char* digits, int& exponent);

// The digits of the fixed form of a non-negative finite value rounded half away from zero to `decimals`
// decimals: its integer digits (at least one), then the decimals, without the point, written to `digits`
// (room for decimals + 330); returns their count (exposed for the tests). The exact way prints the value's
// exact binary expansion as far as needed; the fast way, for values below 2^50 once scaled by 10^decimals
// and up to 22 decimals, declines (returns 0) wherever the rounding of its one scaling could decide a digit.
int Round_Fixed_Exact(double magnitude, int decimals, char* digits);
int Round_Fixed_Fast(double magnitude, int decimals, char* digits);

// 10^exponent as a double, as std::pow gives it: from a table for exponents -22 to 22.
double Power_Of_Ten(int exponent);

// A text in a field of `width` characters: right-justified when the field is wider, else its first `width`
// characters.
std::string Format_Text_Field(std::string_view text, int width);

// A number inside a sentence: formatted into a fixed-width text with a point, then stripped of blanks.
std::string Format_Fixed_Trimmed(double value, int width, int decimals);
