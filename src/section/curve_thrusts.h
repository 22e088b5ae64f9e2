#pragma once
// The thrusts of a section's curves: the list the section analysis works through, and the list stored with the
// section's tables.

// Section_Thrusts := the run's thrust list (the LRFD list in LRFD runs), values and count as they stand.
void Copy_Section_Thrusts();

// Section_Thrusts become the thrusts of section s's stored curves (Curve_Thrust_Count and Curve_Thrust of
// Section_EI_Tables), in which the load cases look the section up.
void Store_Curve_Thrusts(int s);
