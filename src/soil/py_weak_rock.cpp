// Weak rock p-y curves after the published weak-rock criterion of Reese (1997): the rock's compressive
// strength reduced by its quality designation, an initial modulus that stiffens with depth below the rock
// surface, and a power curve of exponent 1/4 up to the ultimate resistance.

#include "soil/py_weak_rock.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Alpha_R_Per_Percent = 0.006666666667;  // 1/150 as the criterion rounds it
constexpr double Ya_Exponent = 1.333;                   // the criterion's rounded 4/3: a small step at ya
constexpr double Power_Curve_Reach = 16.0;              // the power curve reaches pur at 16 yrm

}  // namespace

double Weak_Rock_Alpha_R(double rqd) { return 1.0 - rqd * Alpha_R_Per_Percent; }

// A pile without width has no depth of 3 b: the deep values hold (its curve is refused for yrm <= 0).
double Weak_Rock_Kir(double xr, double b) {
    if (b > 0.0 && xr <= 3.0 * b) return 100.0 + 400.0 * xr / (3.0 * b);
    return 500.0;
}

double Weak_Rock_Ultimate_Resistance(double alpha_r, double qu, double b, double xr) {
    if (b > 0.0 && xr <= 3.0 * b) return alpha_r * qu * b * (1.0 + 1.4 * xr / b);
    return 5.2 * alpha_r * qu * b;
}

bool Weak_Rock_Ya_Ratio_Not_Positive(double pur, double mir) {
    if (mir == 0.0) return pur < 0.0;
    return !(pur / mir > 0.0);
}

double Weak_Rock_Ya(double pur, double yrm, double mir) {
    // Without stiffness the line p = 0 never meets the power curve.
    if (mir == 0.0 && pur >= 0.0) return std::numeric_limits<double>::infinity();
    // A yrm of zero is refused before the curve is built; a ratio that is not positive has no power.
    if (yrm <= 0.0 || Weak_Rock_Ya_Ratio_Not_Positive(pur, mir)) return 0.0;
    return std::pow(pur / (2.0 * std::pow(yrm, 0.25) * mir), Ya_Exponent);
}

Weak_Rock_Curve Make_Weak_Rock_Curve(double pur, double mir, double yrm) {
    Weak_Rock_Curve curve;
    curve.pur = pur;
    curve.mir = mir;
    curve.yrm = yrm;
    curve.ya = Weak_Rock_Ya(pur, yrm, mir);
    return curve;
}

double Weak_Rock_Initial_Modulus(const Weak_Rock_Curve& curve) { return std::fmax(curve.mir, 0.0); }

double Weak_Rock_Resistance(const Weak_Rock_Curve& curve, double y) {
    if (y < curve.ya) return Weak_Rock_Initial_Modulus(curve) * y;
    // yrm > 0 for every curve that is built; a deflection of zero sits at the start of the power curve.
    const double ratio = curve.yrm > 0.0 ? std::fmax(y / curve.yrm, 0.0) : 0.0;
    return std::fmin(curve.pur, 0.5 * curve.pur * std::pow(ratio, 0.25));
}

double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& curve, double y, double pm, double ym) {
    if (y < curve.ya || y <= 0.0) return Weak_Rock_Initial_Modulus(curve);
    return pm * Weak_Rock_Resistance(curve, y) / y / ym;
}

Py_Point_Values Weak_Rock_Printed_Deflections(const Weak_Rock_Curve& curve) {
    constexpr double Steps[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double ya = std::isfinite(curve.ya) ? curve.ya : 0.0;
    const double reach = Power_Curve_Reach * curve.yrm;
    Py_Point_Values y{};
    y[1] = ya;
    for (std::size_t j = 0; j < std::size(Steps); ++j) y[j + 2] = ya + Steps[j] * (reach - ya);
    y[15] = reach;
    y[16] = 20.0 * curve.yrm;
    return y;
}
