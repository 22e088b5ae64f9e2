#pragma once
// Helpers of the end-to-end cases: the input files of a case folder, small edits that derive one case of a table
// from a user's input file, and the solution that LGO leaves in the node arrays, evaluated node by node as the
// results writer evaluates it.

#include <cstddef>
#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "support/equilibrium.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace case_test {

// The text of the input file `name` in the case folder `folder` under tests/cases.
std::string Case_Input(const std::string& folder, const std::string& name);

// `text` with its one line that reads `line` (trailing blanks ignored) replaced by `replacement`, which may hold
// several lines. The line must occur exactly once.
std::string Replace_Line(const std::string& text, const std::string& line, const std::string& replacement);

// `text` with the block that starts at the header line `header` replaced, up to the next line that reads
// `next_header`, by `block` (the header and the block's lines).
std::string Replace_Block(const std::string& text, const std::string& header, const std::string& next_header,
                          const std::string& block);

// The input with its LOADING block cut down to load case `load_case`, renumbered 1: LGO keeps the node arrays
// of the last case only.
std::string With_Only_Load_Case(const std::string& text, int load_case);

// The solution of the last load case, from the node arrays: every node evaluated in increasing order.
struct Solved_Pile {
    double head_deflection = 0.0;
    double head_shear = 0.0;
    double head_moment = 0.0;
    double largest_moment = 0.0;  // the node moment of largest magnitude, with its sign
    double depth_of_largest_moment = 0.0;
    test_support::Pile_Equilibrium equilibrium;
};
Solved_Pile Evaluate_Solution();

// The solution balances its soil reactions to round-off, except the head shear of Loading Type 5 (deflection
// and slope), which comes from a one-sided difference of second order.
void Expect_Equilibrium(const Solved_Pile& solved, int loading_type, const std::string& what);

// The first node at depth `x` along the pile (within a millionth of the increment), 0 when no node lies there.
int Node_At_Depth(double x);

// The lines of the file `name` in the case folder `folder` under tests/cases.
std::vector<std::string> Case_Lines(const std::string& folder, const std::string& name);

// The part of a report that section analysis writes: from the rule above the heading of the computations to
// the end message of the run (empty when the report has no such part).
std::vector<std::string> Section_Analysis_Part(const std::vector<std::string>& report);

// The lines of a report from the line that reads `first` (and the blank line before it) up to the line before
// the one that reads `end` (empty when either is missing).
std::vector<std::string> Report_Part(const std::vector<std::string>& report, const std::string& first,
                                     const std::string& end);

// Line by line, naming the first line that differs, then the number of lines.
void Expect_Same_Lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                       const std::string& what);

// The `count` lines of `lines` that begin `before` lines above the first line that reads `anchor` (fewer when
// the lines end first); none when no line reads it.
std::vector<std::string> Lines_Around(const std::vector<std::string>& lines, const std::string& anchor, int before,
                                      std::size_t count);

// Every case runs LGO on fresh input records and puts back the records it changed.
class Case_Run_Test : public input_test::Input_Reader_Test {
private:
};

}  // namespace case_test
