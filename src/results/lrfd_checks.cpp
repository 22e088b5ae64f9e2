#include "results/lrfd_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_check_results.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/node_sections.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/solver_state.h"

namespace {

constexpr int32_t LRFD_Failure_Warning = -400;

int Combination_Count() { return std::clamp(Load_Cases.Num_Load_Cases, 0, Max_Input_Load_Cases); }
int Section_Count() { return std::clamp(Pile_Sections.Number_Of_Sections, 0, Max_Sections); }
bool Solved(int c) { return Load_Case_Results.Case_Completed(c); }

// ---------------------------------------------------------------------------------------------------------
// What a section's capacity is

using Capacity_Kind = LRFD_Capacity_Kind;

// The first and last node of a section; an empty range (first > last) when the section holds none.
struct Node_Range {
    int first = 1;
    int last = 0;
};

// Read from the node assignment itself, so that a section too short to hold a node shows an empty range.
Node_Range Section_Nodes(int s) {
    Node_Range range;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        if (Node_Sections.Node_Section(k) != s) continue;
        if (range.last == 0) range.first = k;
        range.last = k;
    }
    return range;
}

bool Is_Elastic(int s) { return Pile_Sections.Section(s).Section_Type == Section_Type_Elastic; }
bool Is_Elastic_Plastic(int s) {
    return Pile_Sections.Section(s).Section_Type == Section_Type_Elastic_With_Moment_Capacity;
}
bool Is_Tapered_Elastic_Plastic(int s) { return Is_Elastic_Plastic(s) && Pile_Sections.Section(s).Is_Tapered; }

// The H shapes of an elastic-plastic section take their capacity from the section tables; every other shape
// from the plastic moment of its nodes.
bool Capacity_From_Tables(int s) {
    const int32_t shape = Pile_Sections.Section(s).Elastic_Shape_Code;
    return shape == Elastic_Shape_H_Strong_Axis || shape == Elastic_Shape_H_Weak_Axis;
}

// The thrusts of section s's tables, ascending (kips / kN), and their number.
struct Section_Thrust_List {
    std::array<double, Max_Axial_Thrusts> thrust{};
    int count = 0;
};

// Each section's capacities belong to the thrusts its own curves were computed for, which need not be the
// run's list (a section of user curves has the thrusts of its curves).
Section_Thrust_List Thrusts_Of_Section(int s) {
    Section_Thrust_List list;
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    list.count = std::clamp(tables.Curve_Thrust_Count(s), 0, Max_Axial_Thrusts);
    for (int k = 1; k <= list.count; ++k) list.thrust[static_cast<std::size_t>(k - 1)] = tables.Curve_Thrust(k, s);
    return list;
}

// The position in section s's own thrust list of the thrust combination c was computed for: the nearest one.
int Section_Thrust_Position(int s, int c) {
    const LRFD_Axial_Thrust_List_Record& lrfd = LRFD_Axial_Thrust_List;
    const double thrust = lrfd.LRFD_Thrust(std::clamp(lrfd.LRFD_Thrust_Index(c), 1, Max_Axial_Thrusts));
    const Section_Thrust_List list = Thrusts_Of_Section(s);
    int position = 1;
    for (int k = 2; k <= list.count; ++k) {
        const auto at = [&](int i) { return std::abs(list.thrust[static_cast<std::size_t>(i - 1)] - thrust); };
        if (at(k) < at(position)) position = k;
    }
    return position;
}

Capacity_Kind Find_Capacity_Kind(int s) {
    if (Is_Elastic(s)) return Capacity_Kind::Infinite;
    const bool reads_nodes = Is_Elastic_Plastic(s) && (Pile_Sections.Section(s).Is_Tapered || !Capacity_From_Tables(s));
    if (reads_nodes) {
        const Node_Range nodes = Section_Nodes(s);
        return nodes.first > nodes.last ? Capacity_Kind::Not_Available : Capacity_Kind::Checked;
    }
    return Thrusts_Of_Section(s).count >= 1 ? Capacity_Kind::Checked : Capacity_Kind::Not_Available;
}

// ---------------------------------------------------------------------------------------------------------
// Capacities

// phi Mn at the factored axial load pu on the line through (phi T(k), Mn(k)), held at the ends of the list.
// The segment reached has phi T(k) < pu <= phi T(k + 1) with phi > 0, so its thrusts differ.
double Interpolated_Moment_Capacity(double pu, double phi, const Section_Thrust_List& list, int s) {
    const double scale = US_Customary_Run() ? Pounds_Per_Kip : 1.0;
    auto thrust = [&](int k) { return scale * list.thrust[static_cast<std::size_t>(k - 1)]; };
    auto capacity = [&](int k) { return Section_EI_Tables.Nominal_Moment_Capacity(k, s); };
    const int n = list.count;
    if (phi * thrust(1) >= pu) return phi * capacity(1);
    if (pu >= phi * thrust(n)) return phi * capacity(n);
    for (int k = 1; k < n; ++k) {
        if (pu > phi * thrust(k + 1)) continue;
        return phi * capacity(k) + (pu - phi * thrust(k)) * (capacity(k + 1) - capacity(k)) / (thrust(k + 1) - thrust(k));
    }
    return phi * capacity(n);
}

// The node of section s whose value is the greatest fraction of its nodal capacity (the first of equals).
int Governing_Node(const Node_Range& nodes, double phi, const Node_Array<double>& capacity,
                   const Table2<double, Max_Node_Index, Max_Input_Load_Cases>& value, int c) {
    int governing = nodes.first;
    double greatest = std::abs(value(nodes.first, c) / (phi * capacity(nodes.first)));
    for (int n = nodes.first + 1; n <= nodes.last; ++n) {
        const double ratio = std::abs(value(n, c) / (phi * capacity(n)));
        if (ratio > greatest) {
            greatest = ratio;
            governing = n;
        }
    }
    return governing;
}

// The node of the section's largest moment in combination c; the section's first node when no moment was
// recorded (all zero, or no solution), whose plastic moment is as good as any for a zero moment.
int Moment_Node(int s, int c) {
    const int node = Load_Case_Results.Case_Section_Max_Moment_Node(s, c);
    return node >= 1 ? node : Section_Nodes(s).first;
}

// Factored capacities of a section that is not a tapered elastic-plastic one.
double Uniform_Moment_Capacity(int s, int c, double phi) {
    if (!Is_Elastic_Plastic(s))
        return Interpolated_Moment_Capacity(LRFD_Factored_Loads.Factored_Axial(c), phi, Thrusts_Of_Section(s), s);
    if (Capacity_From_Tables(s))
        return phi * Section_EI_Tables.Nominal_Moment_Capacity(Section_Thrust_Position(s, c), s);
    return phi * Pile_Nodes.Mp_Node(Moment_Node(s, c));
}

double Uniform_Shear_Capacity(int s, int /*c*/, double phi) { return phi * Pile_Sections.Section(s).Shear_Capacity_Top; }

// Where one kind of check (moment or shear) reads and writes its values.
struct Check_Fields {
    Table<double, Max_LRFD_Combinations> LRFD_Factors_Record::*phi;
    Node_Array<double> Pile_Nodes_Record::*nodal_capacity;
    Table2<double, Max_Node_Index, Max_Input_Load_Cases> Load_Case_Results_Record::*node_value;
    Table2<double, Max_Sections, Max_Input_Load_Cases> Load_Case_Results_Record::*section_value;
    LRFD_Check_Table<double> LRFD_Check_Results_Record::*developed;
    LRFD_Check_Table<double> LRFD_Check_Results_Record::*capacity;
    LRFD_Check_Table<double> LRFD_Check_Results_Record::*fraction;
    LRFD_Check_Table<int32_t> LRFD_Check_Results_Record::*node;
    double (*uniform_capacity)(int s, int c, double phi);
};

constexpr Check_Fields Moment_Check = {
    &LRFD_Factors_Record::Resistance_Factor_Moment,       &Pile_Nodes_Record::Mp_Node,
    &Load_Case_Results_Record::Case_Node_Moment,          &Load_Case_Results_Record::Case_Section_Max_Moment,
    &LRFD_Check_Results_Record::Developed_Moment,         &LRFD_Check_Results_Record::Factored_Moment_Capacity,
    &LRFD_Check_Results_Record::Moment_Fraction,          &LRFD_Check_Results_Record::Moment_Check_Node,
    Uniform_Moment_Capacity};

constexpr Check_Fields Shear_Check = {
    &LRFD_Factors_Record::Resistance_Factor_Shear,        &Pile_Nodes_Record::Vn_Node,
    &Load_Case_Results_Record::Case_Node_Shear,           &Load_Case_Results_Record::Case_Section_Max_Shear,
    &LRFD_Check_Results_Record::Developed_Shear,          &LRFD_Check_Results_Record::Factored_Shear_Capacity,
    &LRFD_Check_Results_Record::Shear_Fraction,           &LRFD_Check_Results_Record::Shear_Check_Node,
    Uniform_Shear_Capacity};

// One check of section s in combination c. A tapered elastic-plastic section is checked at its governing node;
// a section without shear capacity gives an infinite or undefined shear fraction: a failure.
void Check(const Check_Fields& f, int s, int c) {
    LRFD_Check_Results_Record& r = LRFD_Check_Results;
    const double phi = (LRFD_Factors.*f.phi)(c);
    double& developed = (r.*f.developed)(s, c);
    developed = (Load_Case_Results.*f.section_value)(s, c);
    if (r.Capacity_Kind(s) != Capacity_Kind::Checked) return;
    double capacity = 0.0;
    if (Is_Tapered_Elastic_Plastic(s)) {
        const Node_Array<double>& nodal_capacity = Pile_Nodes.*f.nodal_capacity;
        const auto& node_value = Load_Case_Results.*f.node_value;
        const int n = Governing_Node(Section_Nodes(s), phi, nodal_capacity, node_value, c);
        capacity = phi * nodal_capacity(n);
        developed = node_value(n, c);
        (r.*f.node)(s, c) = n;
    } else {
        capacity = f.uniform_capacity(s, c, phi);
    }
    (r.*f.capacity)(s, c) = capacity;
    (r.*f.fraction)(s, c) = std::abs(developed / capacity);
}

// The greatest fraction among the solved combinations (the earliest of equals); 0, 0 when none is solved.
void Find_Worst(const LRFD_Check_Table<double>& fraction, int32_t& worst_combination, int32_t& worst_section) {
    worst_combination = 0;
    worst_section = 0;
    for (int c = 1; c <= Combination_Count(); ++c) {
        if (!Solved(c)) continue;
        for (int s = 1; s <= Section_Count(); ++s) {
            if (worst_combination == 0 || fraction(s, c) > fraction(worst_section, worst_combination)) {
                worst_combination = c;
                worst_section = s;
            }
        }
    }
}

void Clear_Checks() {
    LRFD_Check_Results_Record& r = LRFD_Check_Results;
    r.Capacity_Kind.Fill(Capacity_Kind::Checked);
    for (LRFD_Check_Table<double>* table : {&r.Developed_Moment, &r.Factored_Moment_Capacity, &r.Moment_Fraction,
                                            &r.Developed_Shear, &r.Factored_Shear_Capacity, &r.Shear_Fraction})
        table->Fill(0.0);
    r.Moment_Check_Node.Fill(0);
    r.Shear_Check_Node.Fill(0);
    r.LRFD_Fail_Count = 0;
    r.Unsolved_Combinations = 0;
}

void Compute_Checks() {
    LRFD_Check_Results_Record& r = LRFD_Check_Results;
    Clear_Checks();
    for (int s = 1; s <= Section_Count(); ++s) r.Capacity_Kind(s) = Find_Capacity_Kind(s);
    for (int c = 1; c <= Combination_Count(); ++c) {
        if (!Solved(c)) ++r.Unsolved_Combinations;
        for (int s = 1; s <= Section_Count(); ++s) {
            Check(Moment_Check, s, c);
            Check(Shear_Check, s, c);
        }
    }
    Find_Worst(r.Moment_Fraction, r.Worst_Moment_Combination, r.Worst_Moment_Section);
    Find_Worst(r.Shear_Fraction, r.Worst_Shear_Combination, r.Worst_Shear_Section);
}

// ---------------------------------------------------------------------------------------------------------
// The table

enum LRFD_Column_Code {
    Column_Case_Number = 1,
    Column_Section_Number,
    Column_Moment_Factor,
    Column_Moment_Capacity,
    Column_Developed_Moment,
    Column_Moment_Fraction,
    Column_Moment_Verdict,
    Column_Developed_Shear,
    Column_Top_Deflection,
    Column_Top_Rotation,
    Column_Combination_Name,
    Column_Shear_Factor,
    Column_Shear_Capacity,
    Column_Shear_Fraction,
    Column_Shear_Verdict,
};
constexpr int Last_Column_Code = Column_Shear_Verdict;

constexpr std::string_view Blank_10 = "          ";
constexpr std::string_view Blank_44 = "                                            ";
constexpr std::string_view Infinite_Cell = " Infinite ";
constexpr std::string_view Not_Available_Cell = "    N/A   ";
constexpr std::string_view Pass_Cell = "   Pass      ";
constexpr std::string_view Fail_Cell = "   FAIL      ";
constexpr std::string_view Not_Available_Verdict = "    N/A      ";

// Heading entries of a column: four rows, the unit row of each unit system and the dash entry (empty: as
// many dashes as the column width). Codes 1, 2 and 11 are written as they stand, the others centred.
struct Column_Heading {
    std::string_view rows[4];
    std::string_view unit_us, unit_si;
    std::string_view dashes;
};

// By column code 1..15.
constexpr Column_Heading Column_Headings[Last_Column_Code] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    ", "----"},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       ", "-------"},
    {{Blank_10, "Resistance", "  Factor  ", "for Moment"}, Blank_10, Blank_10, ""},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   ", ""},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   ", ""},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, Blank_10, Blank_10, ""},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, Blank_10, Blank_10, ""},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    ", ""},
    {{Blank_10, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  ", ""},
    {{Blank_10, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians ", ""},
    {{Blank_44, Blank_44, Blank_44, "        Name of Load Case Combination        "}, Blank_44, Blank_44,
     "---------------------------------------------"},
    {{Blank_10, "Resistance", "  Factor  ", " for Shear"}, Blank_10, Blank_10, ""},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    ", ""},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, Blank_10, Blank_10, ""},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, Blank_10, Blank_10, ""},
};

bool Written_As_It_Stands(int code) {
    return code == Column_Case_Number || code == Column_Section_Number || code == Column_Combination_Name;
}

// Calls `cell` for every column of the layout, with the gap before every column but the first; codes above
// the last one are skipped.
template <typename Cell>
void For_Each_Column(const Column_Layout& layout, Cell cell) {
    bool first = true;
    for (int code : layout.columns) {
        if (code < 1 || code > Last_Column_Code) continue;
        if (!first) Write_Blanks(layout.gap);
        first = false;
        cell(code);
    }
    Write_End_Of_Line();
}

void Write_Headings(const Column_Layout& layout) {
    for (int line = 0; line < 6; ++line) {
        For_Each_Column(layout, [&](int code) {
            const Column_Heading& heading = Column_Headings[code - 1];
            if (line == 5) {
                if (heading.dashes.empty()) Write_Dashes_And_Blanks(layout.width, 0);
                else Report_File.Write(heading.dashes);
                return;
            }
            const std::string_view text =
                line < 4 ? heading.rows[line] : (US_Customary_Run() ? heading.unit_us : heading.unit_si);
            if (Written_As_It_Stands(code)) Report_File.Write(text);
            else Write_Centred_Text(text, layout.width);
        });
    }
}

// A resistance factor as a centred cell: 7 characters with 2 decimals and 3 blanks.
void Write_Factor_Cell(double factor, int width) {
    Write_Centred_Text(Format_Fixed(factor, 7, 2) + "   ", width);
}

bool Fails(double fraction) { return !(std::abs(fraction) < 1.0); }

// A capacity, or the words of a section whose capacity is infinite or not known.
void Write_Capacity_Cell(Capacity_Kind kind, double capacity, int width) {
    if (kind == Capacity_Kind::Infinite) Write_Centred_Text(Infinite_Cell, width);
    else if (kind == Capacity_Kind::Not_Available) Write_Centred_Text(Not_Available_Cell, width);
    else Write_Real_Field(capacity, width);
}

void Write_Fraction_Cell(Capacity_Kind kind, double fraction, int width) {
    if (kind == Capacity_Kind::Checked) Write_Real_Field(fraction, width);
    else Write_Centred_Text(Not_Available_Cell, width);
}

// The verdict; a failure of a solved combination is counted and recorded as warning -400.
void Write_Verdict_Cell(Capacity_Kind kind, double fraction, int c, int width) {
    if (kind != Capacity_Kind::Checked) {
        Write_Centred_Text(Not_Available_Verdict, width);
        return;
    }
    if (!Fails(fraction)) {
        Write_Centred_Text(Pass_Cell, width);
        return;
    }
    Write_Centred_Text(Fail_Cell, width);
    if (!Solved(c)) return;
    Record_Warning(LRFD_Failure_Warning);
    ++LRFD_Check_Results.LRFD_Fail_Count;
}

void Write_Cell(int code, int s, int c, int width) {
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    const Capacity_Kind kind = r.Capacity_Kind(s);
    switch (code) {
        case Column_Case_Number: Report_File.Write(s == 1 ? Format_Integer(c, 3) + " " : "    "); break;
        case Column_Section_Number: Report_File.Write(Format_Integer(s, 4) + "   "); break;
        case Column_Moment_Factor: Write_Factor_Cell(LRFD_Factors.Resistance_Factor_Moment(c), width); break;
        case Column_Moment_Capacity: Write_Capacity_Cell(kind, r.Factored_Moment_Capacity(s, c), width); break;
        case Column_Developed_Moment: Write_Real_Field(r.Developed_Moment(s, c), width); break;
        case Column_Moment_Fraction: Write_Fraction_Cell(kind, r.Moment_Fraction(s, c), width); break;
        case Column_Moment_Verdict: Write_Verdict_Cell(kind, r.Moment_Fraction(s, c), c, width); break;
        case Column_Developed_Shear: Write_Real_Field(r.Developed_Shear(s, c), width); break;
        case Column_Top_Deflection: Write_Real_Field(Load_Case_Results.Case_Top_Deflection(c), width); break;
        case Column_Top_Rotation: Write_Real_Field(Load_Case_Results.Case_Top_Rotation(c), width); break;
        case Column_Combination_Name: Report_File.Write(Pad_Text(LRFD_Factors.Combination_Name(c), 45)); break;
        case Column_Shear_Factor: Write_Factor_Cell(LRFD_Factors.Resistance_Factor_Shear(c), width); break;
        case Column_Shear_Capacity: Write_Capacity_Cell(kind, r.Factored_Shear_Capacity(s, c), width); break;
        case Column_Shear_Fraction: Write_Fraction_Cell(kind, r.Shear_Fraction(s, c), width); break;
        default: Write_Verdict_Cell(kind, r.Shear_Fraction(s, c), c, width); break;
    }
}

// "All ... passed" only when every combination reached a solution and nothing failed.
void Write_Verdict_Line() {
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    Report_File.End_Line();
    if (r.LRFD_Fail_Count > 0)
        Report_File.Line(std::to_string(r.LRFD_Fail_Count) + " LRFD load combinations have failed.");
    if (r.Unsolved_Combinations > 0)
        Report_File.Line(std::to_string(r.Unsolved_Combinations) + " LRFD load combinations have no solution.");
    if (r.LRFD_Fail_Count == 0 && r.Unsolved_Combinations == 0)
        Report_File.Line("All LRFD load combinations have passed for all pile sections.");
}

// ---------------------------------------------------------------------------------------------------------
// The extremes

// The texts and number forms of one extremes block.
struct Extreme_Block {
    std::string_view title;
    std::string_view node_label, depth_label, developed_label, capacity_label, fraction_label;
    int decimals;                        // of the developed value and the capacity
    std::string_view unit_us, unit_si;   // of the developed value and the capacity
    std::string_view depth_unit_si;      // " m" or " m "
    bool values_only_with_node;          // the values are written only when the node is known
};

constexpr Extreme_Block Moment_Extremes = {
    "The load case and pile section with the greatest level of developed moment ",
    "Node Number of Max. Developed Moment  = ",
    "Depth of Maximum Developed Moment     = ",
    "Maximum Developed Bending Moment      = ",
    "Factored Moment Capacity at Node      = ",
    "Fraction of Allowable Moment Capacity = ",
    0, " in-lbs", " kN-m", " m", true};

constexpr Extreme_Block Shear_Extremes = {
    "The load case and pile section with the greatest level of developed shear ",
    "Node Number of Maximum Shear Force    = ",
    "Depth of Maximum Developed Shear      = ",
    "Maximum Developed Shear Force         = ",
    "Factored Shear Capacity at Node       = ",
    "Fraction of Allowable Shear Capacity  = ",
    2, " lbs", " kN ", " m ", false};

struct Extreme_Values {
    int32_t combination, section, node;
    double developed, capacity, fraction;
};

void Write_Extreme_Block(const Extreme_Block& block, const Extreme_Values& v) {
    Write_Lines(Report_File, {"", "", block.title, "capacity:", ""});
    Report_File.Line("LRFD Load Case No.                    = " + std::to_string(v.combination));
    const std::string tapered = Pile_Sections.Section(v.section).Is_Tapered ? "  (Note this section is tapered)" : "";
    Report_File.Line("Pile Section No.                      = " + std::to_string(v.section) + tapered);
    if (v.node >= 1) {
        Report_File.Line(std::string(block.node_label) + std::to_string(v.node));
        const double depth = US_Customary_Run() ? Pile_Nodes.X(v.node) / Inches_Per_Foot : Pile_Nodes.X(v.node);
        Report_File.Line(std::string(block.depth_label) + Format_Fixed_Trimmed(depth, 15, 2) +
                         std::string(US_Customary_Run() ? " ft" : block.depth_unit_si));
    } else if (block.values_only_with_node) {
        return;
    }
    const std::string unit(US_Customary_Run() ? block.unit_us : block.unit_si);
    Report_File.Line(std::string(block.developed_label) + Format_Fixed_Trimmed(v.developed, 15, block.decimals) + unit);
    const Capacity_Kind kind = LRFD_Check_Results.Capacity_Kind(v.section);
    const std::string capacity = kind == Capacity_Kind::Infinite        ? std::string("Infinite")
                                 : kind == Capacity_Kind::Not_Available ? std::string("N/A")
                                 : Format_Fixed_Trimmed(v.capacity, 15, block.decimals) + unit;
    Report_File.Line(std::string(block.capacity_label) + capacity);
    Report_File.Line(std::string(block.fraction_label) +
                     (kind == Capacity_Kind::Checked ? Format_Fixed_Trimmed(v.fraction, 10, 4) : std::string("N/A")));
}

}  // namespace

void Print_LRFD_Performance(const Column_Layout& layout) {
    Compute_Checks();
    Write_Headings(layout);
    for (int c = 1; c <= Combination_Count(); ++c)
        for (int s = 1; s <= Section_Count(); ++s)
            For_Each_Column(layout, [&](int code) { Write_Cell(code, s, c, layout.width); });
    Write_Verdict_Line();
}

void Print_LRFD_Extremes() {
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    if (r.Worst_Moment_Combination < 1) return;  // no combination reached a solution
    const int c = r.Worst_Moment_Combination;
    const int s = r.Worst_Moment_Section;
    Write_Extreme_Block(Moment_Extremes, {c, s, r.Moment_Check_Node(s, c), r.Developed_Moment(s, c),
                                          r.Factored_Moment_Capacity(s, c), r.Moment_Fraction(s, c)});
    if (Section_Count() < 1 || !Pile_Sections.Section(1).Has_Shear_Capacity) return;
    const int cv = r.Worst_Shear_Combination;
    const int sv = r.Worst_Shear_Section;
    Write_Extreme_Block(Shear_Extremes, {cv, sv, r.Shear_Check_Node(sv, cv), r.Developed_Shear(sv, cv),
                                         r.Factored_Shear_Capacity(sv, cv), r.Shear_Fraction(sv, cv)});
}
