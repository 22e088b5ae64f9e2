#pragma once
// The ultimate lateral resistance of one soil layer integrated over its thickness (the F1 integral of the
// layering correction), with the simplified resistance law of each soil model that it integrates. The laws are
// pure functions of plain values in internal units (lb and in, or kN and m; angles in degrees); each gives a
// force per length and 0 where the soil has no strength or the pile no width.

#include <array>

constexpr int F1_Intervals = 100;
using F1_Point_Values = std::array<double, F1_Intervals + 1>;

// Simpson's rule over the F1_Intervals equal intervals of width dx.
double Simpson_Integral(const F1_Point_Values& p, double dx);

// Soft clay of strength c, average unit weight gamma, width b and J at equivalent depth ze below the ground
// (zh the same depth measured from the pile head): min(3 c b + gamma b ze + J c ze, 9 c b); cyclic loading
// scales it by 0.7211 ze / xr while xr = 6 c b / (gamma b + J c) exceeds zh.
double Soft_Clay_Layer_Resistance(double c, double gamma, double ze, double zh, double b, double J, bool cyclic);
// Stiff clay below free water of strength c and average strength ca above the depth:
// pc = min((gamma ze + 2 ca) b + 2.83 ca ze, 11 c b) times the static or cyclic factor of the coefficients As
// and Ac at ze / b. The layer integral takes ca = c.
double Stiff_Clay_Water_Layer_Resistance(double c, double ca, double gamma, double ze, double b, bool cyclic);
// Stiff clay above the water table, static and cyclic alike: min(3 c b + gamma b ze + 0.5 c ze, 9 c b).
double Stiff_Clay_Dry_Layer_Resistance(double c, double gamma, double ze, double b);
// Reese sand of friction angle phi: A (from Sand_Coefficients_A_B at ze) times the smaller of the wedge
// resistance at ze and the flow-around resistance at the true depth zt.
double Reese_Sand_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic);
// The smaller of the API sand wedge resistance at z and the flow-around resistance at z_deep:
// min(gamma z (C1 z + C2 b), C3 b gamma z_deep).
double API_Sand_Ultimate_Resistance(double phi, double gamma, double z, double z_deep, double b);
// API sand: A min(gamma ze (C1 ze + C2 b), C3 b gamma zt), A = 0.9 cyclic, else max(3 - 0.8 zt / b, 0.9).
double API_Sand_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic);
// Cemented c-phi soil: the API sand resistances with A from the Reese sand A table at ze / b.
double C_Phi_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic);

// Liquefied sand at true depth zt of a pile of width b; below the first layer the depth is scaled by the unit
// weight gamma. The criteria work in metres and kN/m; `us` converts from and to inches and lb/in.
double Liquefied_Sand_Layer_Resistance(double b, double zt, double gamma, bool below_first_layer, bool us);
// Residual strength (psi, or kPa when `us` is false) of a liquefied sand of blowcount n.
double Residual_Strength_From_Blowcount(double n, bool us);
// Hybrid liquefied sand of residual strength sr (psi or kPa): the smaller of the residual and the dilative
// resistance.
double Hybrid_Liquefied_Sand_Layer_Resistance(double b, double zt, double gamma, double sr, bool below_first_layer,
                                              bool us);
// Loess of cone tip resistance qc at depth x along the pile (halved at the head) under `cycles` load cycles.
double Loess_Layer_Resistance(double qc, double x, double b, double cycles);
// The Reese sand coefficients A and B at depth z of a pile of width b (polynomial fits of their tables).
void Sand_Coefficients_A_B(double z, double b, bool cyclic, double& A, double& B);

// The cone tip resistance of layer `layer` at depth x, linear between its top and bottom points; kept in
// Py_Curve_Context with the layer's points. `unit_code` is not used.
double Interpolate_Layer_Value(int layer, int unit_code, double x);

// F1 of layer `layer`: its ultimate resistance integrated from its top to its bottom or the pile tip, whichever
// is shallower, at the equivalent depth that Layering_Correction_Results holds for it. A key without a law
// (rock, elastic subgrade, frozen soil) gives 0.
void Compute_F1(int layer);
