#pragma once
// The axial thrusts of the section's curves, settled before the curves are computed: a run for bending
// properties only turns thrusts given as fractions of the capacities into forces and keeps those strictly
// inside the axial capacities; a lateral run with nonlinear bending stiffness stops with a runtime error when a
// thrust, or a compression load of the buckling analysis, exceeds a capacity. Then the list is reported and
// its count written to the plot file. Thrusts and capacities in kips or kN, compression positive.

// Settles Section_Thrusts against Section_Axial_Capacities; on an error the caller finds it recorded.
void Settle_Section_Thrusts();
