#pragma once
// The massive rock curve of Liang et al. (2009) as pure functions of plain values in internal units (lb and in
// with stresses in psi, or kN and m with stresses in kPa): the generalised Hoek-Brown strength of the rock
// mass, the smaller of a shallow wedge resistance and a deep flow resistance, and a hyperbola whose initial
// slope follows the rock mass modulus, the pile's bending stiffness and Poisson's ratio.

#include "soil/py_report.h"

// Hoek-Brown parameters of the rock mass (no blast damage).
struct Hoek_Brown_Parameters {
    double mb = 0.0;  // mi exp((GSI - 100) / 28)
    double s = 0.0;   // exp((GSI - 100) / 9)
    double a = 0.0;   // max(0.5, 0.65 - GSI / 200)
};
Hoek_Brown_Parameters Make_Hoek_Brown_Parameters(double mi, double gsi);

// The rock mass strength at one confining stress, with the equivalent friction angle and cohesion.
struct Hoek_Brown_Strength {
    double s13 = 0.0;      // sigma1 - sigma3 at failure (stress)
    double sigma1 = 0.0;   // major principal stress at failure (stress)
    double sigma_n = 0.0;  // normal stress on the failure plane (stress)
    double tau = 0.0;      // shear stress on the failure plane (stress)
    double phi = 0.0;      // equivalent friction angle (radians)
    double c = 0.0;        // equivalent cohesion (stress)
};
// Strength of rock of uniaxial compressive strength qu (stress) at confining stress sigma3 (stress). A rock
// without strength (qu 0 or less) fails at sigma1 = sigma3 with neither friction nor cohesion.
Hoek_Brown_Strength Hoek_Brown_Strength_At(const Hoek_Brown_Parameters& hb, double qu, double sigma3);

// The shallow wedge resistance and its terms (C1 .. C5 force/length).
struct Massive_Rock_Shallow {
    double theta = 0.0, beta = 0.0;  // wedge angles (radians)
    double k0 = 0.0, ka = 0.0;       // at-rest and active earth-pressure coefficients
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0, c5 = 0.0;
    double z0 = 0.0;                 // depth of the tension zone below the rock surface (length)
    double p_us = 0.0;               // shallow ultimate resistance (force/length)
};
// The wedge of height H (length) below the rock surface, with the strength at the confining stress of H / 3,
// the average effective unit weight gamma (force/length^3), the overburden sigma_top at the rock surface
// (stress) and the width b (length).
Massive_Rock_Shallow Massive_Rock_Shallow_Resistance(const Hoek_Brown_Strength& strength, double gamma, double h,
                                                     double sigma_top, double b);

// The deep flow resistance and its terms.
struct Massive_Rock_Deep {
    double beta = 0.0;      // pi/4 + phi / 2 (radians)
    double ka = 0.0;        // active earth-pressure coefficient
    double p_active = 0.0;  // active pressure (stress)
    double tau_max = 0.0;   // largest shear stress on the pile face (stress)
    double p_ud = 0.0;      // deep ultimate resistance (force/length)
};
// Largest shear stress on the pile face of rock of strength qu (stress): 5.4194 sqrt(qu) in psi, 14.23025
// sqrt(qu) in kPa.
double Massive_Rock_Tau_Max(double qu, bool us_units);
// The flow around the pile at the confining stress sigma3 (stress, the overburden at the depth) with its
// strength there, for rock of strength qu (stress) and width b (length).
Massive_Rock_Deep Massive_Rock_Deep_Resistance(const Hoek_Brown_Strength& strength, double sigma3, double qu,
                                               double b, bool us_units);

// Rock mass modulus (stress) from the intact modulus ei (stress): (Ei / 100) exp(GSI / 21.7).
double Massive_Rock_Mass_Modulus(double ei, double gsi);
// Initial slope Ki (stress) of the curve: (b / Dref) Erm exp(-2 nu) (EIp / (Erm b^4))^0.284, for width b
// (length), rock mass modulus erm (stress), Poisson's ratio nu, pile bending stiffness eip (force length^2) and
// the reference width Dref, 12 in or 0.3048 m.
double Massive_Rock_Initial_Modulus(double b, double erm, double nu, double eip, bool us_units);

// p = y / (1 / Ki + y / pu) at deflection y (force/length), 0 for y <= 0.
double Massive_Rock_Resistance(double ki, double pu, double y);
// The secant modulus (force/length^2) at deflection y on the curve (before the y-multiplier ym): Ki / ym near
// zero deflection, pm p(y) / (y ym) beyond.
double Massive_Rock_Secant_Modulus(double ki, double pu, double y, double pm, double ym);
// The 17 printed deflections: 0, then y0 r / (1 - r) for r = 0.1 .. 0.96 (where p = r pu) with y0 = pu / Ki,
// and 1.2 times the last.
Py_Point_Values Massive_Rock_Printed_Deflections(double ki, double pu);
