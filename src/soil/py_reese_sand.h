#pragma once
// The sand curves of Reese, Cox and Koop (1974) as pure functions of plain values in internal units (lb and in, or kN
// and m): a straight initial line kx y, a parabola, a straight line from (Ym, Pm) to (Yu, Pu) and Pu beyond.

#include "soil/py_helpers.h"
#include "soil/py_sand.h"

// The coefficient tables A and B against z / b (looked up with Interpolate_Table_10).
extern const Table_10 Sand_Depth_Ratios;
extern const Table_10 Sand_A_Static;
extern const Table_10 Sand_B_Static;
extern const Table_10 Sand_A_Cyclic;
extern const Table_10 Sand_B_Cyclic;

// The wedge resistance at depth z of width b and unit weight gamma, with the active coefficient ka_slope and
// the sloping-ground wedge factors (G = H = 1 on flat ground).
double Reese_Sand_Shallow_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope,
                                     const Sand_Wedge_Factors& factors);

struct Reese_Sand_Curve {
    double kx = 0.0;  // initial slope: k times the true depth
    double pu = 0.0, pm = 0.0;
    double yu = 0.0, ym = 0.0;
    double m = 0.0, n = 0.0, c = 0.0;  // slope of the straight part, exponent and factor of the parabola
    double yk = 0.0, pk = 0.0;         // where the parabola meets the initial line
    int shape = 0;  // 1 normal (Yk < Ym), 2 tri-linear (Ym < Yk < Yu), 3 bi-linear (Yk > Yu), 0 on a bound
};

// The curve of resistance ps (force/length) with coefficients A and B, width b and initial slope kx; a point
// on the ground surface (`below_ground` false) has no parabola.
Reese_Sand_Curve Make_Reese_Sand_Curve(double ps, double A, double B, double b, double kx, bool below_ground);
// p at deflection y >= 0 by the four parts, before the initial line limits it.
double Reese_Sand_Curve_Resistance(const Reese_Sand_Curve& curve, double y);
// p at deflection y >= 0, never above the initial line kx y.
double Reese_Sand_Resistance(const Reese_Sand_Curve& curve, double y);
