#pragma once
// The bending-stiffness tables of a section given by the user's moment curves (type 13), one curve per
// thrust. Each curve is resampled to up to 150 points, equally spaced in moment and in stiffness between the
// input points, with the curvature of every point its moment over its stiffness; a three-point elastic-
// plastic curve is kept as given and marks a plastic hinge at its second point. The section's curve thrusts
// are stored with its tables; the run's thrust list is left as it is.
void Compute_User_Curve_Tables(int section);
