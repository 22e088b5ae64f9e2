#include "echo/report_header.h"

#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "platform/platform.h"
#include "state/analysis_files.h"
#include "state/program_options.h"

namespace {

constexpr int Banner_Width = 80;
constexpr std::size_t Long_Text_Length = 256;
constexpr std::size_t Long_Text_Piece = 80;

// The parts of a file name as the file list shows them: drive of 3 characters, folder and name of 256, the
// extension with its period cut to 5 characters (a period and four letters).
struct File_Path_Parts {
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
};

File_Path_Parts Split_File_Name(const std::string& padded_name) {
    const Path_Parts parts = Split_Path(Trim_Right(padded_name));
    return {std::string(Trim_Right(Pad_Text(parts.Drive, 3))), std::string(Trim_Right(Pad_Text(parts.Folder, 256))),
            std::string(Trim_Right(Pad_Text(parts.Name, 256))), std::string(Trim_Right(Pad_Text(parts.Extension, 5)))};
}

std::string Name_And_Extension(const std::string& padded_name) {
    const File_Path_Parts parts = Split_File_Name(padded_name);
    return parts.name + parts.extension;
}

// The four files in the order of the list.
constexpr int Number_Of_Listed_Files = 4;
const std::string* const Listed_File_Names[Number_Of_Listed_Files] = {
    &Analysis_Files.Input_File_Name, &Analysis_Files.Report_File_Name, &Analysis_Files.Plot_File_Name,
    &Analysis_Files.Run_Message_File_Name};

// Their labels in one layout of one file.
using File_Labels = const char* const[Number_Of_Listed_Files];

constexpr File_Labels Wide_Report_Labels = {"Name of input data file:      ", "Name of output report file:   ",
                                            "Name of plot output file:     ", "Name of runtime message file: "};
constexpr File_Labels Wide_Message_Labels = {"Name of input data file:      ", "Name of output report file:  ",
                                             "Name of plot output file:     ", "Name of runtime message file: "};
constexpr File_Labels Narrow_Report_Labels = {
    "Name of the input data file:      ", "Name of the output report file:   ", "Name of the plot output file:     ",
    "Name of the runtime message file: "};
constexpr File_Labels Narrow_Message_Labels = {
    "Name of the input data file:      ", "Name of the output report file:  ", "Name of the plot output file:     ",
    "Name of the runtime message file: "};

void Write_Banner() {
    const std::string rule(Banner_Width, '=');
    const std::string version(Trim_Right(Analysis_Files.Version_Text));
    const int column = 41 - (27 + static_cast<int>(version.size())) / 2;
    std::string program_line;
    Append_At_Column(program_line, column, "Ramlo for Windows, Version " + version);
    std::string title_line, subtitle_line;
    Append_At_Column(title_line, 18, "Analysis of Individual Piles and Drilled Shafts");
    Append_At_Column(subtitle_line, 17, "Subjected to Lateral Loading Using the p-y Method");
    Write_Lines(Report_File, {rule, "", program_line, "", title_line, subtitle_line, "", rule, ""});
}

// The list in the runtime message file: path line with drive and folder, then the four names.
void Write_Message_File_List(const char* path_label, const File_Labels& labels) {
    const File_Path_Parts input = Split_File_Name(Analysis_Files.Input_File_Name);
    Write_Lines(Run_Message_File, {"", path_label, input.drive + input.folder});
    for (int k = 0; k < Number_Of_Listed_Files; ++k)
        Write_Lines(Run_Message_File, {"", labels[k], Name_And_Extension(*Listed_File_Names[k])});
    Write_Lines(Run_Message_File, {"", ""});
}

void Write_Wide_File_List() {
    Write_Section_Heading("Files Used for Analysis");
    const File_Path_Parts input = Split_File_Name(Analysis_Files.Input_File_Name);
    Write_Lines(Report_File, {"Path to file locations:", input.folder});
    for (int k = 0; k < Number_Of_Listed_Files; ++k)
        Write_Lines(Report_File, {"", Wide_Report_Labels[k], Name_And_Extension(*Listed_File_Names[k])});
    Write_Lines(Report_File, {"", ""});

    Run_Message_File.Line("File Path and Names Used for Analysis:");
    Write_Message_File_List("Path to file locations:       ", Wide_Message_Labels);
}

void Write_Narrow_File_List() {
    Write_Section_Heading("Files Used for Analysis");
    Run_Message_File.Line("File Path and Names Used for Analysis:");
    const File_Path_Parts input = Split_File_Name(Analysis_Files.Input_File_Name);
    Report_File.Line("Path to file locations on this computer:");
    Write_Long_Text_Lines(input.folder);
    Report_File.End_Line();
    for (int k = 0; k < Number_Of_Listed_Files; ++k) {
        Report_File.Line(Narrow_Report_Labels[k]);
        Write_Long_Text_Lines(Name_And_Extension(*Listed_File_Names[k]));
        if (k < Number_Of_Listed_Files - 1) Report_File.End_Line();
    }

    Write_Message_File_List("Path to file locations on this computer:       ", Narrow_Message_Labels);
}

constexpr const char* Month_Names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// Two digits with a leading zero, as minutes and seconds are shown.
std::string Two_Digits(int value) {
    if (value < 0 || value > 99) return "**";
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void Write_Report_Header() {
    Write_Banner();
    if (Program_Options.PrintNarrowReport)
        Write_Narrow_File_List();
    else
        Write_Wide_File_List();
}

void Write_Long_Text_Lines(std::string_view text) {
    const std::string padded = Pad_Text(text, Long_Text_Length);
    for (std::size_t start = 0; start < padded.size(); start += Long_Text_Piece) {
        const std::string_view piece = std::string_view(padded).substr(start, Long_Text_Piece);
        if (start > 0 && Trim_Right(piece).empty()) continue;
        // The first piece is always written; the full pieces keep their blanks, the short last one does not.
        Report_File.Line(piece.size() == Long_Text_Piece ? piece : Trim_Right(piece));
    }
}

void Write_Date_And_Time() {
    Write_Section_Heading("Date and Time of Analysis");
    const Local_Date_Time now = Current_Local_Date_Time();
    if (now.Month < 1 || now.Month > 12) return;
    std::string line = std::string(15, ' ') + "Date:  " + Month_Names[now.Month - 1] + " " +
                       Format_Integer(now.Day, 0) + ", " + Format_Integer(now.Year, 4);
    Append_At_Column(
        line, 51,
        "Time:  " + Format_Integer(now.Hour, 2) + ":" + Two_Digits(now.Minute) + ":" + Two_Digits(now.Second));
    Write_Lines(Report_File, {line, "", ""});
}
