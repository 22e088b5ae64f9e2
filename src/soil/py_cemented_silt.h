#pragma once
// The cemented c-phi soil curve as pure functions of plain values in internal units (lb and in, psi and pci,
// or kN and m, kPa and kN/m^3); angles in radians unless a name says degrees. The ultimate resistance joins a
// frictional part of the sand criteria and a cohesive part of the soft-clay kind; the curve is an initial line
// k x y followed by a parabola, a straight line and a plateau (type 1), two straight lines and a plateau
// (type 2) or the plateau alone (type 3).

#include <optional>

#include "soil/py_report.h"
#include "soil/py_sand.h"

// The default modulus of subgrade reaction: a part for the strength class of c (limits 1000, 2000 and 4000
// psf) and a part for the friction angle (30 and 36 degrees) and the unit weight gamma (above or not above
// 77.88 pcf), for static or cyclic loading, in lb/in^3 (us) or kN/m^3.
double Cemented_Silt_Default_K(double c, double phi_degrees, double gamma, bool cyclic, bool us);

// The wedge resistance at true depth z with the terms inside the bracket at the equivalent depth zeq, width b
// and unit weight gamma. Level ground (theta <= 1e-20): the flat active coefficient of `angles`. Sloping
// ground at theta with the active coefficient ka_slope: the wedge grows for movement towards the slope
// (`with_slope`) and shrinks against it; none when the slope leaves no wedge (1 - tan(beta) tan(theta) <= 1e-20).
std::optional<double> Cemented_Silt_Wedge_Resistance(const Sand_Angles& angles, double gamma, double z, double zeq,
                                                     double b, double theta, double ka_slope, bool with_slope);

// The cohesive resistance of strength c: min(F (3 c b + gamma z b + J c zeq), 9 c b), which is c b Np with
// Np = 3 + gamma z / c + J zeq / b, written without dividing by c; F is the sloping-ground factor (1 on level
// ground).
double Cemented_Silt_Cohesive_Resistance(double c, double gamma, double z, double zeq, double b, double J, double F);

// The deflection where the lines p = p1 y + q1 and p = p2 y + q2 meet; none for parallel lines.
std::optional<double> Chord_Slope(double p1, double q1, double p2, double q2);

struct Cemented_Silt_Curve {
    double kx = 0.0;            // initial slope k zeq (force/length^2)
    double pu = 0.0, pm = 0.0;  // A Pu,phi and 1.5 Pu,phi + Pu,c
    double ym = 0.0, yu = 0.0;  // b / 60 and 3 b / 80
    double m = 0.0, q = 0.0;    // the straight line p = m y + q through (ym, Pm) and (yu, Pu)
    double n = 0.0, S = 0.0;    // the parabola S y^(1/n) through (ym, Pm) with slope m there
    double yk = 0.0;            // where the parabola meets the initial line
    std::optional<double> ymu;  // where the initial line meets the straight line
    std::optional<double> yur;  // where the initial line reaches Pu
    double pmu = 0.0;           // kx Ymu
    int type = 0;               // 1, 2 or 3; 0 when no shape fits
};

// The curve of plateau pu, peak pm, width b and initial slope kx; a point above the ground surface
// (`below_ground` false) has no parabola.
Cemented_Silt_Curve Make_Cemented_Silt_Curve(double pu, double pm, double b, double kx, bool below_ground);
// p at deflection y >= 0 by the parts of the curve's type.
double Cemented_Silt_Resistance(const Cemented_Silt_Curve& curve, double y);
// The 17 printed deflections of the curve's type, from 0.
Py_Point_Values Cemented_Silt_Deflections(const Cemented_Silt_Curve& curve);
