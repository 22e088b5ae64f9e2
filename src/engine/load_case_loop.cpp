#include "engine/load_case_loop.h"

#include <string>

#include "engine/length_study.h"
#include "engine/load_case_failures.h"
#include "engine/pile_trial.h"
#include "output/messages.h"
#include "output/plot_records.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "results/load_case_writer.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

Pile_Trial Load_Case_Trial(int32_t load_case) {
    Pile_Trial trial;
    trial.kind = Trial_Kind::Load_Case;
    trial.load_case = load_case;
    trial.distributed_load_profile = Load_Case_Distributed_Load_Profile(load_case);
    trial.progress_line = "Computing lateral response of pile for load number " + std::to_string(load_case);
    trial.head = Load_Case_Head(load_case);
    return trial;
}

void Write_Zero_Length_Study_Record(int32_t load_case) {
    const char* label = Program_Options.UseLRFD ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                                : "Line 11: Num. points on Ytop vs. Length curve for load case ";
    Write_Plot_Record("    0", label + std::to_string(load_case));
}

// The node goes with its maximum: a section whose moments are all zero has no node of largest moment.
void Clear_Section_Maxima(int32_t load_case) {
    if (load_case > Max_Input_Load_Cases) return;
    for (int s = 1; s <= Max_Sections; ++s) {
        Load_Case_Results.Case_Section_Max_Moment(s, load_case) = 0.0;
        Load_Case_Results.Case_Section_Max_Moment_Node(s, load_case) = 0;
    }
}

void Complete_Converged_Case(int32_t load_case, int32_t iterations, int32_t& converged_case_count) {
    const std::string number = std::to_string(load_case);
    ++converged_case_count;
    Write_Lines(Run_Message_File, {"", "The convergence criteria have been met for load case " + number});
    Clear_Section_Maxima(load_case);
    Write_Load_Case_Results(load_case, iterations, true);
    if (!Program_Options.UseLRFD && Load_Cases.Compute_Top_Y_Vs_Pile_Length(load_case)) {
        Write_Lines(Run_Message_File,
                    {"", "Computing top deflection vs. pile embedment length for load case " + number + "."});
        Ytop_vs_Pile_Length(load_case);
        if (Run_Has_Error()) return;
    } else {
        Write_Zero_Length_Study_Record(load_case);
    }
    Write_Lines(Run_Message_File, {"", "Completed Analysis for Load Case " + number, ""});
}

// A case without solution is reported and the next case follows.
void Complete_Case_Without_Solution(int32_t load_case, const Trial_Result& result) {
    // A pile that buckled converged: its last passes show nothing amiss.
    if (result.ending != Trial_Ending::Above_Buckling_Load) Write_Last_Passes(load_case, result);
    switch (result.ending) {
        case Trial_Ending::Deflection_Limit: Write_Deflection_Limit_Error(load_case); break;
        case Trial_Ending::Above_Buckling_Load: Write_Thrust_Above_Buckling_Error(load_case); break;
        case Trial_Ending::Iteration_Limit: Write_Convergence_Failure(load_case); break;
        default: Write_Not_A_Number_Error(load_case, result.iterations); break;
    }
    Write_Error_Ending_Line(Run_Control.Error_Number);
    Clear_Run_Error();
    Write_Load_Case_Results(load_case, result.iterations, false);
}

void Run_Load_Case(int32_t load_case, double pile_length, int32_t& converged_case_count) {
    Pile_Sections.Pile_Length = pile_length;
    Clear_Run_Error();

    const Trial_Result result = Run_Pile_Trial(Load_Case_Trial(load_case));
    if (result.ending == Trial_Ending::Run_Error) return;
    if (result.ending == Trial_Ending::Converged) Complete_Converged_Case(load_case, result.iterations, converged_case_count);
    else Complete_Case_Without_Solution(load_case, result);
}

}  // namespace

void Run_Load_Cases(int32_t& converged_case_count) {
    converged_case_count = 0;
    const double pile_length = Pile_Sections.Pile_Length;
    // Every case runs on this pile in this soil, so what depends on depth alone is found once for all of them;
    // a length study within a case keeps its own.
    const Fixed_Depth_Values fixed_depth_values(Fixed_Depth_Values::Start::Fresh);
    for (int32_t j = 1; j <= Run_Control.Number_Of_Load_Cases_In_Run; ++j) {
        Run_Control.Current_Load_Case = j;
        Run_Load_Case(j, pile_length, converged_case_count);
        if (Run_Has_Error()) return;
    }
}
