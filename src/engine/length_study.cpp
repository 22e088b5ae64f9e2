#include "engine/length_study.h"

#include <cmath>
#include <string>

#include "base/units.h"
#include "engine/analysis_report_lines.h"
#include "engine/pile_trial.h"
#include "output/messages.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "results/response_maxima.h"
#include "state/length_study_results.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

constexpr int Length_Trial_Count = 20;
constexpr double Length_Step = 0.05;  // each trial is this fraction of the original length shorter
// Lengths are multiples of 0.05 that binary fractions only approximate: two lengths within this fraction of the
// original length are the same, so that a trial lying exactly at the ground-surface limit (0.15 of the length
// with the ground at 0.10) or at the last step (0.05) is run.
constexpr double Length_Tolerance = 1.0e-9;

static_assert(Length_Trial_Count <= Max_Length_Study_Trials, "the trials fit the result tables");

Pile_Trial Length_Trial(int32_t load_case, int trial_number) {
    Pile_Trial trial;
    trial.kind = Trial_Kind::Length_Study;
    trial.load_case = load_case;
    trial.distributed_load_profile = Load_Case_Distributed_Load_Profile(load_case);
    trial.progress_line = "Computing lateral response of pile for load case number " + std::to_string(load_case) +
                          ", trial length " + std::to_string(trial_number);
    trial.head = Load_Case_Head(load_case);
    return trial;
}

// A converged trial counts only when its head deflection is within the deflection limit and its largest change
// strictly within the tolerance.
bool Trial_Is_Kept() {
    return std::fabs(Pile_Nodes.Y(1)) <= Program_Options.MaxDeflectionLimit &&
           Solver_State.Max_Change < Program_Options.ConvergenceTolerance;
}

void Store_Trial(int32_t load_case) {
    Length_Study_Results_Record& results = Length_Study_Results;
    const int j = ++results.LS_Num_Points(load_case);
    const Pile_Response_Maxima maxima = Scan_Max_Moment_Shear();
    results.LS_Max_Moment(j) = maxima.max_moment;
    results.LS_Max_Shear(j) = maxima.max_shear;
    results.LS_Pile_Length(j) = Pile_Nodes.X(Solver_State.Num_Nodes);
    results.LS_Top_Deflection(j) = Pile_Nodes.Y(1);
}

// Runs the trials; false when an error recorded during a trial ends the run.
bool Run_Length_Trials(int32_t load_case, double original_length) {
    const double shortest = Solver_State.Ground_Surface_Depth + Length_Step * original_length;
    for (int k = 1; k <= Length_Trial_Count; ++k) {
        Clear_Load_Terms_And_Deflections();
        const double length = (1.0 - Length_Step * (k - 1)) * original_length;
        if (shortest > length + Length_Tolerance * original_length) return true;
        Pile_Sections.Pile_Length = length;
        const Trial_Result result = Run_Pile_Trial(Length_Trial(load_case, k));
        if (result.ending == Trial_Ending::Run_Error) return false;
        if (result.ending != Trial_Ending::Converged) return true;
        if (Trial_Is_Kept()) Store_Trial(load_case);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Report and plot records

struct Loading_Block {
    const char* title;
    Head_Value_Kind first;
    Head_Value_Kind second;
};

// By Loading Type 1..5.
constexpr Loading_Block Loading_Blocks[] = {
    {"Boundary Condition Type 1, Shear and Moment", Head_Value_Kind::Shear, Head_Value_Kind::Moment},
    {"Boundary Condition Type 2, Shear and Slope", Head_Value_Kind::Shear, Head_Value_Kind::Slope},
    {"Boundary Condition Type 3, Shear and Rotational Restraint", Head_Value_Kind::Shear,
     Head_Value_Kind::Rotational_Restraint},
    {"Boundary Condition Type 4, Deflection and Moment", Head_Value_Kind::Deflection, Head_Value_Kind::Moment},
    {"Boundary Condition Type 5, Deflection and Slope", Head_Value_Kind::Deflection, Head_Value_Kind::Slope},
};

void Write_Heading(int32_t load_case) {
    const std::string rule(80, '-');
    Write_Lines(Report_File, {"", "", rule,
                              "            Pile-head Deflection vs. Pile Length for Load Case " +
                                  std::to_string(load_case),
                              rule, ""});
}

void Write_Loading(int32_t load_case) {
    const int32_t type = Load_Cases.Load_Type(load_case);
    if (type < Loading_Shear_And_Moment || type > Loading_Deflection_And_Slope) return;
    const Loading_Block& block = Loading_Blocks[type - 1];
    Write_Lines(Report_File, {block.title, ""});
    Write_Head_Value_Line(block.first, Load_Cases.Condition_1(load_case));
    Write_Head_Value_Line(block.second, Load_Cases.Condition_2(load_case));
    Write_Head_Value_Line(Head_Value_Kind::Axial_Load, Load_Cases.Axial_Thrust_Force(load_case));
}

void Write_Trial_Table(int32_t load_case) {
    const Length_Study_Results_Record& results = Length_Study_Results;
    Write_Lines(Report_File, {"", "", "    Pile       Pile Head       Maximum       Maximum",
                              "   Length      Deflection      Moment         Shear ",
                              US_Customary_Run() ? "    feet         inches        ln-lbs          lbs "
                                                : "   meters        meters         kN-m           kN  ",
                              "------------  ------------  ------------  ------------"});
    for (int j = 1; j <= results.LS_Num_Points(load_case); ++j) {
        const double length = results.LS_Pile_Length(j);
        Write_Real_Field(US_Customary_Run() ? length / Inches_Per_Foot : length, 11);
        Write_Real_Field(results.LS_Top_Deflection(j), 14);
        Write_Real_Field(results.LS_Max_Moment(j), 14);
        Write_Real_Field(results.LS_Max_Shear(j), 14);
        Write_End_Of_Line();
    }
}

void Write_No_Trial() {
    Write_Lines(Report_File,
                {"", "", "No computations for top deflection vs. pile length were successful for this load case.", "",
                 "Results of last two iterations:", ""});
}

void Write_Plot_Records(int32_t load_case) {
    const Length_Study_Results_Record& results = Length_Study_Results;
    const std::string number = std::to_string(load_case);
    const int32_t count = results.LS_Num_Points(load_case);
    if (count == 0) {
        Write_Plot_Record(Plot_Int(0), "Line 11b: Num. points on Ytop vs. pile length curve for load case " + number);
        return;
    }
    Write_Plot_Record(Plot_Int(count), "Line 11a: Num. points on Ytop vs. pile length curve for load case " + number);
    const char* const label = US_Customary_Run()
                                  ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                  : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
    for (int j = 1; j <= count; ++j)
        Write_Plot_Record(Plot_Real(results.LS_Pile_Length(j)) + Plot_Real(results.LS_Top_Deflection(j)) +
                              Plot_Real(results.LS_Max_Moment(j)) + Plot_Real(results.LS_Max_Shear(j)),
                          label);
}

void Write_Length_Study(int32_t load_case) {
    Write_Heading(load_case);
    Write_Loading(load_case);
    if (Length_Study_Results.LS_Num_Points(load_case) > 0) Write_Trial_Table(load_case);
    else Write_No_Trial();
    Write_Plot_Records(load_case);
}

}  // namespace

void Ytop_vs_Pile_Length(int32_t load_case) {
    if (Run_Has_Error()) return;
    const double original_length = Pile_Sections.Pile_Length;
    Length_Study_Results.LS_Num_Points(load_case) = 0;
    Program_Options.PrintSummaryOnly = false;

    if (!Run_Length_Trials(load_case, original_length)) return;
    Write_Length_Study(load_case);

    Pile_Sections.Pile_Length = original_length;
    Solver_State.h = original_length / Program_Options.NumberPileIncrements;
    Program_Options.PrintSummaryOnly = false;
}
