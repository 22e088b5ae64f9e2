#pragma once
// Shared set-up of the echo tests: the records an echo reads are kept and put back at the end of each test,
// the clock is fixed, and a typical problem can be laid out directly in the records.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace echo_test {

// Puts the real clock back on destruction, after a test that fixed it.
class Clock_Guard {
public:
    Clock_Guard() = default;
    ~Clock_Guard();
    Clock_Guard(const Clock_Guard&) = delete;
    Clock_Guard& operator=(const Clock_Guard&) = delete;
};

// 5 March 2024, 09:05:07.
void Fix_Clock();

// A pile of one section in two soil layers under two load cases, as a typical input of the unit system
// (1 US customary, 2 SI) leaves the records: lateral analysis, static loading, no optional analysis.
void Set_Up_Typical_Problem(int units);

// The line with `text` starting at `column` (counted from 1), `before` in front of it.
std::string At_Column(const std::string& before, int column, const std::string& text);

// The titles of the report sections in order: the lines between two rules of 80 dashes, without their
// leading blanks.
std::vector<std::string> Section_Titles(const std::vector<std::string>& report_lines);

// The section of that title: its title line, then the lines below its heading up to the blank line that the
// next heading writes, or to the end of the report.
std::vector<std::string> Section_Lines(const std::vector<std::string>& report_lines, const std::string& title);

// The lines below the heading of that section (without its title line and the blank line after the rules).
std::vector<std::string> Section_Body(const std::vector<std::string>& report_lines, const std::string& title);

// A value line of the echo: the label, then "= " at column 56 and the value text.
std::string Value_Line(const std::string& label, const std::string& value);

}  // namespace echo_test
