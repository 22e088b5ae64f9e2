#pragma once
// The hybrid liquefied sand curve of Franke and Rollins (2013) as pure functions: the lower envelope of the dilative
// curve of liquefied sand and a residual-strength curve of the soft-clay form p = 0.5 pu (y / y50)^(1/3). Deflections
// in m, resistance in kN/m, widths and depths in m, unless a comment says otherwise.

#include "soil/py_liquefied_sand.h"
#include "soil/py_report.h"

// Diameter factor Pd of a pile b_m wide (m): 3.81 ln(b_m) + 5.6 from 0.3 m on, and below 0.3 m the straight
// line from the origin that meets it there.
double Hybrid_Diameter_Factor(double b_m);

// Residual shear strength (psf) from the SPT blowcount (N1)60-cs: 0 below 5, a cubic from 5 to 16, and the
// value of 16, 742.485337 psf, above.
double Blowcount_Residual_Strength_Psf(double n160);
// epsilon-50 from the blowcount: 0.1537 exp(-0.229 N), kept within 0.0005 .. 0.05.
double Eps50_From_Blowcount(double n160);

// Ultimate resistance of the residual curve of strength sr at depth x below the ground surface, with average
// effective unit weight gamma and width b, in any consistent units (psi, in, pci -> lb/in, or kPa, m, kN/m^3
// -> kN/m): min((3 + gamma x / sr + 0.5 x / b) sr b, 9 sr b); 0 without strength.
double Residual_Ultimate_Resistance(double sr, double gamma, double x, double b);

struct Hybrid_Curve {
    Liquefied_Sand_Curve dilative;  // its deflections in mm
    double pu_dil = 0.0;            // kN/m
    double yu_dil = 0.0;            // m
    double pu_res = 0.0;            // kN/m
    double y50 = 0.0;               // m: 2.5 b eps50
    double yu_res = 0.0;            // m: 8 y50, where the residual curve reaches pu_res
    double y_int = 0.0;             // m: where the rising branches of the two curves meet
    double p_int = 0.0;             // kN/m
};

// The curve of the dilative curve, the residual resistance pu_res (kN/m), width b_m (m) and eps50.
Hybrid_Curve Make_Hybrid_Curve(const Liquefied_Sand_Curve& dilative, double pu_res, double b_m, double eps50);
double Dilative_Resistance(const Hybrid_Curve& curve, double y);
double Residual_Resistance(const Hybrid_Curve& curve, double y);
// p (kN/m) at deflection y >= 0 (m): the lower of the two curves.
double Hybrid_Resistance(const Hybrid_Curve& curve, double y);

// How the two curves meet, which decides the printed deflections, the intersection lines and the note.
enum class Hybrid_Arrangement {
    Dilative_Below = 1,       // the dilative curve lies below the residual curve throughout
    Residual_Above = 2,       // dilative first, residual above the intersection
    Meets_Plateau = 3,        // the dilative curve meets the residual plateau
    Cross_Twice = 4,          // dilative, residual parabola, dilative limit
    Dilative_Below_Quiet = 5  // as the first, without a note; also every other combination
};

struct Hybrid_Layout {
    Hybrid_Arrangement arrangement = Hybrid_Arrangement::Dilative_Below_Quiet;
    int intersections = 0;          // 0, 1 or 2 points reported
    double y1 = 0.0, p1 = 0.0;      // the one point, or the first of two (m, kN/m)
    double y2 = 0.0, p2 = 0.0;      // the second of two
    Py_Point_Values deflections{};  // the printed deflections (m)
};
Hybrid_Layout Arrange_Hybrid_Curve(const Hybrid_Curve& curve);
