#include "results/pile_head_summary.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "results/column_layout.h"
#include "results/lrfd_checks.h"
#include "results/response_maxima.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_factored_loads.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

// Value of pi of the degree conversion in the summary line.
constexpr double Pi_For_Degrees = 3.141592654;

// The cases whose entries the summary reads.
int Summarised_Case_Count() { return std::clamp(Load_Cases.Num_Load_Cases, 0, Max_Load_Cases); }

bool Case_Completed(int c) { return Load_Case_Results.Case_Completed(c); }

// ---------------------------------------------------------------------------------------------------------
// The conventional table, built from column codes

enum Summary_Column_Code {
    Summary_Case_Number = 1,
    Summary_Load_1_Kind,
    Summary_Load_1,
    Summary_Load_2_Kind,
    Summary_Load_2,
    Summary_Axial_Thrust,
    Summary_Head_Deflection,
    Summary_Max_Moment,
    Summary_Max_Shear,
    Summary_Head_Rotation,
    Summary_Loading_Type,
};

// Headings of one column: the numeric columns centre their 10-character texts in the column width and fill
// the column with dashes; the others are written as they stand.
struct Summary_Column_Heading {
    std::string_view row_1, row_2, row_3_us, row_3_si;
    std::string_view dashes;  // empty: as many dashes as the column width
};

constexpr std::string_view Blank_10 = "          ";

// By column code 1..11.
constexpr Summary_Column_Heading Summary_Column_Headings[11] = {
    {"Load", "Case", " No.", " No.", "----"},
    {"Load ", "Type ", " 1   ", " 1   ", "-----"},
    {Blank_10, " Pile-head", "  Load 1  ", "  Load 1  ", ""},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", "----------"},
    {Blank_10, " Pile-head", "  Load 2  ", "  Load 2  ", ""},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", ""},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", ""},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", ""},
    {"    ", "Load", "Type", "Type", "----"},
};

struct Load_Labels {
    std::string_view load_1_us, load_1_si, load_2_us, load_2_si;
};

// By Loading Type 1..5.
constexpr Load_Labels Load_Labels_By_Type[5] = {
    {"V, lb", "V, kN", " M, in-lb ", "  M, kN-m "},
    {"V, lb", "V, kN", "  S, rad  ", "  S, rad  "},
    {"V, lb", "V, kN", "R, in-lb/r", " R, kN-m/r"},
    {"y, in", "y, m ", " M, in-lb ", "  M, kN-m "},
    {"y, in", "y, m ", "  S, rad  ", "  S, rad  "},
};

constexpr int Wide_Summary_Columns[] = {Summary_Case_Number,  Summary_Load_1_Kind,     Summary_Load_1,
                                        Summary_Load_2_Kind,  Summary_Load_2,          Summary_Axial_Thrust,
                                        Summary_Head_Deflection, Summary_Head_Rotation, Summary_Max_Shear,
                                        Summary_Max_Moment};
constexpr int Narrow_Summary_Columns[] = {Summary_Case_Number, Summary_Loading_Type, Summary_Head_Deflection,
                                          Summary_Head_Rotation, Summary_Max_Shear,  Summary_Max_Moment};

Column_Layout Conventional_Layout() {
    if (Program_Options.PrintNarrowReport) return {Narrow_Summary_Columns, 12, 3};
    return {Wide_Summary_Columns, 10, 1};
}

bool Has_Centred_Heading(int code) {
    return code == Summary_Load_1 || (code >= Summary_Load_2 && code <= Summary_Head_Rotation);
}

void Write_Loading_Definitions() {
    Write_Lines(Report_File, {"Definitions of Pile-head Loading Conditions:", ""});
    if (US_Customary_Run()) {
        Write_Lines(Report_File,
                    {"Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
                     "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
                     "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
                     "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
                     "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians", "", ""});
    } else if (SI_Run()) {
        Write_Lines(Report_File,
                    {"Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
                     "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
                     "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
                     "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
                     "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians", "", ""});
    }
}

void Write_Conventional_Heading(const Column_Layout& layout) {
    using Heading_Text = std::string_view Summary_Column_Heading::*;
    const Heading_Text row_3 =
        US_Customary_Run() ? &Summary_Column_Heading::row_3_us : &Summary_Column_Heading::row_3_si;
    for (Heading_Text row : {&Summary_Column_Heading::row_1, &Summary_Column_Heading::row_2, row_3,
                             &Summary_Column_Heading::dashes}) {
        bool first = true;
        for (int code : layout.columns) {
            if (!first) Write_Blanks(layout.gap);
            first = false;
            const Summary_Column_Heading& heading = Summary_Column_Headings[code - 1];
            const std::string_view text = heading.*row;
            if (row == &Summary_Column_Heading::dashes && text.empty()) Write_Dashes_And_Blanks(layout.width, 0);
            else if (row != &Summary_Column_Heading::dashes && Has_Centred_Heading(code))
                Write_Centred_Text(text, layout.width);
            else Report_File.Write(text);
        }
        Write_End_Of_Line();
    }
}

// The load label of the case's Loading Type (blanks of the label's width for another type).
std::string_view Load_Label(int c, bool load_1) {
    const int type = Load_Cases.Load_Type(c);
    if (type < Loading_Shear_And_Moment || type > Loading_Deflection_And_Slope)
        return load_1 ? std::string_view("     ") : Blank_10;
    const Load_Labels& labels = Load_Labels_By_Type[type - 1];
    if (load_1) return US_Customary_Run() ? labels.load_1_us : labels.load_1_si;
    return US_Customary_Run() ? labels.load_2_us : labels.load_2_si;
}

void Write_Conventional_Cell(int code, int c, int width) {
    const Load_Case_Results_Record& r = Load_Case_Results;
    switch (code) {
        case Summary_Case_Number: Report_File.Write(Format_Integer(c, 3) + " "); break;
        case Summary_Loading_Type: Report_File.Write(Format_Integer(Load_Cases.Load_Type(c), 3) + " "); break;
        case Summary_Load_1_Kind: Report_File.Write(Load_Label(c, true)); break;
        case Summary_Load_2_Kind: Report_File.Write(Load_Label(c, false)); break;
        case Summary_Load_1: Write_Real_Field(Load_Cases.Condition_1(c), width); break;
        case Summary_Load_2: Write_Real_Field(Load_Cases.Condition_2(c), width); break;
        case Summary_Axial_Thrust: Write_Real_Field(Load_Cases.Axial_Thrust_Force(c), width); break;
        case Summary_Head_Deflection: Write_Real_Field(r.Case_Top_Deflection(c), width); break;
        case Summary_Max_Moment: Write_Real_Field(r.Case_Max_Moment(c), width); break;
        case Summary_Max_Shear: Write_Real_Field(r.Case_Max_Shear(c), width); break;
        default: Write_Real_Field(r.Case_Top_Rotation(c), width); break;
    }
}

void Write_Conventional_Row(const Column_Layout& layout, int c) {
    bool first = true;
    for (int code : layout.columns) {
        if (!first) Write_Blanks(layout.gap);
        first = false;
        Write_Conventional_Cell(code, c, layout.width);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The LRFD table, of fixed headings

void Write_LRFD_Heading() {
    const bool us = US_Customary_Run();
    if (Program_Options.PrintNarrowReport) {
        Write_Lines(Report_File, {"                         Maximum        Maximum                 ",
                                  "Load     Pile-head       Moment          Shear        Pile-Head ",
                                  "Case    Deflection       in Pile        in Pile       Rotation  ",
                                  us ? " No.      inches         in-lbs           lbs          radians  "
                                     : " No.      meters          kN-m            kN           radians  ",
                                  "----   ------------   ------------   ------------   ------------"});
        return;
    }
    const std::string_view top = "                                                                          "
                                 "Maximum        Maximum                    ";
    if (us) {
        Write_Lines(Report_File, {top,
                                  "Load     Pile-head       Pile-head        Axial        Pile-head          "
                                  "Moment          Shear          Pile-Head  ",
                                  "Case       Shear           Moment        Loading       Deflection         "
                                  "in Pile        in Pile         Rotation   ",
                                  " No.        lbs            in-lbs          lbs           inches            "
                                  "in-lbs          lbs            radians   "});
    } else {
        Write_Lines(Report_File, {top,
                                  "Load     Pile-head       Pile-head        Axial         Pile-head         "
                                  "Moment          Shear          Pile-Head  ",
                                  "Case       Shear           Moment        Loading        Deflection        "
                                  "in Pile        in Pile         Rotation   ",
                                  " No.        kN              kN-m           kN             meters           "
                                  "kN-m            kN             radians   "});
    }
    Report_File.Line("----  --------------  --------------  --------------  --------------  --------------  "
                     "--------------  --------------");
}

void Write_LRFD_Row(int c) {
    const Load_Case_Results_Record& r = Load_Case_Results;
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    Report_File.Write(Format_Integer(c, 3) + " ");
    auto cell = [](double value, int width) {
        Write_Blanks(2);
        Write_Real_Field(value, width);
    };
    if (Program_Options.PrintNarrowReport) {
        for (double value :
             {r.Case_Top_Deflection(c), r.Case_Max_Moment(c), r.Case_Max_Shear(c), r.Case_Top_Rotation(c)})
            cell(value, 13);
        return;
    }
    for (double value : {f.Factored_Shear(c), f.Factored_Moment(c), f.Factored_Axial(c), r.Case_Top_Deflection(c),
                         r.Case_Max_Moment(c), r.Case_Max_Shear(c), r.Case_Top_Rotation(c)})
        cell(value, 14);
}

// The checks of Print_LRFD_Performance, by the column codes of the LRFD checks.
void Write_LRFD_Checks() {
    Write_Section_Heading("LRFD Performance by Load Case Combination");
    const bool shear_capacity = Pile_Sections.Number_Of_Sections >= 1 && Pile_Sections.Section(1).Has_Shear_Capacity;
    if (!Program_Options.PrintNarrowReport) {
        static constexpr int moment_columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        static constexpr int shear_columns[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
        const std::span<const int> columns = shear_capacity ? std::span<const int>(shear_columns)
                                                            : std::span<const int>(moment_columns);
        Print_LRFD_Performance({columns, 12, 1});
        Print_LRFD_Extremes();
        return;
    }
    static constexpr int narrow_moment_columns[] = {1, 2, 3, 4, 5, 7};
    static constexpr int narrow_shear_columns[] = {1, 2, 12, 13, 8, 15};
    Print_LRFD_Performance({narrow_moment_columns, 12, 4});
    Write_End_Of_Line();
    if (shear_capacity) Print_LRFD_Performance({narrow_shear_columns, 12, 4});
    Print_LRFD_Extremes();
}

// ---------------------------------------------------------------------------------------------------------

void Write_Plot_Line_13(int c) {
    const Load_Case_Results_Record& r = Load_Case_Results;
    Write_Plot_Record(Plot_Real(r.Case_Top_Shear(c)) + Plot_Real(r.Case_Top_Deflection(c)) +
                          Plot_Real(r.Case_Max_Moment(c)) + Plot_Real(r.Case_Max_Shear(c)) +
                          Plot_Real(r.Case_Top_Rotation(c)),
                      US_Customary_Run()
                          ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                          : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

void Write_Largest_Head_Values(double deflection, double rotation) {
    if (US_Customary_Run() || SI_Run()) {
        Write_Lines(Report_File, {"", ""});
        Report_File.Line("Maximum pile-head deflection = " + Format_Fixed_Trimmed(deflection, 15, 10) +
                         (US_Customary_Run() ? " inches" : " meters"));
    }
    Report_File.Line("Maximum pile-head rotation   = " + Format_Fixed_Trimmed(rotation, 15, 10) + " radians = " +
                     Format_Fixed_Trimmed(180.0 * rotation / Pi_For_Degrees, 15, 6) + " deg. ");
}

}  // namespace

void Print_Pile_Head_Summary() {
    const bool lrfd = Program_Options.UseLRFD;
    double largest_deflection = 0.0;
    double largest_rotation = 0.0;
    Write_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                               : "Summary of Pile-head Responses for Conventional Analyses");
    const Column_Layout layout = Conventional_Layout();
    if (lrfd) {
        Write_LRFD_Heading();
    } else {
        Write_Loading_Definitions();
        Write_Conventional_Heading(layout);
    }

    const int cases = Summarised_Case_Count();
    for (int c = 1; c <= cases; ++c) {
        if (!Case_Completed(c)) continue;
        if (lrfd) Write_LRFD_Row(c);
        else Write_Conventional_Row(layout, c);
        Write_End_Of_Line();
        Keep_Larger_Magnitude(largest_deflection, Load_Case_Results.Case_Top_Deflection(c));
        Keep_Larger_Magnitude(largest_rotation, Load_Case_Results.Case_Top_Rotation(c));
    }
    for (int c = 1; c <= cases; ++c)
        if (Case_Completed(c)) Write_Plot_Line_13(c);

    Write_Largest_Head_Values(largest_deflection, largest_rotation);
    if (lrfd) Write_LRFD_Checks();
}
