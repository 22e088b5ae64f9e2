#pragma once
// The LRFD load groups: the check of an LRFD run's input, and the report and preparation of the factored
// loads and thrusts.

// An LRFD run of a lateral analysis needs its unfactored loads and load combinations from this input data file
// (the records would otherwise hold another file's), and the moment capacity of every section that has one,
// which only the moment-curvature analysis of "ComputeEIOnly NO" computes. Either missing is an input error.
void Check_LRFD_Input(bool loads_read, bool factors_read);

// Writes the LRFD data to the report and prepares LRFD_Factored_Loads, LRFD_Axial_Thrust_List and the thrusts of
// Axial_Thrust_List for the section tables.
void Echo_LRFD_Load_Groups();
