#include "support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/lgo.h"
#include "output/run_files.h"

namespace test_support {

namespace fs = std::filesystem;

Temp_Dir::Temp_Dir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("ramlo-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

Temp_Dir::~Temp_Dir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string Read_File(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

static std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> Read_Lines(const fs::path& path) { return Split_Lines(Read_File(path)); }

void Write_File(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

Captured_Output::Captured_Output(bool decimal_comma) {
    const Decimal_Mark mark = decimal_comma ? Decimal_Mark::Comma : Decimal_Mark::Point;
    Report_File.Open((dir_ / "report.out").string());
    Report_File.Set_Decimal_Mark(mark);
    Plot_File.Open((dir_ / "plot.plt").string());
    Plot_File.Set_Decimal_Mark(Decimal_Mark::Point);
    Run_Message_File.Open((dir_ / "run.msg").string());
    Run_Message_File.Set_Decimal_Mark(mark);
}

Captured_Output::~Captured_Output() {
    Close();
    Report_File.Set_Decimal_Mark(Decimal_Mark::Point);
    Run_Message_File.Set_Decimal_Mark(Decimal_Mark::Point);
}

void Captured_Output::Close() {
    Report_File.Close();
    Plot_File.Close();
    Run_Message_File.Close();
}

std::string Captured_Output::Report() {
    Close();
    return Read_File(dir_ / "report.out");
}
std::string Captured_Output::Plot() {
    Close();
    return Read_File(dir_ / "plot.plt");
}
std::string Captured_Output::Messages() {
    Close();
    return Read_File(dir_ / "run.msg");
}
std::vector<std::string> Captured_Output::Report_Lines() { return Split_Lines(Report()); }
std::vector<std::string> Captured_Output::Plot_Lines() { return Split_Lines(Plot()); }
std::vector<std::string> Captured_Output::Message_Lines() { return Split_Lines(Messages()); }

std::vector<std::string> Run_Result::Report_Lines() const { return Split_Lines(report); }
std::vector<std::string> Run_Result::Plot_Lines() const { return Split_Lines(plot); }
std::vector<std::string> Run_Result::Message_Lines() const { return Split_Lines(messages); }

int32_t Run_LGO_In(const fs::path& folder, int32_t interface_number, int32_t decimal_mode) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const int32_t status = LGO(interface_number, decimal_mode);
    fs::current_path(previous);
    return status;
}

Run_Result Run_Input(const std::string& input_text, int32_t decimal_mode) {
    Temp_Dir dir;
    Write_File(dir / "input.dat", input_text);
    Write_File(dir / "NAMES.DAT", "input.dat\nreport.out\nplot.plt\nrun.msg\n");
    Run_Result result;
    result.status = Run_LGO_In(dir.Path(), 11001, decimal_mode);
    result.report = Read_File(dir / "report.out");
    result.plot = Read_File(dir / "plot.plt");
    result.messages = Read_File(dir / "run.msg");
    return result;
}

Run_Result Run_Input_File(const fs::path& input_file, int32_t decimal_mode) {
    return Run_Input(Read_File(input_file), decimal_mode);
}

std::string Without_Clock(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        const bool clock = (Contains(line, "Date:  ") && Contains(line, "Time:  ")) ||
                           line.starts_with("Runtime in moment-curvature computations") ||
                           line.starts_with("Total runtime for analysis");
        if (!clock) kept += line + '\n';
    }
    return kept;
}

std::string First_Difference(const std::string& got, const std::string& expected) {
    std::istringstream a(got), b(expected);
    std::string line_a, line_b;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return "";
        if (more_a && more_b && line_a == line_b) continue;
        return "line " + std::to_string(line) + ": \"" + (more_a ? line_a : "(end)") + "\" instead of \"" +
               (more_b ? line_b : "(end)") + "\"";
    }
}

void Expect_Same_Run(const Run_Result& got, const Run_Result& expected, const std::string& what) {
    EXPECT_EQ(got.status, expected.status) << what;
    EXPECT_EQ(First_Difference(Without_Clock(got.report), Without_Clock(expected.report)), "") << what << ", report";
    EXPECT_EQ(First_Difference(got.plot, expected.plot), "") << what << ", plot output";
    EXPECT_EQ(First_Difference(Without_Clock(got.messages), Without_Clock(expected.messages)), "")
        << what << ", runtime messages";
}

std::string Plot_Record(const std::string& values, const std::string& label) {
    constexpr std::size_t Label_Column = 120;
    return values + std::string(values.size() < Label_Column - 1 ? Label_Column - 1 - values.size() : 0, ' ') + label;
}

std::vector<std::string> Labelled_Records(const std::vector<std::string>& plot_lines, const std::string& label) {
    constexpr std::size_t Label_Start = 119;
    std::vector<std::string> records;
    for (const std::string& line : plot_lines)
        if (line.size() >= Label_Start + label.size() && line.compare(Label_Start, label.size(), label) == 0)
            records.push_back(line);
    return records;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count_Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count) {
    const auto start = std::find(lines.begin(), lines.end(), first);
    const std::size_t available = static_cast<std::size_t>(lines.end() - start);
    return {start, start + static_cast<std::ptrdiff_t>(std::min(count, available))};
}

}  // namespace test_support
