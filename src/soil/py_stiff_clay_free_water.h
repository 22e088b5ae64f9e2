#pragma once
// The stiff clay curves below free water of Reese, Cox and Koop (1975), as pure functions of plain values in internal
// units (lb and in, or kN and m).

// The empirical coefficients at r = z / b: As for static loading (capped at 0.6, reached at r = 3.3) and Ac
// for cyclic loading (capped at 0.3, reached at r = 1.5).
double Stiff_Clay_Coef_Static(double r);
double Stiff_Clay_Coef_Cyclic(double r);

struct Stiff_Clay_Water_Ultimates {
    double pct = 0.0;  // wedge resistance (gamma b + 2.83 ca) z + 2 ca b, times the sloping-ground factor
    double pcd = 0.0;  // flow-around resistance 11 c b
    double pc = 0.0;   // the smaller (force/length)
};
// Of strength c at the depth, average strength ca above it, average effective unit weight gamma, width b,
// depth z and sloping-ground factor F.
Stiff_Clay_Water_Ultimates Stiff_Clay_Water_Ultimate(double c, double ca, double gamma, double b, double z, double F);

struct Stiff_Clay_Water_Curve {
    double pc = 0.0;
    double y50 = 0.0;            // eps50 b
    double as = 0.0;             // As at z / b
    double ac = 0.0;             // Ac at z / b
    double initial_slope = 0.0;  // kx = k times the true depth: the curve never rises above kx y
    bool cyclic = false;
};

// The resistance the curve ends at: static pc (0.5 sqrt(6 As) - 0.411 - 0.75 As), cyclic pc (0.936 Ac - 0.4182 As).
double Stiff_Clay_Water_Last_Resistance(const Stiff_Clay_Water_Curve& curve);
// p at deflection y >= 0 (force/length).
double Stiff_Clay_Water_Resistance(const Stiff_Clay_Water_Curve& curve, double y);
