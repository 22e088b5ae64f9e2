#pragma once
// Section analysis of one pile section per call: dimensions, capacities and moment-curvature tables.

// Set when a moment curve with a plastic-hinge limit is stored; cleared by LGO after the unit conversion.
extern bool Hinge_Curves_Present;

// Analyses the section Run_Control.Current_Section_Number.
void Compute_Section_Properties();
