#include "results/load_case_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/node_response_from_deflections.h"
#include "pile/pile_head_condition.h"
#include "results/column_layout.h"
#include "results/output_verification.h"
#include "results/response_maxima.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/node_plastic_hinges.h"
#include "state/node_response.h"
#include "state/node_sections.h"
#include "state/node_soil_movement.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Deflections, moments, shears and soil reactions below this magnitude are printed as 0.
constexpr double Printed_Zero = 1e-20;
const std::string Rule(80, '-');

// The per-node and per-section tables hold the first Max_Input_Load_Cases cases, the per-case tables
// Max_Load_Cases; a case beyond that room is reported but not stored.
bool Has_Node_Tables(int32_t load_case) { return load_case >= 1 && load_case <= Max_Input_Load_Cases; }
bool Has_Case_Entries(int32_t load_case) { return Table<double, Max_Load_Cases>::Contains(load_case); }

double Printed(double value) { return std::fabs(value) < Printed_Zero ? 0.0 : value; }

// ---------------------------------------------------------------------------------------------------------
// Case title and pile-head conditions

void Write_Case_Title(int32_t load_case) {
    const std::string number = std::to_string(load_case);
    const std::string title = std::string(17, ' ') + "Computed Values of Pile Loading and Deflection";
    if (!Program_Options.UseLRFD) {
        const std::string case_line = std::string(19, ' ') + "for Lateral Loading for Load Case Number " + number;
        Write_Lines(Report_File, {"", "", Rule, title, case_line, Rule, ""});
        return;
    }
    const std::string name = LRFD_Factors.Combination_Name.Contains(load_case)
                                 ? LRFD_Factors.Combination_Name(load_case) : std::string();
    Write_Lines(Report_File, {"", "", Rule, title,
                              std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + number, Rule,
                              "", "", "Load Case No. " + number + ":  " + Pad_Text(name, Combination_Name_Length), "",
                              ""});
}

// A value of the pile-head block: fixed form with `decimals`, or scientific form with 3 digits.
struct Value_Form {
    bool scientific;
    int decimals;
};
constexpr Value_Form F1{false, 1}, F3{false, 3}, F6{false, 6}, E3{true, 3};

struct Head_Line {
    std::string_view label;
    Value_Form us, si;
    std::string_view unit_us, unit_si;
};

struct Head_Block {
    std::string_view title;
    bool blank_after_title;
    Head_Line lines[3];
};

// By Loading Type 1..5.
constexpr Head_Block Head_Blocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)", true,
     {{"Shear force at pile head", F1, F3, "lbs", "kN"},
      {"Applied moment at pile head", F1, F3, "in-lbs", "kN-m"},
      {"Axial thrust load on pile head", F1, F3, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", true,
     {{"Shear force at pile head", F1, F1, "lbs", "kN"},
      {"Rotation of pile head", E3, E3, "radians", "radians"},
      {"Axial load at pile head", F1, F1, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)", false,
     {{"Shear force at pile head", F1, F3, "lb", "kN"},
      {"Rotational stiffness", F1, F3, "in-lb/rad", "kN-m/rad"},
      {"Axial load at pile head", F1, F3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)", false,
     {{"Displacement of pile head", F6, F6, "inches", "meters"},
      {"Moment at pile head", F1, F3, "in-lbs", "kN-m"},
      {"Axial load at pile head", F1, F3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", false,
     {{"Displacement of pile head", F6, F6, "inches", "meters"},
      {"Rotation of pile head", E3, E3, "radians", "radians"},
      {"Axial load on pile head", F1, F3, "lbs", "kN"}}},
};

std::string Head_Value_Text(double value, Value_Form form) {
    const Decimal_Mark mark = Report_File.Mark();
    return form.scientific ? Format_Scientific(value, 12, form.decimals, mark)
                           : Format_Fixed(value, 12, form.decimals, mark);
}

// A case beyond the tables of load cases or LRFD combinations has no head condition to show.
bool Has_Head_Condition(int32_t load_case) {
    return Program_Options.UseLRFD ? LRFD_Factored_Loads.Factored_Shear.Contains(load_case)
                                   : Load_Cases.Load_Type.Contains(load_case);
}

void Write_Pile_Head_Conditions(int32_t load_case) {
    if (!Has_Head_Condition(load_case)) return;
    const Pile_Head_Condition head = Load_Case_Head(load_case);
    if (head.loading_type < Loading_Shear_And_Moment || head.loading_type > Loading_Deflection_And_Slope) return;
    if (US_Customary_Run() || SI_Run()) {
        const Head_Block& block = Head_Blocks[head.loading_type - 1];
        Report_File.Line(block.title);
        if (block.blank_after_title) Report_File.End_Line();
        const double values[3] = {head.condition_1, head.condition_2, head.axial_load};
        for (int k = 0; k < 3; ++k) {
            const Head_Line& line = block.lines[k];
            const std::string value = Head_Value_Text(values[k], US_Customary_Run() ? line.us : line.si);
            Report_File.Line(Pad_Text(line.label, 55) + "= " + value + " " +
                             std::string(US_Customary_Run() ? line.unit_us : line.unit_si));
        }
        Report_File.End_Line();
    }
    if (head.loading_type == Loading_Shear_And_Slope) {
        Report_File.Line(std::fabs(head.condition_2) < 1e-10
                             ? "(Zero slope for this load indicates fixed-head conditions)"
                             : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Report_File.End_Line();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Nodal results table

enum Result_Column_Code {
    Column_Depth = 1,
    Column_Deflection,
    Column_Moment,
    Column_Shear,
    Column_Slope,
    Column_Stress,
    Column_Bending_Stiffness,
    Column_Soil_Reaction,
    Column_Soil_Spring,
    Column_Distributed_Load,
};

struct Result_Column_Heading {
    std::string_view line_1, line_2, unit_us, unit_si;
};

// By column code 1..10.
constexpr Result_Column_Heading Result_Column_Headings[10] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

constexpr int Wide_Columns[] = {Column_Depth,  Column_Deflection,        Column_Moment,        Column_Shear,
                                Column_Slope,  Column_Stress,            Column_Bending_Stiffness,
                                Column_Soil_Reaction, Column_Soil_Spring, Column_Distributed_Load};
constexpr int Narrow_Columns[] = {Column_Depth, Column_Deflection,    Column_Moment,
                                  Column_Shear, Column_Soil_Reaction, Column_Bending_Stiffness};

Column_Layout Results_Column_Layout() {
    if (Program_Options.PrintNarrowReport) return {Narrow_Columns, 11, 2};
    return {Wide_Columns, 10, 1};
}

bool Report_Has_Nodal_Table() {
    return !Program_Options.PrintSummaryOnly && Program_Options.i_Analysis_Type >= Analysis_Type_Lateral;
}

void Write_Results_Table_Heading(const Column_Layout& layout) {
    using Heading_Text = std::string_view Result_Column_Heading::*;
    const Heading_Text unit_line =
        US_Customary_Run() ? &Result_Column_Heading::unit_us : &Result_Column_Heading::unit_si;
    const bool known_units = US_Customary_Run() || SI_Run();
    for (Heading_Text row : {&Result_Column_Heading::line_1, &Result_Column_Heading::line_2, unit_line}) {
        if (row == unit_line && !known_units) continue;
        for (int code : layout.columns) {
            Write_Centred_Text(Result_Column_Headings[code - 1].*row, layout.width);
            Write_Blanks(layout.gap);
        }
        Write_End_Of_Line();
    }
    for (std::size_t k = 0; k < layout.columns.size(); ++k) Write_Dashes_And_Blanks(layout.width, layout.gap);
    Write_End_Of_Line();
}

// The values of one node as the table and the plot record show them.
struct Node_Values {
    double depth, deflection, moment, shear, slope, stress, bending_stiffness, soil_reaction, soil_spring,
        distributed_load;
};

Node_Values Printed_Node_Values(int i) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const Node_Response_Record& r = Node_Response;
    const int n = Solver_State.Num_Nodes;
    // The end nodes stand for half an increment of soil.
    const double spring = nodes.Es(i) * Solver_State.h * (i == 1 || i == n ? 0.5 : 1.0);
    return {nodes.X(i),       Printed(nodes.Y(i)), Printed(r.M_At_Node), Printed(r.V_At_Node), r.S_At_Node,
            r.Stress_At_Node, nodes.EI(i),         Printed(r.P_At_Node), spring,               nodes.W2(i)};
}

double Column_Value(int code, const Node_Values& v) {
    switch (code) {
        case Column_Depth: return US_Customary_Run() ? v.depth / Inches_Per_Foot : v.depth;
        case Column_Deflection: return v.deflection;
        case Column_Moment: return v.moment;
        case Column_Shear: return v.shear;
        case Column_Slope: return v.slope;
        case Column_Stress: return v.stress;
        case Column_Bending_Stiffness: return v.bending_stiffness;
        case Column_Soil_Reaction: return v.soil_reaction;
        case Column_Soil_Spring: return v.soil_spring;
        default: return v.distributed_load;
    }
}

void Write_Results_Row(const Column_Layout& layout, const Node_Values& values) {
    for (int code : layout.columns) {
        Write_Real_Field(Column_Value(code, values), layout.width);
        if (code != Column_Distributed_Load) Write_Blanks(layout.gap);
    }
    Write_End_Of_Line();
}

void Write_Stress_Note() {
    const Pile_Sections_Record& sections = Pile_Sections;
    bool all_elastic = true;
    for (int s = 1; s <= sections.Number_Of_Sections; ++s)
        if (sections.Section(s).Section_Type != Section_Type_Elastic) all_elastic = false;
    if (all_elastic) {
        Write_Lines(Report_File,
                    {"", "* The above values of total stress are combined axial and bending stresses.", ""});
        return;
    }
    Write_Lines(Report_File, {"", "* This analysis computed pile response using nonlinear moment-curvature rela-",
                              "  tionships. Values of total stress due to combined axial and bending stresses",
                              "  are computed only for elastic sections only and do not equal the actual",
                              "  stresses in concrete and steel. Stresses in concrete and steel may be inter-",
                              "  polated from the output for nonlinear bending properties relative to the",
                              "  magnitude of bending moment developed in the pile.", ""});
}

// ---------------------------------------------------------------------------------------------------------
// Plot records

void Write_Plot_Line_9() {
    Write_Plot_Record(Plot_Int(Load_Cases.Num_Load_Cases) + Plot_Int(Solver_State.Num_Nodes) +
                          Plot_Int(Program_Options.IUNITS),
                      "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

void Write_Plot_Line_9a(int32_t load_case, bool completed) {
    Write_Plot_Record(Plot_Int(load_case) + Plot_Int(completed ? 1 : 0),
                      "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
}

// ---------------------------------------------------------------------------------------------------------
// Output summary

// Sign changes of the deflection from node to node, down to the extrapolated point below the tip; an exact 0
// breaks a pair.
int Count_Zero_Deflection_Points() {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    int count = 0;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        const double a = nodes.Y(i), b = nodes.Y(i + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
    }
    return count;
}

void Write_Summary_Value(std::string_view label, double value, std::string_view unit) {
    Report_File.Write(label);
    Write_Real_Field(value, 14);
    Report_File.Line(unit);
}

void Write_Summary_Count(std::string_view label, int value) {
    Report_File.Write(label);
    Write_Int_Field(value, 14);
    Write_End_Of_Line();
}

void Write_Output_Summary(int32_t load_case, int32_t iterations, int zero_deflection_points) {
    Write_Lines(Report_File, {"", "Output Summary for Load Case No. " + std::to_string(load_case) + ":", ""});
    if (!US_Customary_Run() && !SI_Run()) return;
    const bool us = US_Customary_Run();
    const double depth_scale = us ? Inches_Per_Foot : 1.0;
    const std::string_view depth_unit = us ? " feet below pile head" : " meters below pile head";
    const Node_Response_Record& r = Node_Response;
    Write_Summary_Value("Pile-head deflection             = ", Pile_Nodes.Y(1), us ? " inches" : " meters");
    Write_Summary_Value("Computed slope at pile head      = ", r.Head_Rotation, " radians");
    Write_Summary_Value("Maximum bending moment           = ", r.Max_Moment, us ? " inch-lbs" : " kN-m");
    Write_Summary_Value("Maximum shear force              = ", r.Max_Shear, us ? " lbs" : " kN");
    Write_Summary_Value("Depth of maximum bending moment  = ", r.X_Max_Moment / depth_scale, depth_unit);
    Write_Summary_Value("Depth of maximum shear force     = ", r.X_Max_Shear / depth_scale, depth_unit);
    Write_Summary_Count("Number of iterations             = ", iterations);
    Write_Summary_Count("Number of zero deflection points = ", zero_deflection_points);
    Report_File.End_Line();
}

// ---------------------------------------------------------------------------------------------------------

// Steps of every node but the maxima: the node tables, the plot record and the head values.
void Store_Node_Results(int i, int32_t load_case) {
    Load_Case_Results_Record& results = Load_Case_Results;
    const Node_Response_Record& r = Node_Response;
    if (Has_Node_Tables(load_case)) {
        results.Case_Node_Moment(i, load_case) = r.M_At_Node;
        results.Case_Node_Shear(i, load_case) = r.V_At_Node;
    }
    // Cleared at the start of every call of LGO; restarted by load case 1.
    const double deflection = std::fabs(Pile_Nodes.Y(i));
    double& largest = results.Node_Max_Deflection(i);
    if (load_case == 1 || deflection > largest) largest = deflection;
    if (i == 1 && Has_Case_Entries(load_case)) {
        results.Case_Top_Shear(load_case) = r.V_At_Node;
        results.Case_Head_Rotation(load_case) = r.Head_Rotation;
        results.Case_Head_Shear(load_case) = r.V_At_Node;
        results.Case_Head_Moment(load_case) = r.M_At_Node;
        results.Case_Head_Deflection(load_case) = Pile_Nodes.Y(1);
    }
}

void Store_Case_Results(int32_t load_case) {
    if (!Has_Case_Entries(load_case)) return;
    Load_Case_Results_Record& results = Load_Case_Results;
    results.Case_Top_Deflection(load_case) = Pile_Nodes.Y(1);
    results.Case_Top_Rotation(load_case) = results.Case_Head_Rotation(load_case);
    results.Case_Max_Moment(load_case) = Node_Response.Max_Moment;
    results.Case_Max_Shear(load_case) = Node_Response.Max_Shear;
}

void Start_Case_Extremes() {
    Node_Response_Record& r = Node_Response;
    r.Max_Moment = 0.0;
    r.Max_Shear = 0.0;
    r.Max_Stress = 0.0;
    // Depths of the extremes start at the head, so that a case without moment never shows an earlier case's.
    r.X_Max_Moment = 0.0;
    r.X_Max_Shear = 0.0;
    Start_Output_Verification();
}

}  // namespace

void Update_Response_Maxima(int node, int32_t load_case) {
    Node_Response_Record& r = Node_Response;
    Load_Case_Results_Record& results = Load_Case_Results;
    const int section = Node_Sections.Node_Section(node);
    const bool section_entries = Has_Node_Tables(load_case) && section >= 1 && section <= Max_Sections;
    if (Keep_Larger_Magnitude(r.Max_Moment, r.M_At_Node)) r.X_Max_Moment = Pile_Nodes.X(node);
    if (section_entries && Keep_Larger_Magnitude(results.Case_Section_Max_Moment(section, load_case), r.M_At_Node))
        results.Case_Section_Max_Moment_Node(section, load_case) = node;
    if (Keep_Larger_Magnitude(r.Max_Shear, r.V_At_Node)) r.X_Max_Shear = Pile_Nodes.X(node);
    if (section_entries) Keep_Larger_Magnitude(results.Case_Section_Max_Shear(section, load_case), r.V_At_Node);

    Set_Node_Soil_Reaction(node);
}

void Set_Node_Soil_Reaction(int node) {
    const Program_Options_Record& o = Program_Options;
    const double y = Pile_Nodes.Y(node);
    const double relative = o.Soil_Movement_One || o.Soil_Movement_All ? y - Node_Soil_Movement.Y_Soil(node) : y;
    double p = -Pile_Nodes.Es(node) * relative;
    if (std::isnan(p) && y == 0.0) p = 0.0;
    Node_Response.P_At_Node = p;
    Pile_Nodes.P(node) = p;
}

void Write_Node_Plot_Record(int node, std::string_view record, std::string_view si_quantities) {
    const Node_Response_Record& r = Node_Response;
    const char* us_quantities = ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
    const int hinge = Node_Plastic_Hinges.Node_Hinge_Flag(node) ? 1 : 0;
    Plot_Record plot;
    plot.Real(Pile_Nodes.X(node)).Real(Printed(Pile_Nodes.Y(node))).Real(r.S_At_Node).Real(Printed(r.M_At_Node));
    plot.Real(Printed(r.V_At_Node)).Real(Printed(r.P_At_Node)).Real(Pile_Nodes.EI(node)).Int(hinge, 3);
    plot.Label(record).Text("(").Int(node, 3).Text(US_Customary_Run() ? us_quantities : si_quantities);
    plot.Write();
}

void Write_Load_Case_Results(int32_t load_case, int32_t iterations, bool converged) {
    const Program_Options_Record& o = Program_Options;
    if (Has_Case_Entries(load_case)) Load_Case_Results.Case_Completed(load_case) = converged;
    if (converged && !o.PrintSummaryOnly) Write_Case_Title(load_case);
    if (load_case == 1) Write_Plot_Line_9();
    Write_Plot_Line_9a(load_case, converged);
    if (!converged) return;

    if (!o.PrintSummaryOnly) Write_Pile_Head_Conditions(load_case);
    Start_Case_Extremes();
    const Column_Layout layout = Results_Column_Layout();
    if (Report_Has_Nodal_Table()) Write_Results_Table_Heading(layout);

    const int n = Solver_State.Num_Nodes;
    int next_printed = 1;
    for (int i = 1; i <= n; ++i) {
        Node_Response_From_Deflections(i);
        Update_Response_Maxima(i, load_case);
        Verify_Output_Equilibrium(i, 1);
        Store_Node_Results(i, load_case);
        const Node_Values values = Printed_Node_Values(i);
        Write_Node_Plot_Record(i, "Line 10", ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
        if (i != next_printed) continue;
        if (Report_Has_Nodal_Table()) Write_Results_Row(layout, values);
        // An interval beyond the node count prints the head node alone, as the node count itself does; bounded
        // here so that the next printed node never leaves the integer range.
        next_printed = i + std::min(Solver_State.Print_Increment, n);
    }
    if (Report_Has_Nodal_Table() && o.i_Analysis_Type == Analysis_Type_Lateral && !o.PrintNarrowReport)
        Write_Stress_Note();
    // The closing segment above the tip, and the verdict.
    Verify_Output_Equilibrium(n + 1, 1);

    Store_Case_Results(load_case);
    const int zero_deflection_points = Count_Zero_Deflection_Points();
    if (!o.PrintSummaryOnly) Write_Output_Summary(load_case, iterations, zero_deflection_points);
}
