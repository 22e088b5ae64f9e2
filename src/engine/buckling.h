#pragma once
// The pile buckling analysis: the pile solved under one pile-head lateral condition (Buckling_Control) for axial
// compression loads rising in equal steps from the minimum to the maximum load, each a complete trial of kind
// Buckling_Step. Every converged trial within the deflection limit is stored in Buckling_Results with its
// head deflection and signed largest moment and shear; the first trial that reaches the deflection limit or the
// iteration limit ends the trials, and so does the first whose thrust is above the buckling load of the pile in
// its soil (Pile_Stable_Under_Thrust), which is not stored: the report says which trial buckled the pile. The
// report tabulates the stored trials and estimates the buckling capacity by the hyperbolic fit (buckling_fit.h),
// limited by the largest thrust solved and the maximum load; the plot file gets Line 17a and one Line 18 per
// fitted trial.
//
// With section tables computed in this call, a first section of types 0 to 10 limits both loads to its
// nominal axial compression capacity (warning -356) and the report compares the largest moment with its nominal
// moment capacity. No stored trial (also when the first trial buckles the pile: no capacity can be estimated)
// is Runtime Error 47 with the zero Line 18 record. An error pending on entry, or recorded during a trial, makes
// the analysis return at once without writing.

void Pile_Buckling_Analysis();

// The plot record of a run without buckling results: Line 18 with a count of 0 and two zeros.
void Write_No_Buckling_Plot_Record();
