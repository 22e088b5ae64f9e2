// The head of the report: banner, file list in both layouts and both files, long text lines, date and time.

#include "echo/report_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "echo/echo_test_records.h"
#include "platform/platform.h"
#include "state/analysis_files.h"
#include "state/program_options.h"
#include "support/test_support.h"

namespace {

using echo_test::At_Column;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

const std::string Equals_Rule(80, '=');
const std::string Dash_Rule(80, '-');
const std::string Files_Heading = At_Column("", 30, "Files Used for Analysis");

void Name_Files(const std::string& folder, const std::string& input, const std::string& report, const std::string& plot,
                const std::string& messages) {
    Analysis_Files.Input_File_Name = Pad_Text(folder + input, File_Name_Length);
    Analysis_Files.Report_File_Name = Pad_Text(folder + report, File_Name_Length);
    Analysis_Files.Plot_File_Name = Pad_Text(folder + plot, File_Name_Length);
    Analysis_Files.Run_Message_File_Name = Pad_Text(folder + messages, File_Name_Length);
}

Lines Banner(int program_column, const std::string& version) {
    return {Equals_Rule,
            "",
            At_Column("", program_column, "Ramlo for Windows, Version " + version),
            "",
            At_Column("", 18, "Analysis of Individual Piles and Drilled Shafts"),
            At_Column("", 17, "Subjected to Lateral Loading Using the p-y Method"),
            "",
            Equals_Rule,
            ""};
}

Lines Joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ReportHeader : public ::testing::Test {
protected:
    echo_test::Clock_Guard clock_;
};

TEST_F(ReportHeader, BannerCentresTheProgramLineOnTheVersionText) {
    struct Case {
        const char* version;
        int column;
    };
    for (const Case& c : {Case{"2019-11.001", 22}, Case{"10.25", 25}}) {
        Program_Options.PrintNarrowReport = false;
        Analysis_Files.Version_Text = c.version;
        Name_Files("/p/", "a.inp", "a.out", "a.plt", "a.msg");
        Captured_Output output;
        Write_Report_Header();
        const Lines lines = output.Report_Lines();
        ASSERT_GE(lines.size(), 9u);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9), Banner(c.column, c.version)) << c.version;
    }
}

TEST_F(ReportHeader, WideFileListOfAPosixPath) {
    Program_Options.PrintNarrowReport = false;
    Analysis_Files.Version_Text = "2019-11.001";
    Name_Files("/home/eng/piles/", "pipe-pile.inp", "pipe-pile.out", "pipe-pile.plt", "pipe-pile.msg");
    Captured_Output output;
    Write_Report_Header();
    const Lines report = Joined(Banner(22, "2019-11.001"), {"",
                                                            Dash_Rule,
                                                            Files_Heading,
                                                            Dash_Rule,
                                                            "",
                                                            "Path to file locations:",
                                                            "/home/eng/piles/",
                                                            "",
                                                            "Name of input data file:      ",
                                                            "pipe-pile.inp",
                                                            "",
                                                            "Name of output report file:   ",
                                                            "pipe-pile.out",
                                                            "",
                                                            "Name of plot output file:     ",
                                                            "pipe-pile.plt",
                                                            "",
                                                            "Name of runtime message file: ",
                                                            "pipe-pile.msg",
                                                            "",
                                                            ""});
    const Lines messages = {"File Path and Names Used for Analysis:",
                            "",
                            "Path to file locations:       ",
                            "/home/eng/piles/",
                            "",
                            "Name of input data file:      ",
                            "pipe-pile.inp",
                            "",
                            "Name of output report file:  ",
                            "pipe-pile.out",
                            "",
                            "Name of plot output file:     ",
                            "pipe-pile.plt",
                            "",
                            "Name of runtime message file: ",
                            "pipe-pile.msg",
                            "",
                            ""};
    EXPECT_EQ(output.Report_Lines(), report);
    EXPECT_EQ(output.Message_Lines(), messages);
}

// The report shows the folder alone, the runtime message file the drive and the folder; an extension keeps
// its period and four letters.
TEST_F(ReportHeader, WideFileListOfAWindowsPath) {
    Program_Options.PrintNarrowReport = false;
    Name_Files("C:\\Users\\Eng\\Pile Jobs\\", "shaft.lp1234", "shaft.out", "shaft.plt", "shaft.msg");
    Captured_Output output;
    Write_Report_Header();
    const Lines report = output.Report_Lines();
    const Lines messages = output.Message_Lines();
    const Lines report_list(report.end() - 16, report.end());
    EXPECT_EQ(report_list, (Lines{"Path to file locations:", "\\Users\\Eng\\Pile Jobs\\", "",
                                  "Name of input data file:      ", "shaft.lp12", "", "Name of output report file:   ",
                                  "shaft.out", "", "Name of plot output file:     ", "shaft.plt", "",
                                  "Name of runtime message file: ", "shaft.msg", "", ""}));
    ASSERT_GE(messages.size(), 7u);
    EXPECT_EQ(messages[2], "Path to file locations:       ");
    EXPECT_EQ(messages[3], "C:\\Users\\Eng\\Pile Jobs\\");
    EXPECT_EQ(messages[6], "shaft.lp12");
}

TEST_F(ReportHeader, NarrowFileListOfAPosixAndAWindowsPath) {
    struct Case {
        const char* folder;
        const char* report_folder;
        const char* message_folder;
    };
    const Case cases[] = {
        {"/home/eng/piles/", "/home/eng/piles/", "/home/eng/piles/"},
        {"D:\\Jobs\\Bridge 12\\", "\\Jobs\\Bridge 12\\", "D:\\Jobs\\Bridge 12\\"},
    };
    for (const Case& c : cases) {
        Program_Options.PrintNarrowReport = true;
        Name_Files(c.folder, "pier.inp", "pier.out", "pier.plt", "pier.msg");
        Captured_Output output;
        Write_Report_Header();
        auto long_line = [](const std::string& text) { return Pad_Text(text, 80); };
        const Lines report = Joined(Banner(22, Analysis_Files.Version_Text),
                                    {"", Dash_Rule, Files_Heading, Dash_Rule, "",
                                     "Path to file locations on this computer:", long_line(c.report_folder), "",
                                     "Name of the input data file:      ", long_line("pier.inp"), "",
                                     "Name of the output report file:   ", long_line("pier.out"), "",
                                     "Name of the plot output file:     ", long_line("pier.plt"), "",
                                     "Name of the runtime message file: ", long_line("pier.msg")});
        const Lines messages = {"File Path and Names Used for Analysis:",
                                "",
                                "Path to file locations on this computer:       ",
                                c.message_folder,
                                "",
                                "Name of the input data file:      ",
                                "pier.inp",
                                "",
                                "Name of the output report file:  ",
                                "pier.out",
                                "",
                                "Name of the plot output file:     ",
                                "pier.plt",
                                "",
                                "Name of the runtime message file: ",
                                "pier.msg",
                                "",
                                ""};
        EXPECT_EQ(output.Report_Lines(), report) << c.folder;
        EXPECT_EQ(output.Message_Lines(), messages) << c.folder;
    }
}

TEST_F(ReportHeader, NarrowLayoutWritesALongFolderOnThreeLines) {
    Program_Options.PrintNarrowReport = true;
    const std::string folder = "/" + std::string(198, 'f') + "/";
    Name_Files(folder, "a.inp", "a.out", "a.plt", "a.msg");
    Captured_Output output;
    Write_Report_Header();
    const Lines report = output.Report_Lines();
    std::size_t at = 0;
    while (at < report.size() && report[at] != "Path to file locations on this computer:") ++at;
    ASSERT_LT(at + 4, report.size());
    EXPECT_EQ(report[at + 1], folder.substr(0, 80));
    EXPECT_EQ(report[at + 2], folder.substr(80, 80));
    EXPECT_EQ(report[at + 3], folder.substr(160, 40) + std::string(40, ' '));
    EXPECT_EQ(report[at + 4], "");
}

TEST(LongTextLines, PiecesOfEightyColumns) {
    const std::string a(80, 'a'), b(80, 'b'), c(80, 'c');
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {std::string(80, ' ')}},
        {"short", {Pad_Text("short", 80)}},
        {a + b + c + "tail", {a, b, c, "tail"}},
        {a + std::string(80, ' ') + c, {a, c}},                     // a blank piece is skipped
        {a + std::string(160, ' ') + "end  ", {a, "end"}},          // the last piece loses its blanks
        {a + b.substr(0, 10), {a, Pad_Text(b.substr(0, 10), 80)}},  // middle pieces stay 80 wide
    };
    for (const Case& c : cases) {
        Captured_Output output;
        Write_Long_Text_Lines(c.text);
        EXPECT_EQ(output.Report_Lines(), c.lines) << c.text.size();
    }
}

TEST(DateAndTime, LineOfTheFixedClock) {
    struct Case {
        Local_Date_Time when;
        std::string line;  // empty: nothing below the heading
    };
    const std::string date_of_5_march = std::string(15, ' ') + "Date:  March 5, 2024";
    const Case cases[] = {
        {{2024, 3, 5, 9, 5, 7, 2}, At_Column(date_of_5_march, 51, "Time:   9:05:07")},
        {{2099, 12, 31, 23, 59, 0, 4},
         At_Column(std::string(15, ' ') + "Date:  December 31, 2099", 51, "Time:  23:59:00")},
        {{2024, 13, 5, 9, 5, 7, 2}, ""},
        {{2024, 0, 5, 9, 5, 7, 2}, ""},
    };
    for (const Case& c : cases) {
        Set_Local_Date_Time_Override(c.when);
        Captured_Output output;
        Write_Date_And_Time();
        Lines expected = {"", Dash_Rule, At_Column("", 29, "Date and Time of Analysis"), Dash_Rule, ""};
        if (!c.line.empty()) expected.insert(expected.end(), {c.line, "", ""});
        EXPECT_EQ(output.Report_Lines(), expected) << c.when.Month;
    }
    Set_Local_Date_Time_Override(std::nullopt);
}

}  // namespace
