#pragma once
// Shared helpers of the tests: temporary folders, file contents, the output files opened on temporary paths,
// and a whole run of LGO on an input text.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with its contents at the end of the test.
class Temp_Dir {
public:
    Temp_Dir();
    ~Temp_Dir();
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string Read_File(const std::filesystem::path& path);
std::vector<std::string> Read_Lines(const std::filesystem::path& path);
void Write_File(const std::filesystem::path& path, const std::string& text);

// Opens the report, plot and runtime message files on temporary paths for a test of a writer, and closes
// them at the end; the texts are read back after Close().
class Captured_Output {
public:
    explicit Captured_Output(bool decimal_comma = false);
    ~Captured_Output();
    void Close();
    std::string Report();
    std::string Plot();
    std::string Messages();
    std::vector<std::string> Report_Lines();
    std::vector<std::string> Plot_Lines();
    std::vector<std::string> Message_Lines();

private:
    Temp_Dir dir_;
};

// The result of one call of LGO on an input data file written into a temporary folder.
struct Run_Result {
    int32_t status = 0;
    std::string report;
    std::string plot;
    std::string messages;
    std::vector<std::string> Report_Lines() const;
    std::vector<std::string> Plot_Lines() const;
    std::vector<std::string> Message_Lines() const;
};

// Writes `input_text` as "input.dat" and a NAMES.DAT naming it and "report.out", "plot.plt", "run.msg",
// runs LGO(11001, decimal_mode) in that folder and reads the three outputs back.
Run_Result Run_Input(const std::string& input_text, int32_t decimal_mode = 1);
// The same for an input data file on disk (copied into the temporary folder).
Run_Result Run_Input_File(const std::filesystem::path& input_file, int32_t decimal_mode = 1);

// An output text without the lines that hold the clock: the report's date and time, the run times.
std::string Without_Clock(const std::string& text);

// The first line in which two texts differ, with its number; empty when they are the same.
std::string First_Difference(const std::string& got, const std::string& expected);

// The same status and, the clock aside, the same report, plot output and runtime messages.
void Expect_Same_Run(const Run_Result& got, const Run_Result& expected, const std::string& what);

// Runs LGO with the current folder set to `folder`, restoring the previous current folder afterwards.
int32_t Run_LGO_In(const std::filesystem::path& folder, int32_t interface_number = 11001, int32_t decimal_mode = 1);

// A record of the plot file as written: the values, blanks up to column 119, the label from column 120 (right
// after the values when they fill the 119 columns).
std::string Plot_Record(const std::string& values, const std::string& label);

// The records of `plot_lines` whose label, from column 120, begins with `label`.
std::vector<std::string> Labelled_Records(const std::vector<std::string>& plot_lines, const std::string& label);

bool Contains(const std::string& text, const std::string& part);
int Count_Occurrences(const std::string& text, const std::string& part);

// The lines from the first one equal to `first`, at most `count` of them; none when no line is `first`.
std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count = static_cast<std::size_t>(-1));

}  // namespace test_support
