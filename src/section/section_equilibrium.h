#pragma once
// The axial force of the sliced section at a trial neutral axis, and the bending moment of the point once the
// neutral axis is found. Compression positive; a moment is positive when the compressive forces lie above
// mid-depth (towards slice 1). Kips and in-kips, or kN and kN-m. Each evaluation is a few single passes over
// the fixed slice arrays and allocates nothing: the neutral-axis search runs it several times per pass.

// Slice strains for the curvature (rad/in or rad/m) and the neutral-axis depth below the compression edge,
// the stresses of every material of the Section_Model_Kind by its laws (in the order that decides the point
// flags), the slice forces of the steel and the component forces of Section_Force_Results with their sum,
// Section_Axial_Force. Steel_Yielded is cleared first, so afterwards it tells whether this evaluation yielded
// steel.
void Compute_Axial_Thrust_Force(double curvature, double neutral_axis);

// Section_Axial_Force - thrust after Compute_Axial_Thrust_Force: zero at the neutral axis of the thrust.
double Axial_Force_Residual(double curvature, double neutral_axis, double thrust);

// The moment of point `point` of curve `curve` of M_EI_Curvature_Tables, at its stored curvature and
// neutral axis, from the stresses and slice forces of the last evaluation: the component moments about
// mid-depth, their sum (held at the previous point's moment for the concrete kinds when softening is
// adjusted), the bending stiffness moment / curvature and the extreme-fibre strains.
void Sum_Section_Moments(int point, int curve);
