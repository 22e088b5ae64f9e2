#pragma once
// The OPTIONS block: every option of Program_Options, from the line "OPTIONS" to "END OPTIONS".

// Reads the option lines up to and including "END OPTIONS". A line that is no option line is ignored.
void Read_Options();

// After the whole file has been read: an option without which the run cannot go on (the unit system; for a
// lateral analysis the pile increments, iterations limit, deflection limit and convergence tolerance) and
// that the file has not given is an input error that names its keyword.
void Check_Required_Options();

// After the whole file has been read: "ComputeInteraction YES" builds no list of axial thrusts (only an LRFD run
// builds its own, from its load combinations), so a moment-curvature analysis ("ComputeEIOnly YES" or "NO") would
// have no thrust to analyse the sections for. Such a run is an input error that says which option to change.
void Check_Interaction_Has_Thrusts();
