#pragma once
// Recording of errors and warnings. A routine that finds an error writes its numbered block and records the
// error through the one writer of its family (Record_Input_Error, Record_Runtime_Error, Record_Internal_Error),
// which stores the number in Run_Control; every caller tests Run_Has_Error() after each call and returns.
// Warnings stop nothing: they are counted by code and summarised at the end of the run.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Text_Output;

// The families of errors and the run status each gives: 100 + n, 200 + n, 999.
enum class Error_Family { Input, Runtime, Internal };

// The title line of an error block, in the forms the blocks have always had (shown for input error 8 or runtime
// error 10; an internal error has no number: "**** Internal Error ****").
enum class Error_Title {
    Standard,             // "**** Input Data Error No. 8 ****", "**** Runtime Error No. 10 ****"
    Wide,                 // "***** Input Data Error No. 8 *****"
    Short,                // "***** Input Error No. 8 *****"
    Non_Fatal,            // "**** Input Data Error No. 8 (This error is non-fatal) ****"
    Indented_Wide,        // " ***** Runtime Error No. 10 *****"
    Boxed,                // "  ****  Runtime Error No. 10  ****  " between two rules of 36 dashes
    Period_After_Number,  // "**** Runtime Error No 10. ****"
    Upper_Case,           // "**** RUNTIME ERROR NO. 10 ****"
    None,                 // no title line: the block's lines are the whole message
};

enum class Error_Files { Report_And_Messages, Report, Messages, None };

// The layout of an error block and how it is recorded.
struct Error_Form {
    int blank_lines = 0;  // empty lines before the title
    Error_Title title = Error_Title::Standard;
    Error_Files files = Error_Files::Report_And_Messages;
    // False: the number alone is recorded, without the stop code, so an input error gets no "ended
    // prematurely" line (the errors whose texts say that no code is recorded).
    bool record_code = true;
};

// The lines of a block after its title, the same in every file it goes to (an empty text is an empty line), or
// a routine that writes them to the file it is given, for blocks whose lines differ between the files.
using Error_Lines = std::initializer_list<std::string_view>;
using Error_Body = std::function<void(Text_Output& file)>;

// Writes the block (empty lines, title, lines; nothing for an empty list of lines, the errors that the run
// reports by their number alone) to its files and records the error: Input Data Error n with code
// "INP" and n in five digits and number 100 + n (the report then gets two empty lines and "Ramlo ended
// prematurely due to input error number " and the code), Runtime Error n with code "RUN" and number 200 + n,
// the internal error with number 999.
void Record_Input_Error(int number, Error_Lines lines, Error_Form form = {});
void Record_Input_Error(int number, const Error_Body& body, Error_Form form = {});
void Record_Runtime_Error(int number, Error_Lines lines, Error_Form form = {});
void Record_Runtime_Error(int number, const Error_Body& body, Error_Form form = {});
void Record_Internal_Error(Error_Lines lines, Error_Form form = {});
void Record_Internal_Error(const Error_Body& body, Error_Form form = {});
// The internal error of a defect of this program: the problem, and the advice to report it with the input.
void Record_Internal_Failure(std::string_view problem);

// The block alone, for a block that records nothing (Runtime Error 10 ends only its load case).
void Write_Error_Block(Error_Family family, int number, const Error_Body& body, Error_Form form = {});

// The title line of an error of the family and number in the given form (the first line of a boxed title).
std::string Error_Title_Text(Error_Family family, int number, Error_Title title);

// "INP" or "RUN" and the error's own number in five digits: Error_Stop_Code("INP", 25) is "INP00025".
std::string Error_Stop_Code(std::string_view family, int number);

// The run is free of errors again: at the start of every call and of every load case, and after a load case
// without solution.
void Clear_Run_Error();

void Record_Warning(int32_t code);
void Write_Warning_Summary();

// Keeps, while it lives, the codes Record_Warning receives, in order, so that a computation known to repeat
// exactly can record its warnings again without being run again. Recordings nest; the innermost keeps them. One
// that holds them back keeps them without counting them: a computation made only to be compared leaves no warning.
enum class Warning_Counting { Counted, Held_Back };
class Warning_Recording {
public:
    explicit Warning_Recording(Warning_Counting counting = Warning_Counting::Counted);
    ~Warning_Recording();
    Warning_Recording(const Warning_Recording&) = delete;
    Warning_Recording& operator=(const Warning_Recording&) = delete;

    void Keep(int32_t code) { codes_.push_back(code); }
    const std::vector<int32_t>& Codes() const { return codes_; }
    bool Counts() const { return counting_ == Warning_Counting::Counted; }

private:
    std::vector<int32_t> codes_;
    Warning_Recording* outer_;
    Warning_Counting counting_;
};

// Records the codes, in order, `times` times over: the warnings of that many more repetitions.
void Record_Warnings_Again(const std::vector<int32_t>& codes, int times);

// The run status that the warning log gives after the summary: the code when exactly one code was counted,
// -300 when more were, 0 when none.
int32_t Warning_Status();

// "The analysis ended due to input error No. n." or "... runtime error No. n.", between empty lines, to the
// runtime message file and then to the report, for error numbers 100 .. 299; nothing for other numbers.
void Write_Error_Ending_Line(int32_t error_number);
// The same to one file.
void Write_Error_Ending_Line(int32_t error_number, Text_Output& file);

// Writes lines to a file; an empty text is an empty line.
void Write_Lines(Text_Output& file, std::initializer_list<std::string_view> lines);
