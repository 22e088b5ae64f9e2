#include "engine/pushover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/analysis_steps.h"
#include "engine/pile_trial.h"
#include "output/messages.h"
#include "pile/pile_stability.h"
#include "results/pushover_output.h"
#include "results/response_maxima.h"
#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

static_assert(2 * Max_Pushover_Points <= Max_Pushover_Steps, "both fixities' steps fit the step tables");

// The iteration count from which the failure text advises a looser tolerance instead of more iterations.
constexpr int32_t Largest_Iterations_Limit = 1000;

// The displacements, held at most by the tables.
int Pushover_Points() { return std::clamp(Pushover_Control.Num_Pushover_Points, 0, Max_Pushover_Points); }

// Writes the N_s steps into Load_Cases and returns N_s: n free-head steps, n fixed-head steps, or both.
int Set_Steps(int n) {
    const Pushover_Control_Record& c = Pushover_Control;
    const bool both = c.Pushover_Head_Fixity == Pushover_Free_And_Fixed;
    const int32_t first_type =
        c.Pushover_Head_Fixity == Pushover_Fixed_Head ? Loading_Deflection_And_Slope : Loading_Deflection_And_Moment;
    const auto distribution = static_cast<Point_Distribution>(c.Pushover_Point_Distribution);
    Load_Cases_Record& cases = Load_Cases;
    for (int j = 1; j <= n; ++j) {
        const double displacement =
            distribution == Point_Distribution_User_List
                ? c.Pushover_Displacement(j)
                : Series_Value(j, n, c.Min_Pushover_Deflection, c.Max_Pushover_Deflection, distribution);
        cases.Load_Type(j) = first_type;
        cases.Condition_1(j) = displacement;
        cases.Condition_2(j) = 0.0;
        if (!both) continue;
        cases.Load_Type(n + j) = Loading_Deflection_And_Slope;
        cases.Condition_1(n + j) = displacement;
        cases.Condition_2(n + j) = 0.0;
    }
    return both ? 2 * n : n;
}

void Write_Planned_Step_Counts(int n) {
    const int32_t fixity = Pushover_Control.Pushover_Head_Fixity;
    Solver_State_Record& s = Solver_State;
    s.Pushover_Steps_Pinned = fixity == Pushover_Fixed_Head ? 0 : n;
    s.Pushover_Steps_Fixed = fixity == Pushover_Free_Head ? 0 : n;
    Write_Pushover_Step_Counts();
    s.Pushover_Steps_Pinned = 0;
    s.Pushover_Steps_Fixed = 0;
}

void Write_Not_A_Number_Error(int s, int32_t it) {
    Record_Runtime_Error(28,
                         {"", "An error has occured during pushover analysis.",
                          "Either top deflection or maximum change in deflection is not-a-number ",
                          "after iteration " + std::to_string(it) + " for pushover analysis.", "",
                          "The pushover analysis step is " + std::to_string(s)},
                         {.blank_lines = 2, .files = Error_Files::Report, .record_code = false});
}

// The deflection limit or the end of the passes. The block names itself "248" and records number 248; no code.
void Write_Step_Failure(int32_t it) {
    const std::string title = Error_Title_Text(Error_Family::Runtime, Runtime_Error_Base + 48, Error_Title::Standard);
    constexpr Error_Form form = {
        .blank_lines = 3, .title = Error_Title::None, .files = Error_Files::Report, .record_code = false};
    if (it < Largest_Iterations_Limit) {
        Record_Runtime_Error(
            48,
            {title, "", "The limit on iterations has been reached in computing pile pushover analysis. ",
             "Please increase the maximum number of iterations to 1000 in the Program Options ",
             "and Settings and repeat the analysis.", ""},
            form);
        return;
    }
    Record_Runtime_Error(48,
                         {title, "", "The limit of 1000 iterations has been reached. Please increase the convergence",
                          "tolerance in the Program Options and Settings and repeat the analysis.", ""},
                         form);
}

void Count_Solved_Step(int s) {
    if (Load_Cases.Load_Type(s) == Loading_Deflection_And_Moment) ++Solver_State.Pushover_Steps_Pinned;
    if (Load_Cases.Load_Type(s) == Loading_Deflection_And_Slope) ++Solver_State.Pushover_Steps_Fixed;
}

}  // namespace

void Track_Plastic_Hinges(int32_t step) {
    const Pile_Response_Maxima maxima = Scan_Max_Moment_Shear();
    Pushover_Results_Record& r = Pushover_Results;
    r.PO_Top_Deflection(step) = maxima.head_deflection;
    r.PO_Top_Moment(step) = maxima.head_moment;
    r.PO_Top_Shear(step) = maxima.head_shear;
    r.PO_Max_Moment(step) = std::fabs(maxima.max_moment);
    r.PO_X_Max_Moment(step) = maxima.depth_of_max_moment;
    r.PO_Max_Shear(step) = std::fabs(maxima.max_shear);
    r.PO_X_Max_Shear(step) = maxima.depth_of_max_shear;
    r.PO_Hinge_Mark(step) = Node_Plastic_Hinges.Any_Plastic_Hinge ? "P.Hinge" : std::string(Hinge_Mark_Length, ' ');
}

void Run_Pushover_Analysis() {
    if (!Program_Options.ComputePushover || Run_Has_Error()) return;
    const int n = Pushover_Points();
    const int steps = Set_Steps(n);
    Write_Planned_Step_Counts(n);
    for (int s = 1; s <= steps; ++s) {
        Clear_Load_Terms_And_Deflections();
        const Trial_Result result = Run_Pile_Trial(
            Load_Case_Entry_Trial(Trial_Kind::Pushover_Step, s, Pushover_Control.Pushover_Axial_Thrust, "pushover"));
        switch (result.ending) {
            case Trial_Ending::Converged: break;
            case Trial_Ending::Run_Error: return;
            case Trial_Ending::Not_A_Number: Write_Not_A_Number_Error(s, result.iterations); return;
            case Trial_Ending::Deflection_Limit:
            case Trial_Ending::Iteration_Limit: Write_Step_Failure(result.iterations); return;
            case Trial_Ending::Above_Buckling_Load: Record_Thrust_Above_Buckling(); return;
        }
        Count_Solved_Step(s);
        Track_Plastic_Hinges(s);
        Write_Pushover_Load_Records(s);
    }
    Write_Pushover_Results();
}
