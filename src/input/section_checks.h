#pragma once
// Checks of a section read in full, before anything is computed from it: materials that no material is made of
// (a strength, modulus or bar size of zero or less, bars that harden to less than their yield stress or from a
// strain at or past their ultimate strain, a negative prestress, a loss of prestress below 0 or above 1: Input
// Data Error 46) and shapes that cannot be built (bars or strands outside the concrete, in the void, across the
// wall or in the void of a pipe core, across the steel of an H core, overlapping one another; a core larger than
// the casing; an H shape without thickness, whose web is wider than its flanges or whose flanges meet; a steel
// shape without area or moment of inertia: Input Data Error 45). Each error names the section and the value.

// True when section k, just read, passes; otherwise its error is recorded.
bool Check_Section_Can_Exist(int k);

// A run with moment-curvature analysis (ComputeEIOnly YES or NO) reports the plastic moment capacity, yield
// stress times plastic modulus, of each steel section; an elastic run does not use the plastic modulus. A
// steel section of such a run whose plastic modulus is zero or less is Input Data Error 45, naming it. Called
// once the whole input is read, when the kind of run is known.
void Check_Steel_Plastic_Moduli();
