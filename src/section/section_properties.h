#pragma once
// Section analysis of one pile section per call: dimensions, capacities and moment-curvature tables.

// Analyses the section Run_Control.Current_Section_Number.
void Compute_Section_Properties();
