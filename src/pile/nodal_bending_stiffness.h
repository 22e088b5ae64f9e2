#pragma once
// The bending stiffness of every node from its current moment and curvature by the moment-curvature tables
// of its section (runs with nonlinear bending stiffness), with the nodes that have become plastic hinges.
//
// The section tables hold kip and inch units in US customary runs (kN and m in SI runs) while the nodes work in
// pounds and inches: moments are divided by 1000 on the way into a table (in a local copy; the node's moment
// stays in nodal units) and stiffnesses multiplied by 1000 on the way out.

#include <cstdint>

// The thrust of the solver's axial load Q in the units of the section tables (Q / 1000 in US customary runs).
double Table_Thrust(double q);

// Index of the curve of section s whose thrust brackets `thrust` from below, among the section's own curve
// thrusts A (Curve_Thrust of Section_EI_Tables): the first k with A(k) <= thrust < A(k + 1); the last index at
// or above the last thrust; 1 at or below the first (and for a thrust that cannot be placed); 0 for a section
// without curves.
int Axial_Thrust_Index(int s, double thrust);

// Sets EI (and EI_Elastic) of every node not of section type 11 at the axial thrust: each node takes the curves
// of its section whose thrusts bracket it, interpolated between the two; rebuilds the plastic-hinge flags. A
// node whose section has no curves keeps its stiffness.
void Update_Node_EI(double thrust);

// Update_Node_EI at the solver's current axial load.
void Update_Node_EI_At_Axial_Load();

// The secant bending stiffness of node i on the curve of thrust t of section s at the node's moment (given in
// table units) and curvature, in nodal units; sets EI_Elastic(i) to the curve's initial stiffness and may mark
// the node as a plastic hinge.
double Node_Bending_Stiffness(int i, int s, int t, double moment_in_table_units);
