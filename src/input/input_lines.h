#pragma once
// Reading of the input data file's lines.
//
// Text lines (headers, option lines, titles, names) are whole lines of up to 256 characters, blank padded.
// Value lines are free-form lists: every read starts on a new line; values are separated by one or more
// blanks (or tabs), or by a comma with optional blanks around it; a read that needs more values than its
// line holds goes on with the next line, and the rest of its last line is ignored; blank lines where values
// are needed are passed over. An integer item must be an integer literal; a real item an integer, decimal
// or exponent form (1, 2.5, 1.0E-05, 1.0D-05). A word item is the first run of characters up to a blank,
// comma or slash, or a quoted string.
//
// The end of the file where a line is needed, and an item that cannot be read as the value due (an empty
// item between two commas included), end the reading with a numbered input error that says what was being
// read. A read whose values must stand on one line ends the reading when its line holds too few.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/messages.h"

constexpr std::size_t Input_Line_Length = 256;

// Input Data Errors of the reader itself.
constexpr int Input_Error_Missing_Option = 88;
constexpr int Input_Error_End_Of_File = 90;
constexpr int Input_Error_Unreadable_Value = 91;
constexpr int Input_Error_Count_Too_Large = 92;
constexpr int Input_Error_Unsupported_Code = 93;
constexpr int Input_Error_Values_Missing_From_Line = 80;
constexpr int Input_Error_Value_Too_Large = 74;

// No real input value reaches this magnitude: the analysis forms products and powers of several of them (an
// area of two lengths, a bending stiffness of a modulus and four lengths, the weight of a wedge of soil, a
// factored load), which stay finite below it.
constexpr double Largest_Input_Value = 1.0e30;

// The bound that a read applies to its real items: Largest_Input_Value, refused as Input Data Error 74 by
// Check_Magnitude, or none where the reader checks them itself (the SECTIONS block, as Input Data Error 57).
enum class Real_Bound { Largest_Input_Value, Checked_By_Reader };

// The next line as text, cut or blank-padded to 256 characters. At the end of the file it records the
// end-of-file error for `what` (e.g. "the TITLE block") and returns false.
bool Read_Text_Line(std::string& line, std::string_view what);

// One free-form read. Construct it for each read; it takes the next non-blank line on its first item.
// Each item is stored only when it was read; on a failure the error is recorded and false returned. `what`
// names the line for the error blocks: "load case 2 of the LOADING block".
class Value_Line_Reader {
public:
    explicit Value_Line_Reader(std::string_view what, Real_Bound bound = Real_Bound::Largest_Input_Value)
        : what_(what), bound_(bound) {}
    // A read whose `values` must all stand on its one line, where a value taken from the next line would put
    // every line after it out of step.
    Value_Line_Reader(std::string_view what, int values) : what_(what), values_on_one_line_(values) {}

    bool Int(int32_t& value);
    // Stored when read, then checked against the reader's bound.
    bool Real(double& value);
    // A word cut or blank-padded to `length` characters.
    bool Word(std::string& value, std::size_t length);

private:
    enum class Item_Kind { Number, Word };
    bool Next_Item(std::string& item, Item_Kind kind);
    bool Load_Line();
    bool Unreadable(const std::string& item, std::string_view expected);
    bool Too_Few_Values();

    std::string what_;
    Real_Bound bound_ = Real_Bound::Largest_Input_Value;
    int values_on_one_line_ = 0;  // 0: the values may go on over further lines
    int items_read_ = 0;
    std::string raw_;  // the line being read
    std::size_t position_ = 0;
    bool started_ = false;
};

// A value line whose first value is read (the rest of the line is ignored).
bool Read_Int(int32_t& value, std::string_view what);
bool Read_Real(double& value, std::string_view what, Real_Bound bound = Real_Bound::Largest_Input_Value);

// A data line that starts with a running number (read, for the caller to check or not), then the values.
bool Read_Numbered_Line(std::string_view what, int32_t& index, std::initializer_list<double*> values,
                        Real_Bound bound = Real_Bound::Largest_Input_Value);

// Parsers of one item (exposed for the tests).
bool Parse_Int(std::string_view text, int32_t& value);
bool Parse_Real(std::string_view text, double& value);

// The first word of a line by the word-item rule, or an empty text when the line holds none.
std::string First_Word(std::string_view line);

// A count that fills a fixed-size table must lie in lowest..limit (0..limit unless a count below `lowest` leaves
// its reader nothing to do); otherwise a numbered input error names the count and the bounds and the reading
// ends. Returns true when the count fits.
bool Check_Count(long long count, long long limit, std::string_view what, long long lowest = 0);

// A real input value must not exceed Largest_Input_Value in magnitude; otherwise Input Data Error 74 names the
// value and the line `what` (e.g. "the top line of soil layer 2 (Sand)") and the reading ends. Every real read
// applies it unless its reader checks its values itself. Returns true when the value is within the bound.
bool Check_Magnitude(double value, std::string_view what);

// The block of a value beyond Largest_Input_Value, as Input Data Error `number`: "The value ... in `where` is
// larger in magnitude than 1.0E+30," and the lines of `why`, which say why no such value can be analysed.
void Write_Value_Too_Large_Error(int number, double value, std::string_view where, Error_Lines why);

// An input code that this system does not know or does not support (e.g. a section type or soil-model code):
// a numbered input error that names it.
void Write_Unsupported_Code_Error(std::string_view what, long long code, std::string_view detail = {});
