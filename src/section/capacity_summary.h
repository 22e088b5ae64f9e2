#pragma once
// The summary of a section's nominal moment capacities, one row per thrust, after its curves are in the
// solver's tables; written also when the curves' rows are not (PrintSummaryOnly).

// The summary of the section Run_Control.Current_Section_Number: the capacities of a steel section with the
// notes on LRFD factors.
void Write_Moment_Capacity_Summary();
