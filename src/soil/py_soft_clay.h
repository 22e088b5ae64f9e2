#pragma once
// The soft clay curve p/pu = 0.5 (y/y50)^(1/3) of the Matlock criteria (1970), as pure functions of plain values in
// internal units (lb and in, or kN and m).

// Shallow (wedge) resistance on flat ground, c b (3 + gamma z / c + J z / b) written without dividing by c:
// 3 c b + gamma b z + J c z (force/length).
double Soft_Clay_Shallow_Resistance(double c, double gamma, double z, double b, double J);
// Static ultimate resistance per length (force/length) of strength c, average effective unit weight gamma
// (force/length^3), depth z, width b and J, with the sloping-ground factor F on the shallow resistance:
// min(F shallow, 9 c b), zero at zero strength.
double Soft_Clay_Ultimate_Resistance(double c, double gamma, double z, double b, double J, double F);
// Depth below which the flow-around resistance governs the cyclic curve: max(2.5 b, 6 c b / (gamma b + J c)).
double Soft_Clay_Transition_Depth(double c, double gamma, double b, double J);

struct Soft_Clay_Curve {
    double pu = 0.0;              // static ultimate resistance (force/length)
    double y50 = 0.0;             // deflection at half the ultimate resistance, 2.5 eps50 b (length)
    double z = 0.0;               // depth of the resistance law
    double transition_depth = 0.0;
    double elim = 0.0;            // modulus below 1e-5 y50 (force/length^2)
    bool cyclic = false;
};

// The curve at depth z; `elim_factor` scales the small-deflection modulus (0.1751268 in SI runs).
Soft_Clay_Curve Make_Soft_Clay_Curve(double pu, double eps50, double b, double z, double transition_depth,
                                     bool cyclic, double elim_factor);
// Cyclic resistance beyond 3 y50: 0.5 3^(1/3) pu.
double Soft_Clay_Cyclic_Resistance(const Soft_Clay_Curve& curve);
// p at deflection y >= 0 (force/length).
double Soft_Clay_Resistance(const Soft_Clay_Curve& curve, double y);
