// Liquefied sand p-y curves after the criterion of Rollins et al. (2005) from full-scale tests of piles in
// blast-liquefied sand: a concave-up power curve whose coefficients depend on the depth, scaled by a
// pile-diameter factor and limited at 15 kN/m.

#include "soil/py_liquefied_sand.h"

#include <cmath>

double Liquefied_Sand_Diameter_Factor(double b_m) {
    if (b_m <= 0.3) return b_m / 0.3;
    return 3.81 * std::log(b_m) + 5.6;
}

double Liquefied_Sand_Normalized_Depth(bool first_layer, double x_m, double gamma) {
    if (first_layer) return x_m;
    return x_m * gamma / 10.0;
}

Liquefied_Sand_Curve Make_Liquefied_Sand_Curve(double Pd, double z) {
    Liquefied_Sand_Curve curve;
    curve.Pd = Pd;
    curve.A = 3.0e-7 * std::pow(z + 1.0, 6.05);
    curve.B = 2.8 * std::pow(z + 1.0, 0.11);
    curve.C = 2.85 * std::pow(z + 1.0, -0.41);
    curve.p150 = curve.A * std::pow(Liquefied_Sand_Reference_Deflection * curve.B, curve.C);
    curve.limited = curve.p150 >= Liquefied_Sand_Limit;
    curve.pu = Pd * std::fmin(curve.p150, Liquefied_Sand_Limit);
    // A (B y)^C = 15 solved for y; A, B and C are positive at every depth.
    curve.yu = curve.limited ? std::pow(Liquefied_Sand_Limit / curve.A, 1.0 / curve.C) / curve.B
                             : Liquefied_Sand_Reference_Deflection;
    return curve;
}

double Liquefied_Sand_Resistance(const Liquefied_Sand_Curve& curve, double y_mm) {
    return std::fmin(curve.Pd * curve.A * std::pow(curve.B * y_mm, curve.C), curve.pu);
}
