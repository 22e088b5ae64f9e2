#pragma once
// The stiff clay curves above the water table of Welch and Reese (1972), p/pu = 0.5 (y/y50)^(1/4), as pure functions of
// plain values in internal units (lb and in, or kN and m).

struct Stiff_Clay_Dry_Ultimates {
    double pct = 0.0;  // wedge resistance 3 c b + gamma b z + 0.5 c z, times the sloping-ground factor
    double pcd = 0.0;  // flow-around resistance 9 c b
    double pu = 0.0;   // the smaller (force/length)
};
Stiff_Clay_Dry_Ultimates Stiff_Clay_Dry_Ultimate(double c, double gamma, double b, double z, double F);

struct Stiff_Clay_Dry_Curve {
    double pu = 0.0;
    double y50 = 0.0;           // 2.5 eps50 b
    double cycles = 1.0;        // N, at least 1
    bool cyclic = false;
    bool limited_by_k = false;  // the initial straight line kx y limits the curve ("StfClyAK")
    double initial_slope = 0.0; // kx = k times the true depth
};

// The deflection factor 16 + 9.6 log10 N of the Welch-Reese cyclic curve: the curve reaches pu at this many y50.
double Stiff_Clay_Dry_Reach(double cycles);
// p at deflection y >= 0 (force/length).
double Stiff_Clay_Dry_Resistance(const Stiff_Clay_Dry_Curve& curve, double y);
