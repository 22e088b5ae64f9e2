#pragma once
// The summary of a section's nominal moment capacities, one row per thrust, after its curves are in the
// solver's tables; written also when the curves' rows are not (PrintSummaryOnly).

// The summary of the section Run_Control.Current_Section_Number: for a section with concrete, the capacities
// with the compressive strain at which each was taken, the notes on strength reduction factors and the table
// of factored capacities with the bending stiffness at the factored moment for three common resistance
// factors; for a steel section, the capacities with the notes on LRFD factors.
void Write_Moment_Capacity_Summary();

// The bending stiffness of curve `curve` of M_EI_Curvature_Tables at the moment `moment`, over its first
// `points` points: along the straight line through the two points around the moment (extended along the
// first segment below the first point), the last point's stiffness from the last segment on.
double Interpolate_EI_At_Moment(int curve, double moment, int points);
