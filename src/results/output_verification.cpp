#include "results/output_verification.h"

#include <cmath>
#include <string>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/node_response.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Deflection of node k; nodes 0 and -1 are the phantom nodes above the head.
double Deflection(int k) {
    if (k == 0) return Solver_State.Y_Phantom_0;
    if (k == -1) return Solver_State.Y_Phantom_M1;
    return Pile_Nodes.Y(k);
}

// Net lateral load per length at node k: the load term less the soil reaction Es y.
double Net_Load(int k) { return Pile_Nodes.W(k) - Pile_Nodes.Es(k) * Deflection(k); }

void Keep_Largest(double imbalance, int node, double& largest, int32_t& largest_node) {
    if (std::fabs(imbalance) > std::fabs(largest)) {
        largest = imbalance;
        largest_node = node;
    }
}

// The segment between nodes i - 2 and i - 1; i = Num_Nodes + 1 is the closing segment above the tip node.
void Check_Segment_Above(int i) {
    Output_Verification_Record& v = Output_Verification;
    const Solver_State_Record& s = Solver_State;
    const int n = s.Num_Nodes;
    const double h = s.h;
    const double Q = s.Q;
    if (i == 3) {  // the first segment starts from the head and its phantom nodes
        v.Eq_Moment_2 = s.Head_Moment;
        v.Eq_Shear_2 = Pile_Nodes.EI(1) * (Deflection(3) - 2.0 * Deflection(2) + 2.0 * Deflection(0) - Deflection(-1)) /
                       (2.0 * h * h * h);
        v.Eq_Slope_2 = (Deflection(2) - Deflection(0)) / (2.0 * h);
    }
    // The node response reports no moment at the tip node; the tip carries the moment of its resistance, which
    // the difference equations of the last nodes hold (0 without tip moment curves).
    const bool closing = i > n;
    const double moment_i = i >= n ? s.Tip_Moment : Node_Response.M_At_Node;
    double gradient = (moment_i - v.Eq_Moment_2) / (2.0 * h);  // bending shear at node i - 1
    double slope = 0.0;
    double moment = 0.0;  // at node i - 1
    if (!closing) {
        slope = (Deflection(i) - Deflection(i - 2)) / (2.0 * h);
        moment = v.Eq_Moment_1;
    } else {
        slope = (Deflection(n) - Deflection(n - 1)) / h;
        moment = s.Tip_Moment;
        gradient = -Q * slope;  // the tip shear enters the force balance instead
    }
    const double shear_above = v.Eq_Shear_2 + Q * v.Eq_Slope_2;  // at node i - 2
    const double shear_below = gradient + Q * slope;             // at node i - 1
    double force = shear_above - shear_below + (h / 2.0) * (Net_Load(i - 2) + Net_Load(i - 1));
    if (closing) force -= s.Tip_Shear;
    const double moment_imbalance = h * (shear_above + (h / 2.0) * Net_Load(i - 2)) +
                                    Q * (Deflection(i - 2) - Deflection(i - 1)) + (v.Eq_Moment_2 - moment);

    Keep_Largest(moment_imbalance, i, v.Max_Moment_Imbalance, Run_Control.Max_Moment_Imbalance_Node);
    Keep_Largest(force, i, v.Max_Force_Imbalance, Run_Control.Max_Force_Imbalance_Node);

    v.Eq_Moment_2 = moment;
    v.Eq_Moment_1 = moment_i;
    v.Eq_Shear_2 = gradient;
    v.Eq_Slope_2 = slope;
}

// ---------------------------------------------------------------------------------------------------------
// Verdict

std::string Force_Unit_Text() { return std::string(Trim(Report_Unit_Labels.Force_Unit)); }
std::string Moment_Unit_Text() {
    return std::string(Trim(Report_Unit_Labels.Length_Unit)) + Report_Unit_Labels.Dash_Char + Force_Unit_Text();
}

constexpr std::string_view Cause_Line_1 = "The cause of the imbalance may be due to extreme changes in magnitude";
constexpr std::string_view Cause_Line_3 = "which may affect the finite difference computation of shear force.";
constexpr std::string_view Cause_Line_2_Top_Of_Pile =
    "of nonlinear bending stiffness within three nodal points of the top of the pile";
constexpr std::string_view Imbalance_Text = "Force and moment imbalances may be too large for a good solution.";
constexpr std::string_view Moment_Label = "Maximum internal moment imbalance for pile        = ";
constexpr std::string_view Force_Label = "Maximum internal lateral force imbalance for pile = ";

// What to examine, followed by an empty line.
void Write_Examination_Advice(Text_Output& file) {
    Write_Lines(file, {"Please examine curves and printed output for deflection, moment, shear force,",
                       "and number of iterations to determine if computed values are reasonable.",
                       "If the shear force shows large changes, increase the number of nodal points",
                       "(pile increments) and repeat the analysis.", ""});
}

// The runtime message block of both unit systems, under its title.
void Write_Warning_To_Messages(std::string_view title) {
    const Output_Verification_Record& v = Output_Verification;
    Write_Lines(Run_Message_File,
                {"", "", title, "", Imbalance_Text, "", Cause_Line_1, Cause_Line_2_Top_Of_Pile, Cause_Line_3, ""});
    Write_Examination_Advice(Run_Message_File);
    const Decimal_Mark mark = Run_Message_File.Mark();
    Run_Message_File.Line("Maximum internal moment imbalance for pile solution         = " +
                          Format_Scientific(v.Max_Moment_Imbalance, 12, 5, mark) + " " + Moment_Unit_Text() +
                          " at node " + std::to_string(Run_Control.Max_Moment_Imbalance_Node));
    Run_Message_File.Line("Maximum internal lateral force imbalance for pile  solution = " +
                          Format_Scientific(v.Max_Force_Imbalance, 12, 5, mark) + " " + Force_Unit_Text() +
                          " at node " + std::to_string(Run_Control.Max_Force_Imbalance_Node));
}

std::string Report_Imbalance_Line(std::string_view label, double value, const std::string& unit) {
    return std::string(label) + Real_Field_Text(value, 12, Report_File.Mark()) + " " + unit;
}

void Write_Warning_US() {
    const Output_Verification_Record& v = Output_Verification;
    Write_Lines(Report_File,
                {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                 "Problem: The force and moment imbalances may be too large for a good solution.", "", Cause_Line_1,
                 Cause_Line_2_Top_Of_Pile, Cause_Line_3, "",
                 "Solution: Please examine curves and printed output for deflection, moment, ",
                 "shear force, and number of iterations to determine if computed values are ",
                 "reasonable. If the shear force shows large changes, increase the number of ",
                 "pile increments and repeat the analysis.", ""});
    Report_File.Line(Report_Imbalance_Line(Moment_Label, v.Max_Moment_Imbalance, Moment_Unit_Text()));
    Report_File.Line(Report_Imbalance_Line(Force_Label, v.Max_Force_Imbalance, Force_Unit_Text()));
    Write_Warning_To_Messages("**** Warning - POSSIBLE Solution ERROR 550 ****");
}

void Write_Warning_SI() {
    const Output_Verification_Record& v = Output_Verification;
    Write_Warning_To_Messages("**** Warning - Possible Solution Error 550 ****");
    Write_Lines(Report_File,
                {"", "", "**** Warning - Possible Solution Error 5501 ****", "", Imbalance_Text, "", Cause_Line_1,
                 "of nonlinear bending stiffness within the top three nodal points of the pile", Cause_Line_3, ""});
    Write_Examination_Advice(Report_File);
    Report_File.Line(Report_Imbalance_Line(Moment_Label, v.Max_Moment_Imbalance, Moment_Unit_Text()));
    Report_File.End_Line();
    Report_File.Line(Report_Imbalance_Line(Force_Label, v.Max_Force_Imbalance, Force_Unit_Text()));
    Report_File.End_Line();
}

void Report_Verdict(int print_switch) {
    const int32_t units = Program_Options.IUNITS;
    if (units != Units_Code_USCS && units != Units_Code_SI) return;
    const double limit = units == Units_Code_USCS ? Moment_Imbalance_Limit_US : Moment_Imbalance_Limit_SI;
    const bool within = std::fabs(Output_Verification.Max_Moment_Imbalance) <= limit;
    // Summary-only reports and the trials of the stiffness matrix show no confirmation.
    if (within && !Program_Options.PrintSummaryOnly && !Run_Control.Kmatrix_In_Progress)
        Write_Lines(Report_File, {"",
                                  "Output Verification: Computed forces and moments are within specified "
                                  "convergence limits.",
                                  ""});
    if (within || print_switch != 1) return;
    if (units == Units_Code_USCS) Write_Warning_US();
    else Write_Warning_SI();
}

}  // namespace

void Start_Output_Verification() {
    Output_Verification.Max_Moment_Imbalance = 0.0;
    Output_Verification.Max_Force_Imbalance = 0.0;
    Run_Control.Max_Moment_Imbalance_Node = 0;
    Run_Control.Max_Force_Imbalance_Node = 0;
}

void Add_Node_To_Output_Verification(int node) {
    if (node <= 2) Output_Verification.Eq_Moment_1 = Node_Response.M_At_Node;
    else Check_Segment_Above(node);
}

void Verify_Output_Equilibrium(int node, int print_switch) {
    Add_Node_To_Output_Verification(node);
    if (node > Solver_State.Num_Nodes) Report_Verdict(print_switch);
}
