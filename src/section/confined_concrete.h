#pragma once
// The confined core concrete of sections with spirals or hoops, after the confined-concrete model of Mander,
// Priestley and Park (1988), as pure functions. Stresses in any one unit (ksi or kPa), lengths in any one unit.

// Effectiveness of the transverse steel and its volumetric ratio.
struct Transverse_Confinement {
    double ke = 0.0;     // confinement effectiveness coefficient
    double rho_s = 0.0;  // volume of transverse steel over volume of confined core
};

// Transverse steel of nt bars (area Asp, diameter dt) per spacing s (centre to centre) around a round core of
// diameter ds to the hoop centre line, with longitudinal bars of total area As: rho_s = 4 nt Asp / (ds s),
// ke = (1 - s' / (2 ds))^k / (1 - rho_cc) with the clear spacing s' = s - nt dt, rho_cc = As / (pi ds^2 / 4),
// k = 1 for a spiral and 2 for circular hoops. Transverse steel that cannot confine (no spacing, no core, a core
// full of bars, a clear spacing of twice the core or more) gives no confinement.
Transverse_Confinement Circular_Confinement(double ds, double s, int nt, double Asp, double dt, double As,
                                           bool spiral);

// Rectangular hoops with nx and ny legs across the core of bc by dc (to the hoop centre lines):
// rho_s = nt Asp (nx / (bc s) + ny / (dc s)), ke = (1 - 2 (nx + ny) / (6 nx ny)) (1 - s' / (2 bc))
// (1 - s' / (2 dc)) / (1 - rho_cc), rho_cc = As / (bc dc). Data that cannot confine give no confinement.
Transverse_Confinement Rectangular_Confinement(double bc, double dc, double s, int nt, double Asp, double dt, int nx,
                                              int ny, double As);

// Lateral confining stress f'l = 0.5 fyh rho_s ke.
double Lateral_Confining_Stress(double fyh, const Transverse_Confinement& confinement);
// f'cc = f'c (2.254 sqrt(1 + 7.94 f'l / f'c) - 2 f'l / f'c - 1.254); 0 without a concrete strength.
double Mander_Confined_Strength(double fc, double fl);
// eps_cc = 0.002 (1 + 5 (f'cc / f'c - 1)).
double Mander_Peak_Strain(double fc, double fcc);
// eps_cu = 0.004 + 1.4 rho_s fyh eps_su / f'cc.
double Mander_Ultimate_Strain(double rho_s, double fyh, double eps_su, double fcc);
// r = Ec / (Ec - f'cc / eps_cc). When the secant modulus at the peak reaches Ec the curve becomes linear to the
// peak and falls away at once beyond: r is then held at Linear_Brittle_Mander_R.
constexpr double Linear_Brittle_Mander_R = 1000.0;
double Mander_Shape_Exponent(double modulus, double fcc, double eps_cc);

// The sum of the bar areas of Active_Section (sq. in. or sq. m); 0 without bars.
double Sum_Active_Bar_Areas();

// The confined concrete of the current section (types 0 and 1 with transverse steel): Total_Bar_Area, the
// section's strain hardening, Confined_Concrete_Parameters, and the report lines rho_s, ke, f'cc, f'l,
// Epsilon cc, Epsilon cu and r. Spirals or hoops around a round core for a drilled shaft and for a rectangular
// pile with a circular bar layout, rectangular hoops otherwise. A confinement beyond the model (a confined
// strength not above f'c, or a parameter that is not a finite number) is Input Data Error 44 instead of the
// lines, and the result false.
bool Compute_Confined_Concrete();

// The confinement lines of the dimension block of a confined rectangular pile or drilled shaft: the kind of
// transverse steel, its count per spacing, spacing, yield stress (as input: psi or kPa) and area, then the
// confined-concrete lines of Compute_Confined_Concrete (false when that refuses the confinement). For section
// Current_Section_Number.
bool Write_Confinement_Lines();
