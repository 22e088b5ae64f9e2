#pragma once
// The blast-liquefied sand curve of Rollins et al. (2005), p = Pd A (B y)^C limited at Pd 15 kN/m, as pure
// functions in the criterion's own units: widths and depths in m, deflections in mm, resistance in kN/m.
// The hybrid liquefied sand model uses the same curve as its dilative part.

constexpr double Liquefied_Sand_Limit = 15.0;                // kN/m, before the diameter factor
constexpr double Liquefied_Sand_Reference_Deflection = 150.0;  // mm

// Diameter factor Pd of a pile b_m wide (m): b_m / 0.3 up to 0.3 m, 3.81 ln(b_m) + 5.6 beyond.
double Liquefied_Sand_Diameter_Factor(double b_m);

// The depth (m) that enters the criterion: the depth x_m (m) below the ground surface in the first layer; in
// a deeper layer the initial vertical stress gamma x_m over 10 kN/m^3 (gamma in kN/m^3).
double Liquefied_Sand_Normalized_Depth(bool first_layer, double x_m, double gamma);

struct Liquefied_Sand_Curve {
    double Pd = 0.0;
    double A = 0.0, B = 0.0, C = 0.0;  // the coefficients at the normalized depth
    double p150 = 0.0;                 // A (150 B)^C, kN/m
    double pu = 0.0;                   // Pd min(p150, 15), kN/m
    double yu = 0.0;                   // mm: where the curve reaches pu (150 when p150 is below 15)
    bool limited = false;              // p150 reaches 15 kN/m
};

// The curve of diameter factor Pd at normalized depth z (m).
Liquefied_Sand_Curve Make_Liquefied_Sand_Curve(double Pd, double z);
// p (kN/m) at deflection y_mm >= 0 (mm): min(Pd A (B y)^C, pu).
double Liquefied_Sand_Resistance(const Liquefied_Sand_Curve& curve, double y_mm);
