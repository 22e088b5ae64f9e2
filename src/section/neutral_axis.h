#pragma once
// The depth of the neutral axis at which the sliced section carries the thrust of its curve, for one point of
// a moment-curvature curve: Newton's method on the axial force residual with a central-difference slope.

// Searches from `start` (the previous point's depth; mid-depth when it lies beyond the section depth) for the
// depth below the compression edge at which the section force at `curvature` equals `thrust` (kips or kN),
// and returns it; `start` receives the last trial depth for the next point. The stresses, slice forces and
// point flags stay as the last force evaluation left them. A depth is accepted only when Newton's step and
// the force residual are both within tolerance; no such depth within 1000 passes is Runtime Error 16
// (recorded; the result is then meaningless).
double Find_Neutral_Axis(double curvature, double thrust, double& start);
