#pragma once
// The loess curve of the Kansas loess criterion as pure functions of plain values in internal units (lb and in, or kN
// and m).

struct Loess_Curve {
    double ultimate = 0.0;       // p_u (force/length)
    double initial_modulus = 0.0;  // Ei = p_u / y_ref (force/length^2)
    double reference_deflection = 0.0;  // y_ref (length)
};

// Cone tip resistance qc (stress) adjusted near the pile head: at depth x along the pile above 2 b it grows
// from half its value at the head, qc (x / (2 b) + 0.5).
double Loess_Adjusted_Cone_Resistance(double qc, double x, double b);
// The curve of width b, adjusted cone resistance and load cycles N (a count below 1 counts as 1).
Loess_Curve Make_Loess_Curve(double adjusted_qc, double b, double cycles, double reference_deflection);
// p = Ei y / (1 + (y / y_ref)(1 + 0.1 exp(-y / y_ref))) at deflection y >= 0.
double Loess_Resistance(const Loess_Curve& curve, double y);
// The secant p/y at deflection y; at zero deflection its limit, the initial modulus.
double Loess_Secant_Modulus(const Loess_Curve& curve, double y);
