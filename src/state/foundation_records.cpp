// Instances of the run-level records.
#include "state/analysis_files.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

Run_Control_Record Run_Control;
Analysis_Files_Record Analysis_Files;
Report_Unit_Labels_Record Report_Unit_Labels;
Program_Options_Record Program_Options;

void Reset_Per_Call_Options() {
    Program_Options.PrintSummaryOnly = false;
    Program_Options.Print_Full_Report = true;
    Program_Options.PrintNarrowReport = false;
    Program_Options.Cyclic_Loading = false;
    // Only "Loading CYCLIC" gives a count; a static run counts one cycle, whatever an earlier call's input gave
    // (the loess curves weaken with the count whatever the loading).
    Solver_State.Number_Of_Cycles = 0.0;
    // The node interval of the full report belongs to "PrintSummaryOnly NO" of the same file.
    Solver_State.Print_Increment = 0;
    // A file means the same whatever ran before it: without "ComputeEIOnly" it is a lateral analysis of elastic
    // sections, without PILE BATTER AND SLOPE a vertical pile under level ground.
    Program_Options.i_Analysis_Type = 0;
    Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
}
