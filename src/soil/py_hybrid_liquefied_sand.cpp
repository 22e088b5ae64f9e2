// Hybrid liquefied sand p-y curves: the lower envelope of the dilative curve of Rollins et al. (2005) for
// blast-liquefied sand and a residual-strength curve of the soft-clay form, whose residual strength comes from
// the input or from the SPT blowcount.

#include "soil/py_hybrid_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Diameter_Factor_At_0_3_m = 1.0128636155181834;  // 3.81 ln(0.3) + 5.6
constexpr double Residual_Strength_Above_16 = 742.485337;        // psf
constexpr double Third = 1.0 / 3.0;

}  // namespace

double Hybrid_Diameter_Factor(double b_m) {
    if (b_m < 0.3) return b_m / 0.3 * Diameter_Factor_At_0_3_m;
    return 3.81 * std::log(b_m) + 5.6;
}

double Residual_Strength_From_Blowcount(double n160) {
    if (n160 < 5.0) return 0.0;
    if (n160 > 16.0) return Residual_Strength_Above_16;
    return ((0.083467 * n160 + 2.000777) * n160 - 12.642774) * n160 + 90.689977;
}

double Eps50_From_Blowcount(double n160) { return std::clamp(0.1537 * std::exp(-0.229 * n160), 0.0005, 0.05); }

double Residual_Ultimate_Resistance(double sr, double gamma, double x, double b) {
    if (!(sr > 0.0)) return 0.0;
    // (3 + gamma x / sr + 0.5 x / b) sr b, written without dividing by the strength.
    return std::fmin(3.0 * sr * b + gamma * x * b + 0.5 * x * sr, 9.0 * sr * b);
}

Hybrid_Curve Make_Hybrid_Curve(const Liquefied_Sand_Curve& dilative, double pu_res, double b_m, double eps50) {
    Hybrid_Curve curve;
    curve.dilative = dilative;
    curve.pu_dil = dilative.pu;
    curve.yu_dil = dilative.yu / 1000.0;
    curve.pu_res = pu_res;
    curve.y50 = 2.5 * b_m * eps50;
    curve.yu_res = 8.0 * curve.y50;
    // Pd A (1000 B y)^C = 0.5 pu_res (y / y50)^(1/3) solved for y. With C = 1/3 the two rising branches are
    // proportional and never cross.
    const double PdA = dilative.Pd * dilative.A;
    const double exponent = dilative.C - Third;
    const double ratio =
        pu_res / (2.0 * PdA * std::pow(1000.0 * dilative.B, dilative.C)) * std::pow(1.0 / curve.y50, Third);
    curve.y_int = exponent != 0.0 ? std::pow(ratio, 1.0 / exponent) : std::numeric_limits<double>::infinity();
    curve.p_int = PdA * std::pow(1000.0 * dilative.B * curve.y_int, dilative.C);
    return curve;
}

double Dilative_Resistance(const Hybrid_Curve& curve, double y) {
    return Liquefied_Sand_Resistance(curve.dilative, 1000.0 * y);
}

double Residual_Resistance(const Hybrid_Curve& curve, double y) {
    if (y > curve.yu_res) return curve.pu_res;
    return 0.5 * curve.pu_res * std::cbrt(y / curve.y50);
}

double Hybrid_Resistance(const Hybrid_Curve& curve, double y) {
    return std::fmin(Dilative_Resistance(curve, y), Residual_Resistance(curve, y));
}

namespace {

Hybrid_Arrangement Arrangement_Of(const Hybrid_Curve& curve) {
    const bool E = curve.yu_res > curve.yu_dil;
    const bool P = curve.pu_dil > curve.pu_res;
    const bool I = curve.y_int > curve.yu_dil;
    if (E && !P && I) return Hybrid_Arrangement::Dilative_Below;
    if (E && P && !I) return Hybrid_Arrangement::Residual_Above;
    if (!E && P && I) return Hybrid_Arrangement::Meets_Plateau;
    if (E && !P && !I) return Hybrid_Arrangement::Cross_Twice;
    // (no, no, yes) and the combinations the shapes of the curves leave unsettled.
    return Hybrid_Arrangement::Dilative_Below_Quiet;
}

// T(1..16) evenly from 0 to `last`, T(17) = 1.5 last.
void Even_Deflections(Py_Point_Values& T, double last) {
    for (std::size_t i = 0; i < 16; ++i) T[i] = static_cast<double>(i) * last / 15.0;
    T[16] = 1.5 * last;
}

// The number of printed points up to the intersection, from the share of the residual plateau reached there:
// at least 2 so that the curve starts at 0 and shows the intersection, at most 15 so that points remain above.
int Points_To_Intersection(const Hybrid_Curve& curve) {
    // Without residual strength both curves meet at the origin.
    const double share = curve.pu_res > 0.0 ? curve.p_int / curve.pu_res : 0.0;
    double nf = std::trunc(17.0 * share) - 1.0;
    if (!(nf >= 2.0)) nf = 2.0;
    if (nf > 15.0) nf = 15.0;
    return static_cast<int>(nf);
}

}  // namespace

Hybrid_Layout Arrange_Hybrid_Curve(const Hybrid_Curve& curve) {
    Hybrid_Layout layout;
    layout.arrangement = Arrangement_Of(curve);
    Py_Point_Values& T = layout.deflections;
    switch (layout.arrangement) {
    case Hybrid_Arrangement::Dilative_Below:
    case Hybrid_Arrangement::Dilative_Below_Quiet:
        Even_Deflections(T, curve.yu_dil);
        break;
    case Hybrid_Arrangement::Residual_Above: {
        layout.intersections = 1;
        layout.y1 = curve.y_int;
        layout.p1 = curve.p_int;
        const int nf = Points_To_Intersection(curve);
        T[0] = 0.0;
        for (int j = 1; j <= nf - 1; ++j) T[static_cast<std::size_t>(j)] = j * curve.y_int / (nf - 1);
        for (int k = 1; k <= 15 - nf; ++k)
            T[static_cast<std::size_t>(nf + k - 1)] = curve.y_int + k * (curve.yu_res - curve.y_int) / (16 - nf);
        T[15] = std::fmax(curve.yu_dil, curve.yu_res);
        T[16] = 1.5 * T[15];
        break;
    }
    case Hybrid_Arrangement::Meets_Plateau: {
        // Where the dilative curve reaches the residual plateau: Pd A (B y)^C = pu_res, y in mm.
        const Liquefied_Sand_Curve& d = curve.dilative;
        layout.intersections = 1;
        layout.y1 = std::pow(curve.pu_res / (d.Pd * d.A * std::pow(d.B, d.C)), 1.0 / d.C) / 1000.0;
        layout.p1 = curve.pu_res;
        Even_Deflections(T, layout.y1);
        break;
    }
    case Hybrid_Arrangement::Cross_Twice: {
        // Where the residual parabola reaches the dilative limit; pu_res >= pu_dil > 0 here.
        layout.intersections = 2;
        layout.y1 = curve.y_int;
        layout.p1 = curve.p_int;
        layout.y2 = curve.y50 * std::pow(2.0 * curve.pu_dil / curve.pu_res, 3);
        layout.p2 = curve.pu_dil;
        T[0] = 0.0;
        for (int j = 1; j <= 7; ++j) T[static_cast<std::size_t>(j)] = j * curve.y_int / 8.0;
        T[8] = curve.y_int;
        for (int k = 1; k <= 6; ++k) T[static_cast<std::size_t>(8 + k)] = curve.y_int + k * (layout.y2 - curve.y_int) / 7.0;
        T[15] = layout.y2;
        T[16] = 1.5 * layout.y2;
        break;
    }
    }
    return layout;
}
