#include "input/lrfd_preparation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/pi_value.h"
#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/axial_thrust_list.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

// Two thrusts closer than this are one thrust of the list.
constexpr double Same_Thrust_Tolerance = 1e-15;
// A smaller batter angle (radians) leaves the pile vertical.
constexpr double Vertical_Batter_Limit = 1e-6;

constexpr int LRFD_Block_Missing_Error = 77;
constexpr int LRFD_Capacity_Not_Computed_Error = 78;

// By LRFD load type 1..13: the label of the group table, the label of the totals table and the term of the
// factored-load line.
struct Load_Type_Texts {
    std::string_view group_label, total_label, term;
};
constexpr Load_Type_Texts Load_Type_Text[Number_Of_LRFD_Load_Types] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},  {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},  {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},  {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"}, {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},  {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},  {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
};

bool Is_Load_Type(int32_t type) { return type >= 1 && type <= Number_Of_LRFD_Load_Types; }

int Combination_Count() { return std::clamp(LRFD_Factors.Num_LRFD_Combinations, 0, Max_LRFD_Combinations); }
int Group_Count() { return std::clamp(LRFD_Load_Groups.Num_LRFD_Load_Groups, 0, Max_LRFD_Load_Groups); }

// A fixed field of the report (with its decimal mark).
std::string Fixed(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals, Report_File.Mark());
}
std::string Rule(int length) { return std::string(static_cast<std::size_t>(length), '-'); }
std::string Name(int c) { return Pad_Text(LRFD_Factors.Combination_Name(c), Combination_Name_Length); }

// ---------------------------------------------------------------------------------------------------------
// Unfactored groups and their totals by load type

void Report_Distributed_Points(int j) {
    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    const int points = std::clamp(g.Num_LRFD_Dist_Load_Points(j), 0, Max_LRFD_Dist_Load_Points);
    Write_Lines(Report_File, {"", ""});
    Report_File.Line("Number of Distributed Loading Points Input for Load Group " + std::to_string(j) + " = " +
                     std::to_string(points));
    Write_Lines(Report_File, {"", "Point           Depth          Distributed Load",
                              US_Customary_Run() ? "                  in               lb/inch   "
                                         : "                  m                kN/m      ",
                              "-----     ----------------     ----------------"});
    for (int i = 1; i <= points; ++i)
        Report_File.Line(Format_Integer(i, 4) + Fixed(g.LRFD_Dist_Load_Depth(i, j), 21, 2) +
                         Fixed(g.LRFD_Dist_Load(i, j), 21, 2));
}

void Report_Unfactored_Groups() {
    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    Write_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
    Report_File.Line("Number of Loading Groups = " + std::to_string(g.Num_LRFD_Load_Groups));
    Write_Lines(Report_File, {"", "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
                              US_Customary_Run()
                                  ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                                  : "Group          Type            kN           kN-m           kN        Dist. Lds. ",
                              "-----  -----------------  ------------  ------------  ------------  ------------"});
    for (int j = 1; j <= Group_Count(); ++j) {
        const int32_t type = g.LRFD_Load_Type(j);
        std::string row = Format_Integer(j, 4);
        if (Is_Load_Type(type)) row += "    " + std::string(Load_Type_Text[type - 1].group_label);
        row += Fixed(g.LRFD_Horizontal_Force(j), 14, 2) + Fixed(g.LRFD_Moment(j), 14, 2) +
               Fixed(g.LRFD_Axial_Force(j), 14, 2) + Format_Integer(g.Num_LRFD_Dist_Load_Points(j), 9);
        Report_File.Line(row);
    }
    for (int j = 1; j <= Group_Count(); ++j)
        if (g.Num_LRFD_Dist_Load_Points(j) > 0) Report_Distributed_Points(j);
}

// A group of a load type outside 1..13 (the reader refuses them) adds to no total.
void Sum_Loads_By_Type() {
    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    for (int j = 1; j <= Group_Count(); ++j) {
        const int32_t t = g.LRFD_Load_Type(j);
        if (!Is_Load_Type(t)) continue;
        f.Total_Horizontal_Force(t) += g.LRFD_Horizontal_Force(j);
        f.Total_Moment(t) += g.LRFD_Moment(j);
        f.Total_Axial_Force(t) += g.LRFD_Axial_Force(j);
        ++f.Num_Groups_Of_Type(t);
    }
}

void Report_Totals_By_Type() {
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    Write_Lines(Report_File, {"", "", "Totals of Unfactored Loads by Load Type for LRFD Analyses:", Rule(58), ""});
    Report_File.Line("Number of Defined Unfactored Load Cases = " + std::to_string(LRFD_Load_Groups.Num_LRFD_Load_Groups));
    Write_Lines(Report_File,
                {"", "This table presents the sum of unfactored pile-head loads for each load type.", "",
                 "      Load         Horiz. Force     Moment      Axial Force    Number of ",
                 US_Customary_Run() ? "      Type              lbs         in-lbs         lbs           Loads   "
                            : "      Type              kN           kN-M           kN           Loads   ",
                 "-----------------  ------------  ------------  ------------  ------------"});
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        Report_File.Line(std::string(Load_Type_Text[t - 1].total_label) + Fixed(f.Total_Horizontal_Force(t), 14, 2) +
                         Fixed(f.Total_Moment(t), 14, 2) + Fixed(f.Total_Axial_Force(t), 14, 2) +
                         Format_Integer(f.Num_Groups_Of_Type(t), 10));
    Write_Lines(Report_File, {"", "", ""});
}

// ---------------------------------------------------------------------------------------------------------
// Load combinations

void Report_Factor_Summary() {
    const LRFD_Factors_Record& factors = LRFD_Factors;
    Write_Lines(Report_File,
                {"Summary of Load and Resistance Factors:", Rule(39), "",
                 " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   "
                 "M Rf   V Rf   Name",
                 "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
                 "----   ----   ---------------------"});
    for (int c = 1; c <= Combination_Count(); ++c) {
        std::string row = Format_Integer(c, 3) + " ";
        for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t) {
            const double factor = factors.Load_Factor(t, c);
            row += factor > 0.0 ? Fixed(factor, 7, 2) : std::string("    -- ");
        }
        row += Fixed(factors.Resistance_Factor_Moment(c), 7, 2) + Fixed(factors.Resistance_Factor_Shear(c), 7, 2) +
               "   " + Name(c);
        Report_File.Line(row);
    }
}

void Report_Combination_Count() {
    Write_Lines(Report_File, {Rule(77), "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ",
                              Rule(77), ""});
    Report_File.Line("Number of Factored Load Combinations = " + std::to_string(LRFD_Factors.Num_LRFD_Combinations));
    Report_File.End_Line();
    if (!Program_Options.PrintNarrowReport) Report_Factor_Summary();
}

// "Factored Load =  1.25*DL + 1.75*LL ": a term per load type with a positive factor.
std::string Factored_Load_Line(int c) {
    std::string line = "Factored Load = ";
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t) {
        const double factor = LRFD_Factors.Load_Factor(t, c);
        if (!(factor > 0.0)) continue;
        if (t > 1) line += " +";
        line += Fixed(factor, 5, 2) + std::string(Load_Type_Text[t - 1].term);
    }
    return line + " ";
}

void Report_Combination(int c) {
    const LRFD_Factors_Record& factors = LRFD_Factors;
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    Report_File.Line("Factored Load Combination No. " + std::to_string(c));
    Write_Lines(Report_File, {Rule(33), ""});
    Report_File.Line("Load Combination Name = " + Name(c));
    Report_File.End_Line();
    Report_File.Line("Structural Resistance Factor for Flexure = " + Fixed(factors.Resistance_Factor_Moment(c), 5, 3));
    Report_File.Line("Structural Resistance Factor for Shear   = " + Fixed(factors.Resistance_Factor_Shear(c), 5, 3));
    Report_File.End_Line();
    Report_File.Line(Factored_Load_Line(c));
    Report_File.End_Line();
    const std::string_view force = US_Customary_Run() ? " lbs" : " kN";
    const std::string_view moment = US_Customary_Run() ? " in-lbs" : " kN-m";
    Report_File.Line("Factored Horizontal Force = " + Fixed(f.Factored_Shear(c), 24, 2) + std::string(force));
    Report_File.Line("Factored Vertical Force   = " + Fixed(f.Factored_Axial(c), 24, 2) + std::string(force));
    Report_File.Line("Factored Moment           = " + Fixed(f.Factored_Moment(c), 24, 2) + std::string(moment));
    Report_File.End_Line();
}

void Factor_Combinations() {
    const LRFD_Factors_Record& factors = LRFD_Factors;
    LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    Write_Lines(Report_File, {"", "", "", Rule(78), std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses",
                              Rule(78), ""});
    for (int c = 1; c <= Combination_Count(); ++c) {
        for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t) {
            const double factor = factors.Load_Factor(t, c);
            f.Factored_Shear(c) += factor * f.Total_Horizontal_Force(t);
            f.Factored_Moment(c) += factor * f.Total_Moment(t);
            f.Factored_Axial(c) += factor * f.Total_Axial_Force(t);
        }
        Report_Combination(c);
    }
}

// The rule under a table of factored loads by combination: four 16-dash groups and, with the name column, a
// 62-dash group, three blanks apart.
std::string Factored_Table_Rule(bool with_names) {
    std::string rule = Rule(16) + "   " + Rule(16) + "   " + Rule(16) + "   " + Rule(16);
    if (with_names) rule += "   " + Rule(62);
    return rule;
}

std::string Factored_Row(int c, double first, double second, double third) {
    return Format_Integer(c, 9) + std::string(7, ' ') + Fixed(first, 19, 2) + Fixed(second, 19, 2) +
           Fixed(third, 19, 2);
}

void Report_Factored_Totals() {
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    const bool narrow = Program_Options.PrintNarrowReport;
    Write_Lines(Report_File, {"", "Totals of Factored Loads by Load Combination:", Rule(45), "", ""});
    if (narrow) {
        Write_Lines(Report_File, {"      Load             Factored           Factored           Factored    ",
                                  "   Combination       Horiz. Force          Moment           Vert. Force  "});
    } else {
        Write_Lines(Report_File,
                    {"      Load             Factored           Factored           Factored      ",
                     "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  "});
    }
    // The units line is written for the two unit systems only.
    if (US_Customary_Run())
        Report_File.Line(narrow ? "     Number               lbs              in-lbs               lbs      "
                                : "     Number               lbs              in-lbs               lbs        ");
    else if (SI_Run())
        Report_File.Line(narrow ? "     Number               kN                kN-m                kN       "
                                : "     Number               kN                kN-m                kN         ");
    Report_File.Line(Factored_Table_Rule(!narrow));
    for (int c = 1; c <= Combination_Count(); ++c) {
        const std::string row = Factored_Row(c, f.Factored_Shear(c), f.Factored_Moment(c), f.Factored_Axial(c));
        Report_File.Line(narrow ? row : row + "   " + Name(c));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Batter transformation: the head loads of a battered pile across and along its axis

void Report_Batter_Transformation(double beta) {
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    const double cosine = std::cos(beta);
    const double sine = std::sin(beta);
    Write_Lines(Report_File, {"", "", "Factored Loads Transformed for Pile Batter by Load Combination:", Rule(63), "",
                              "Horizontal and vertical loads are transformed into transverse shear and axial loads",
                              "using the following:", ""});
    Report_File.Line("Pile PileBatter = " + Fixed(180.0 * beta / Pi_Value, 7, 3) + " degrees");
    Write_Lines(Report_File, {"", "Transformation Matrix and Equations:", ""});
    Report_File.Line("   T(1,1) =  Cos(PileBatter) = " + Fixed(cosine, 8, 4) + "   T(1,2) = Sin(PileBatter) = " +
                     Fixed(sine, 8, 4));
    Report_File.End_Line();
    Report_File.Line("   T(2,1) = -Sin(PileBatter) = " + Fixed(-sine, 8, 4) + "   T(2,2) = Cos(PileBatter) = " +
                     Fixed(cosine, 8, 4));
    Write_Lines(Report_File,
                {"", "", "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
                 "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force", "", "",
                 "      Load             Factored           Factored          Factored",
                 "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ",
                 Factored_Table_Rule(true)});
    for (int c = 1; c <= Combination_Count(); ++c)
        Report_File.Line(Factored_Row(c, f.Factored_Shear(c), f.Factored_Moment(c), f.Factored_Axial(c)) + Name(c));
}

void Transform_For_Batter() {
    const double beta = Pile_Batter_And_Slope.Pile_Batter_Angle;
    if (!(std::abs(beta) > Vertical_Batter_Limit)) return;
    LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    for (int c = 1; c <= Combination_Count(); ++c) {
        const double horizontal = f.Factored_Shear(c);
        const double vertical = f.Factored_Axial(c);
        f.Factored_Shear(c) = horizontal * std::cos(beta) + vertical * std::sin(beta);
        f.Factored_Axial(c) = -horizontal * std::sin(beta) + vertical * std::cos(beta);
    }
    Report_Batter_Transformation(beta);
}

// ---------------------------------------------------------------------------------------------------------
// The thrust list: the nominal thrusts P / phi of the combinations, for the section tables

bool Same_Thrust(double a, double b) { return a == b || std::abs(a - b) < Same_Thrust_Tolerance; }

// The nominal thrust of combination c; the moment resistance factor is positive (the reader stores 0.75 for
// an input value of 0 or less).
double Nominal_Thrust(int c) {
    return LRFD_Factored_Loads.Factored_Axial(c) / LRFD_Factors.Resistance_Factor_Moment(c);
}

void Build_Thrust_List() {
    LRFD_Axial_Thrust_List_Record& list = LRFD_Axial_Thrust_List;
    const int n = Combination_Count();
    list.LRFD_Thrust.Fill(0.0);
    for (int c = 1; c <= n; ++c) list.LRFD_Thrust(c) = Nominal_Thrust(c);
    // Ascending by insertion; then every later value within the tolerance of a kept one is dropped.
    for (int i = 2; i <= n; ++i)
        for (int j = i; j > 1 && list.LRFD_Thrust(j) < list.LRFD_Thrust(j - 1); --j)
            std::swap(list.LRFD_Thrust(j), list.LRFD_Thrust(j - 1));
    int count = n;
    for (int kept = 1; kept <= count; ++kept) {
        int j = kept + 1;
        while (j <= count) {
            if (!Same_Thrust(list.LRFD_Thrust(j), list.LRFD_Thrust(kept))) {
                ++j;
                continue;
            }
            for (int m = j; m < count; ++m) list.LRFD_Thrust(m) = list.LRFD_Thrust(m + 1);
            list.LRFD_Thrust(count) = 0.0;
            --count;
        }
    }
    list.Num_LRFD_Thrusts = count;
    // Each combination points to its own value, or to the kept value it was merged into (the last that
    // qualifies).
    for (int c = 1; c <= n; ++c) {
        list.LRFD_Thrust_Index(c) = 1;
        const double value = Nominal_Thrust(c);
        for (int k = 1; k <= count; ++k)
            if (Same_Thrust(value, list.LRFD_Thrust(k))) list.LRFD_Thrust_Index(c) = k;
    }
}

void Report_Thrust_List() {
    const LRFD_Axial_Thrust_List_Record& list = LRFD_Axial_Thrust_List;
    Write_Lines(Report_File,
                {"", "", "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:", Rule(66), ""});
    Report_File.Line("Number of Unique Axial Thrust Values = " + std::to_string(list.Num_LRFD_Thrusts));
    Write_Lines(Report_File, {"", "Number   Factored Axial Thrust", "------   ---------------------"});
    for (int k = 1; k <= list.Num_LRFD_Thrusts; ++k)
        Report_File.Line(Format_Integer(k, 4) + Fixed(list.LRFD_Thrust(k), 16, 3));
}

// The section tables are computed for the nominal thrusts: kips in US customary runs.
void Hand_Thrusts_To_Section_Tables() {
    LRFD_Axial_Thrust_List_Record& list = LRFD_Axial_Thrust_List;
    if (US_Customary_Run())
        for (int k = 1; k <= Max_Axial_Thrusts; ++k) list.LRFD_Thrust(k) /= Pounds_Per_Kip;
    for (int k = 1; k <= Max_Axial_Thrusts; ++k) Axial_Thrust_List.Axial_Thrust(k) = list.LRFD_Thrust(k);
    Axial_Thrust_List.Num_Axial_Thrusts = list.Num_LRFD_Thrusts;
}

}  // namespace

void Check_LRFD_Input(bool loads_read, bool factors_read) {
    if (Program_Options.i_Analysis_Type == Analysis_Type_EI_Only) return;  // no load cases: nothing to check
    if (!loads_read || !factors_read) {
        const std::string missing = !loads_read && !factors_read ? "LRFD LOADS and no LRFD FACTORS AND CASES block"
                                    : !loads_read              ? "LRFD LOADS block"
                                                               : "LRFD FACTORS AND CASES block";
        Record_Input_Error(
            LRFD_Block_Missing_Error,
            {"", "Problem:  The run uses LRFD (\"UseLRFD YES\"), but the input data file has no " + missing + ".",
             "Solution: Give the unfactored loads in an LRFD LOADS block and the load combinations in an",
             "          LRFD FACTORS AND CASES block, or analyse the loads of a LOADING block with \"UseLRFD NO\".", ""},
            {.blank_lines = 1});
        return;
    }
    if (Program_Options.i_Analysis_Type == Analysis_Type_Lateral) return;
    const int sections = std::clamp(Pile_Sections.Number_Of_Sections, 0, Max_Sections);
    for (int k = 1; k <= sections; ++k) {
        const int32_t type = Pile_Sections.Section(k).Section_Type;
        if (type == Section_Type_Elastic) continue;  // an elastic section has no capacity to check
        Record_Input_Error(
            LRFD_Capacity_Not_Computed_Error,
            {"",
             "Problem:  The LRFD checks need the moment capacity of pile section " + std::to_string(k) +
                 " (section type " + std::to_string(type) + "),",
             "          which comes from its moment-curvature analysis, and this run does not ask for it.",
             "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block to analyse the pile with nonlinear",
             "          bending stiffness.", ""},
            {.blank_lines = 1});
        return;
    }
}

void Echo_LRFD_Load_Groups() {
    LRFD_Factored_Loads = LRFD_Factored_Loads_Record{};
    Report_Unfactored_Groups();
    Sum_Loads_By_Type();
    Report_Totals_By_Type();
    Report_Combination_Count();
    Factor_Combinations();
    Report_Factored_Totals();
    Transform_For_Batter();
    Build_Thrust_List();
    Report_Thrust_List();
    Hand_Thrusts_To_Section_Tables();
}
