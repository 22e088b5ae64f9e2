#pragma once
// The hyperbolic fit of the pile-head deflection's growth with the axial thrust in the buckling analysis:
// T = T(1) + u / (b + a u), u = y - y(1), whose asymptote T(1) + 1/a estimates the buckling capacity. Along a
// hyperbola v = u / (T - T(1)) = b + a u is a straight line, so a and b are the slope and intercept of the
// least-squares line of v over u, and R^2 the square of the correlation of the pairs.

#include <cstdint>

struct Hyperbolic_Fit {
    int32_t points = 0;      // the stored trials that take part: those before the first change of sign of y
    double capacity = 0.0;   // T(1) + 1/a, 0 without a fit
    double a = 0.0;          // slope
    double b = 1.0;          // intercept
    double r_squared = 0.0;
};

// Fits the stored trials 1..`stored` of Buckling_Results (BK_Thrust, BK_Top_Deflection). Only trials whose head
// deflection has the sign of the first take part: the first trial j with y(j) y(1) <= 0 ends them. Fewer than
// three stored trials are too few for a line through two or more pairs: no fit is made and the trials stay as
// they are. A value of the fit that is not a finite number takes its default: a 0 (and capacity 0), b 1, R^2 0.
Hyperbolic_Fit Hyperbolic_Buckling_Fit(int32_t stored);
