#include "cases/case_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/text.h"
#include "pile/node_response_from_deflections.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"

namespace case_test {

namespace {

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string Text_Of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

bool Reads(const std::string& line, const std::string& expected) { return Trim_Right(line) == expected; }

std::size_t Line_Index(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (Reads(lines[i], line)) return i;
    throw std::runtime_error("the input has no line \"" + line + "\"");
}

}  // namespace

std::string Case_Input(const std::string& folder, const std::string& name) {
    const std::string text = test_support::Read_File(std::string(RAMLO_TEST_CASES_DIR) + "/" + folder + "/" + name);
    if (text.empty()) throw std::runtime_error("no input file " + folder + "/" + name);
    return text;
}

std::string Replace_Line(const std::string& text, const std::string& line, const std::string& replacement) {
    std::vector<std::string> lines = Lines_Of(text);
    const std::size_t at = Line_Index(lines, line);
    for (std::size_t i = at + 1; i < lines.size(); ++i)
        if (Reads(lines[i], line)) throw std::runtime_error("the line \"" + line + "\" occurs twice");
    std::vector<std::string> result(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at));
    for (const std::string& added : Lines_Of(replacement)) result.push_back(added);
    result.insert(result.end(), lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, lines.end());
    return Text_Of(result);
}

std::string Replace_Block(const std::string& text, const std::string& header, const std::string& next_header,
                          const std::string& block) {
    const std::vector<std::string> lines = Lines_Of(text);
    const std::size_t first = Line_Index(lines, header);
    const std::size_t next = Line_Index(lines, next_header, first + 1);
    std::vector<std::string> result(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
    for (const std::string& added : Lines_Of(block)) result.push_back(added);
    result.insert(result.end(), lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end());
    return Text_Of(result);
}

std::string With_Only_Load_Case(const std::string& text, int load_case) {
    const std::vector<std::string> lines = Lines_Of(text);
    const std::size_t header = Line_Index(lines, "LOADING");
    const int count = std::stoi(lines.at(header + 1));
    if (load_case < 1 || load_case > count) throw std::runtime_error("no load case " + std::to_string(load_case));
    // The case line without its running number, which becomes 1.
    std::string values = lines.at(header + 1 + static_cast<std::size_t>(load_case));
    const std::size_t after_number = values.find_first_of(" ,", values.find_first_not_of(' '));
    std::vector<std::string> result(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(header) + 1);
    result.push_back("1");
    result.push_back("1" + values.substr(after_number));
    result.insert(result.end(), lines.begin() + static_cast<std::ptrdiff_t>(header) + 2 + count, lines.end());
    return Text_Of(result);
}

Solved_Pile Evaluate_Solution() {
    const int n = Solver_State.Num_Nodes;
    Solved_Pile solved;
    for (int i = 1; i <= n; ++i) Node_Response_From_Deflections(i);
    solved.head_deflection = Pile_Nodes.Y(1);
    solved.head_shear = Pile_Nodes.V(1);
    solved.head_moment = Pile_Nodes.M(1);
    for (int i = 1; i <= n; ++i) {
        if (std::fabs(Pile_Nodes.M(i)) <= std::fabs(solved.largest_moment)) continue;
        solved.largest_moment = Pile_Nodes.M(i);
        solved.depth_of_largest_moment = Pile_Nodes.X(i);
    }
    solved.equilibrium = test_support::Pile_Equilibrium_Of_Solution(solved.head_shear, solved.head_moment);
    return solved;
}

void Expect_Equilibrium(const Solved_Pile& solved, int loading_type, const std::string& what) {
    const test_support::Pile_Equilibrium& e = solved.equilibrium;
    const double shear_margin = loading_type == Loading_Deflection_And_Slope ? 1e-3 : 1e-9;
    EXPECT_LT(std::fabs(e.shear_imbalance), shear_margin * e.shear_scale) << what;
    EXPECT_LT(std::fabs(e.moment_imbalance), 1e-9 * e.moment_scale) << what;
}

int Node_At_Depth(double x) {
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
        if (std::fabs(Pile_Nodes.X(i) - x) <= 1e-6 * Solver_State.h) return i;
    return 0;
}

std::vector<std::string> Lines_Around(const std::vector<std::string>& lines, const std::string& anchor, int before,
                                      std::size_t count) {
    std::vector<std::string> part;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != anchor) continue;
        const std::size_t first = i >= static_cast<std::size_t>(before) ? i - static_cast<std::size_t>(before) : 0;
        for (std::size_t j = first; j < lines.size() && part.size() < count; ++j) part.push_back(lines[j]);
        break;
    }
    return part;
}

}  // namespace case_test

namespace case_test {

std::vector<std::string> Case_Lines(const std::string& folder, const std::string& name) {
    return test_support::Read_Lines(std::string(RAMLO_TEST_CASES_DIR) + "/" + folder + "/" + name);
}

std::vector<std::string> Section_Analysis_Part(const std::vector<std::string>& report) {
    std::size_t first = 0;
    while (first < report.size() &&
           report[first].find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness") ==
               std::string::npos)
        ++first;
    std::size_t last = first;
    while (last < report.size() && report[last].rfind("The analysis ended normally.", 0) != 0) ++last;
    if (first == 0 || first == report.size()) return {};
    return {report.begin() + static_cast<std::ptrdiff_t>(first) - 1,
            report.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::vector<std::string> Report_Part(const std::vector<std::string>& report, const std::string& first,
                                     const std::string& end) {
    std::size_t from = 0;
    while (from < report.size() && Trim_Right(report[from]) != first) ++from;
    std::size_t to = from;
    while (to < report.size() && Trim_Right(report[to]) != end) ++to;
    if (from == 0 || to == report.size()) return {};
    return {report.begin() + static_cast<std::ptrdiff_t>(from) - 1, report.begin() + static_cast<std::ptrdiff_t>(to)};
}

void Expect_Same_Lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                       const std::string& what) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] == expected[i]) continue;
        ADD_FAILURE() << what << ": line " << i + 1 << " differs\n  got:      [" << actual[i] << "]\n  expected: ["
                      << expected[i] << "]";
        return;
    }
    EXPECT_EQ(actual.size(), expected.size()) << what << ": number of lines";
}

}  // namespace case_test
