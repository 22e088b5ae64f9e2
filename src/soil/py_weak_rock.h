#pragma once
// The weak rock curve of Reese (1997): a straight line of initial slope Mir up to ya, then
// p = (pur / 2)(y / yrm)^0.25 up to the ultimate resistance pur. The curve is a set of pure functions of plain
// values in internal units (lb and in with stresses in psi, or kN and m with stresses in kPa); the two layer
// functions at the end read the soil layers.

#include "soil/py_report.h"

// Strength reduction factor of a rock quality designation `rqd` (percent): 1 - RQD / 150.
double Weak_Rock_Alpha_R(double rqd);
// Dimensionless initial modulus factor at depth xr below the rock surface (length) for width b (length):
// 100 + 400 xr / (3 b) down to 3 b, 500 below.
double Weak_Rock_Kir(double xr, double b);
// Ultimate resistance (force/length) of strength qu (stress) reduced by alpha_r, width b, depth xr below the
// rock surface: alpha_r qu b (1 + 1.4 xr / b) down to 3 b, 5.2 alpha_r qu b below.
double Weak_Rock_Ultimate_Resistance(double alpha_r, double qu, double b, double xr);
// The deflection ya (length) where the line of slope mir (stress) meets the power curve of ultimate
// resistance pur (force/length) and yrm = k_rm b (length > 0): (pur / (2 yrm^0.25 mir))^1.333. A rock without
// stiffness (mir 0) keeps the line, p = 0, at every deflection; a ratio that is zero or negative
// (Weak_Rock_Ya_Ratio_Not_Positive) gives ya = 0.
double Weak_Rock_Ya(double pur, double yrm, double mir);
// True when the ratio that gives ya is zero or negative: a zero or negative strength, or a negative modulus.
bool Weak_Rock_Ya_Ratio_Not_Positive(double pur, double mir);

struct Weak_Rock_Curve {
    double pur = 0.0;  // ultimate resistance (force/length)
    double mir = 0.0;  // initial slope kir Eir (stress), as the layer's Eir gives it
    double yrm = 0.0;  // k_rm b (length)
    double ya = 0.0;   // end of the straight line (length)
};

Weak_Rock_Curve Make_Weak_Rock_Curve(double pur, double mir, double yrm);
// The slope of the straight line: Mir, never negative.
double Weak_Rock_Initial_Modulus(const Weak_Rock_Curve& curve);
// p at deflection y >= 0 (force/length): the line below ya, min(pur, (pur / 2)(y / yrm)^0.25) from ya on.
double Weak_Rock_Resistance(const Weak_Rock_Curve& curve, double y);
// The secant modulus (force/length^2) at deflection y on the curve (before the y-multiplier ym): the initial
// modulus on the straight line and at zero deflection, unscaled by the multipliers; pm p(y) / (y ym) beyond.
double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& curve, double y, double pm, double ym);
// The 17 printed deflections: 0, ya, ya + s (16 yrm - ya) for s = 0.02 .. 0.9, 16 yrm and 20 yrm. A curve
// whose line never ends (no stiffness) starts its power part at zero.
Py_Point_Values Weak_Rock_Printed_Deflections(const Weak_Rock_Curve& curve);

// Depth xr (length) of `depth` below the rock surface: below the top of `layer`, plus the thickness of every
// rock layer ("WeakRock", "Vuggy LS", "MassRock") stacked directly above it.
double Weak_Rock_Depth_Below_Rock_Surface(int layer, double depth);
// The initial modulus Eir (stress) of weak rock layer `layer` at `depth`, linear between the layer's top and
// bottom values; Runtime Error 20 (and 0) for a layer whose top and bottom lie at one depth.
double Check_Weak_Rock_Elevations(int layer, double depth);
