#pragma once
// Section analysis of one pile section per call: kinds, working copy, unit words, the thrusts of its curves
// and its bending-stiffness tables by the route of its type.

// Analyses the section Run_Control.Current_Section_Number: the moment-curvature analysis of the sliced
// types (0 to 10, 15 to 18), the elastic tables of types 11 and 12 or the user curves of type 13. Errors are
// recorded in Run_Control for the caller to test; micropiles (type 14) have no analysis and are refused.
void Compute_Section_Properties();
