#include "engine/stiffness_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "engine/analysis_steps.h"
#include "engine/pile_trial.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/node_response_from_deflections.h"
#include "pile/pile_stability.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/node_response.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "state/stiffness_control.h"

namespace {

static_assert(2 * Max_Kmatrix_Points <= Max_Kmatrix_Steps, "both series fit the load-case tables");

// Load case 1's shear and moment below this magnitude give no loading to grow towards: a small standard load
// (10 lb or 1 in-lb, and their SI equivalents) stands in for them.
constexpr double Smallest_Case1_Load = 1e-7;
constexpr double Standard_Shear_US = 10.0;          // lb
constexpr double Standard_Shear_SI = 0.0444822;     // kN
constexpr double Standard_Moment_US = 1.0;          // in-lb
constexpr double Standard_Moment_SI = 0.0001129848;  // kN-m

double Case1_Load_Or_Standard(double load, double standard_us, double standard_si) {
    if (std::fabs(load) >= Smallest_Case1_Load) return load;
    if (US_Customary_Run()) return standard_us;
    if (SI_Run()) return standard_si;
    return load;
}

// The points of one series, held at most by the tables.
int Points_Per_Series() { return std::clamp(Stiffness_Control.Num_Kmatrix_Points, 0, Max_Kmatrix_Points); }

void Set_Step(int s, int32_t loading_type, double condition_1, double condition_2) {
    Load_Cases_Record& cases = Load_Cases;
    cases.Load_Type(s) = loading_type;
    cases.Condition_1(s) = condition_1;
    cases.Condition_2(s) = condition_2;
    cases.Axial_Thrust_Force(s) = Stiffness_Control.Case1_Axial_Thrust;
}

// Writes the 2n steps into Load_Cases: series 1 for the column of a head deflection (K22, K32), series 2 for
// the column of a head rotation (K23, K33).
void Set_Steps(int n) {
    const Stiffness_Control_Record& c = Stiffness_Control;
    const auto distribution = static_cast<Point_Distribution>(c.Kmatrix_Point_Distribution);
    // The j-th of the n values that grow from largest / n to `largest`.
    const auto value = [&](int j, double largest) { return Series_Value(j, n, largest / n, largest, distribution); };
    if (c.Kmatrix_Computation_Method == Kmatrix_From_Case1_Loads) {
        const double shear = Case1_Load_Or_Standard(c.Case1_Condition_1, Standard_Shear_US, Standard_Shear_SI);
        const double moment = Case1_Load_Or_Standard(c.Case1_Condition_2, Standard_Moment_US, Standard_Moment_SI);
        for (int j = 1; j <= n; ++j) {
            Set_Step(j, Loading_Shear_And_Slope, value(j, shear), 0.0);
            Set_Step(n + j, Loading_Deflection_And_Moment, 0.0, value(j, moment));
        }
        return;
    }
    const bool from_case1 = c.Kmatrix_Computation_Method == Kmatrix_From_Case1_Displacements;
    const double deflection = from_case1 ? Load_Case_Results.Case_Top_Deflection(1) : c.Max_Head_Displacement;
    const double rotation = from_case1 ? Load_Case_Results.Case_Top_Rotation(1) : c.Max_Head_Rotation;
    for (int j = 1; j <= n; ++j) {
        Set_Step(j, Loading_Deflection_And_Slope, value(j, deflection), 0.0);
        Set_Step(n + j, Loading_Deflection_And_Slope, 0.0, value(j, rotation));
    }
}

// The pile-head values of the solved step s, kept for the results writer and shown in the message file.
void Keep_Step_Results(int s) {
    Node_Response_From_Deflections(1);
    Load_Case_Results_Record& results = Load_Case_Results;
    results.Case_Head_Deflection(s) = Pile_Nodes.Y(1);
    results.Case_Head_Moment(s) = Node_Response.M_At_Node;
    results.Case_Head_Shear(s) = Node_Response.V_At_Node;
    results.Case_Head_Rotation(s) = Node_Response.Head_Rotation;

    const Decimal_Mark mark = Run_Message_File.Mark();
    const auto value = [mark](double v) { return Format_Scientific(v, 12, 3, mark); };
    Write_Lines(Run_Message_File, {"   i_Type_BC             = " + Format_Integer(Solver_State.i_Type_BC, 12),
                                   "   Pile-head deflection  = " + value(results.Case_Head_Deflection(s)),
                                   "   Pile-head moment      = " + value(results.Case_Head_Moment(s)),
                                   "   Pile-head shear force = " + value(results.Case_Head_Shear(s)),
                                   "   Pile-head rotation    = " + value(results.Case_Head_Rotation(s))});
}

void Write_Not_A_Number_Error(int32_t it) {
    Record_Runtime_Error(28,
                         {"", "An error has occured in computing pile-head stiffness matrix.",
                          "Either top deflection or the maximum change in deflection is not-a-number ",
                          "after iteration " + std::to_string(it) + " in the pile-head stiffness computations."},
                         {.files = Error_Files::Report, .record_code = false});
}

enum class Step_Value { Shear, Moment, Deflection, Rotation };

// One prescribed pile-head value of a step with its label and unit: forces and moments with 2 decimals,
// deflections and rotations with 5.
std::string Step_Value_Line(Step_Value kind, double value) {
    const Decimal_Mark mark = Report_File.Mark();
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const auto line = [&](std::string_view label, int decimals, std::string_view unit) {
        return std::string(label) + Format_Fixed(value, 15, decimals, mark) + " " + std::string(Trim_Right(unit));
    };
    switch (kind) {
        case Step_Value::Shear: return line("Shear Force = ", 2, units.Force_Unit);
        case Step_Value::Moment: return line("Moment      = ", 2, units.Moment_Unit);
        case Step_Value::Deflection: return line("Deflection  = ", 5, units.Length_Unit);
        case Step_Value::Rotation: return line("Rotation    = ", 5, "radians");
    }
    return {};
}

// The two values that step s prescribes at the pile head, named by its Loading Type: method 0 loads the head
// by a shear at zero rotation (Type 2) or a moment at zero deflection (Type 4), methods 1 and 2 displace it by
// a deflection and a rotation (Type 5).
void Write_Step_Values(int s) {
    Step_Value first = Step_Value::Deflection, second = Step_Value::Rotation;
    if (Load_Cases.Load_Type(s) == Loading_Shear_And_Slope) first = Step_Value::Shear;
    else if (Load_Cases.Load_Type(s) == Loading_Deflection_And_Moment) second = Step_Value::Moment;
    Write_Lines(Report_File, {Step_Value_Line(first, Load_Cases.Condition_1(s)),
                              Step_Value_Line(second, Load_Cases.Condition_2(s)), ""});
}

// A step that reached the deflection limit before the last pass ends the analysis with the points solved so
// far; one that ran out of passes (or struck the limit in the last one) is Runtime Error 45.
void Write_Computational_Stop(int s, int32_t it) {
    Write_Lines(Report_File, {"", "", "", "A computational error occurred when computing the pile-head stiffness matrix",
                              "", "Loading step = " + std::to_string(s), "Iteration Count = " + std::to_string(it),
                              ""});
    if (it < Program_Options.IterationsLimit) {
        Write_Step_Values(s);
        return;
    }
    Record_Runtime_Error(45,
                         {"The analysis has reached the iterations limit. Please increase the maximum iterations "
                          "allowed and repeat the analysis."},
                         {.title = Error_Title::None, .files = Error_Files::Report});
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!Program_Options.ib_ComputeKmatrix || Run_Has_Error()) return;
    const int n = Points_Per_Series();
    Set_Steps(n);
    Run_Control.Kmatrix_Trial = 1;
    for (int s = 1; s <= 2 * n; ++s) {
        Clear_Load_Terms_And_Deflections();
        const Trial_Result result = Run_Pile_Trial(Load_Case_Entry_Trial(
            Trial_Kind::Stiffness_Step, s, Load_Cases.Axial_Thrust_Force(s), "pile-head stiffness matrix"));
        switch (result.ending) {
            case Trial_Ending::Converged: break;
            case Trial_Ending::Run_Error: return;
            case Trial_Ending::Not_A_Number: Write_Not_A_Number_Error(result.iterations); return;
            case Trial_Ending::Deflection_Limit:
            case Trial_Ending::Iteration_Limit: Write_Computational_Stop(s, result.iterations); return;
            case Trial_Ending::Above_Buckling_Load: Record_Thrust_Above_Buckling(); return;
        }
        Keep_Step_Results(s);
        Run_Control.Kmatrix_Trial = s + 1;
    }
}

void Record_Stiffness_Matrix_Without_Solved_Step() {
    if (!Program_Options.ib_ComputeKmatrix || Run_Has_Error() || Points_Per_Series() == 0 ||
        Run_Control.Kmatrix_Trial > 1)
        return;
    Record_Runtime_Error(
        56,
        {"", "Problem:  No step of the pile-head stiffness matrix was solved: the pile-head deflection of its first",
         "          step passed MaxDeflectionLimit, which ends the computation of the matrix, so the run has no",
         "          pile-head stiffness.",
         "Solution: Ask for smaller pile-head displacements (FOUNDATION STIFFNESS) or loads (load case 1), or",
         "          raise MaxDeflectionLimit, and run the analysis again.", ""},
        {.blank_lines = 2});
}
