#pragma once
// The sand curve of the API criteria (API RP 2A, 1987), p = A pu tanh(k x y / (A pu)), as pure functions of plain
// values in internal units (lb and in, or kN and m); angles in radians.

#include "soil/py_sand.h"

// The coefficients of the ultimate resistance, with the active coefficient `ka` (flat or sloping ground).
struct API_Sand_Coefficients {
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
};
API_Sand_Coefficients Make_API_Sand_Coefficients(const Sand_Angles& angles, double ka);

// The wedge resistance at depth z with the sloping-ground wedge factors and active coefficient ka_slope; with
// unit factors and the flat Ka it is (C1 z + C2 b) gamma z.
double API_Sand_Shallow_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope,
                                   const Sand_Wedge_Factors& factors);

// A: 0.9 for cyclic loading; 3 - 0.8 d / b, at least 0.9, for static loading.
double API_Sand_Factor(bool cyclic, double d, double b);
// p at deflection y >= 0 of a curve with A pu and initial slope kx at true depth x: 0 at the ground surface
// and where A pu is not positive.
double API_Sand_Resistance(double a_pu, double kx, double x, double y);
