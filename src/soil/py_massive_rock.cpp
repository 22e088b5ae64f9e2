// Massive rock p-y curves after the published criterion for massive rock of Liang et al. (2009):
// the generalised Hoek-Brown strength of the rock mass, a wedge resistance near the rock surface and a flow
// resistance below it, and a hyperbolic curve.

#include "soil/py_massive_rock.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Quarter_Pi = Pi / 4.0;
constexpr double Half_Pi = Pi / 2.0;
constexpr double Small_Deflection = 1.0e-14;  // below it the secant is the initial slope

}  // namespace

Hoek_Brown_Parameters Make_Hoek_Brown_Parameters(double mi, double gsi) {
    Hoek_Brown_Parameters hb;
    hb.mb = mi * std::exp((gsi - 100.0) / 28.0);
    hb.s = std::exp((gsi - 100.0) / 9.0);
    hb.a = std::fmax(0.5, 0.65 - gsi / 200.0);
    return hb;
}

Hoek_Brown_Strength Hoek_Brown_Strength_At(const Hoek_Brown_Parameters& hb, double qu, double sigma3) {
    Hoek_Brown_Strength st;
    if (!(qu > 0.0)) {
        st.sigma1 = sigma3;
        st.sigma_n = sigma3;
        return st;
    }
    st.s13 = qu * std::pow(hb.mb * sigma3 / qu + hb.s, hb.a);
    st.sigma1 = sigma3 + st.s13;
    // s13 > 0 for a rock with strength (s > 0), so the plane's stresses are defined.
    st.sigma_n = sigma3 + st.s13 * st.s13 / (0.5 * hb.mb * qu + 2.0 * st.s13);
    st.tau = (st.sigma_n - sigma3) * std::sqrt(1.0 + hb.mb * qu / (2.0 * st.s13));
    // Rounding takes the sine just past 1 when mb qu is much smaller than s13.
    const double sine = std::fmax(-1.0, std::fmin(1.0, 2.0 * st.tau / st.s13));
    st.phi = Half_Pi - std::asin(sine);
    st.c = st.tau - st.sigma_n * std::tan(st.phi);
    return st;
}

Massive_Rock_Shallow Massive_Rock_Shallow_Resistance(const Hoek_Brown_Strength& strength, double gamma, double h,
                                                     double sigma_top, double b) {
    const double phi = strength.phi;
    const double c = strength.c;
    Massive_Rock_Shallow w;
    w.theta = phi / 2.0;
    w.beta = Quarter_Pi + phi / 2.0;
    w.k0 = 1.0 - std::sin(phi);
    w.ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    const double tan_beta = std::tan(w.beta);
    const double tan_theta = std::tan(w.theta);
    const double cos_theta = std::cos(w.theta);
    const double tan_phi = std::tan(phi);
    const double side = h * tan_beta * tan_theta;

    w.c1 = (h * tan_beta / cos_theta) * ((0.5 * gamma * h + sigma_top) * w.k0 * tan_phi + c);
    const double t = (b + 2.0 * side) * c;
    w.c2 = (((sigma_top + gamma * h) * b + (2.0 * sigma_top + gamma * h) * side) * tan_beta +
            2.0 * w.c1 * cos_theta * std::cos(w.beta) + t) /
           (std::sin(w.beta) - tan_phi * std::cos(w.beta));
    w.c3 = t / std::cos(w.beta) + tan_phi * w.c2;
    w.c4 = h * tan_beta * w.k0 * (0.5 * gamma * h + sigma_top) / cos_theta;
    // Weightless rock (or no active pressure) has no tension zone to subtract: no C5 term.
    const double active_weight = gamma * std::sqrt(w.ka);
    if (gamma > 0.0 && active_weight > 0.0) {
        w.z0 = 2.0 * c / active_weight - sigma_top / gamma;
        w.c5 = std::fmax(0.0, (h - w.z0) * w.k0 * b * gamma);
    }
    w.p_us = (2.0 * w.c1 * cos_theta + w.c3) * std::sin(w.beta) + w.c2 * std::cos(w.beta) -
             2.0 * w.c4 * std::sin(w.theta) - w.c5;
    return w;
}

double Massive_Rock_Tau_Max(double qu, bool us_units) {
    // A rock without strength grips the pile face with no shear.
    if (!(qu > 0.0)) return 0.0;
    return (us_units ? 5.4194 : 14.23025) * std::sqrt(qu);
}

Massive_Rock_Deep Massive_Rock_Deep_Resistance(const Hoek_Brown_Strength& strength, double sigma3, double qu,
                                               double b, bool us_units) {
    Massive_Rock_Deep d;
    d.beta = Quarter_Pi + strength.phi / 2.0;
    d.ka = std::pow(std::tan(Quarter_Pi - strength.phi / 2.0), 2);
    d.p_active = std::fmax(0.0, sigma3 * d.ka - 2.0 * strength.c * std::sqrt(d.ka));
    d.tau_max = Massive_Rock_Tau_Max(qu, us_units);
    d.p_ud = b * (Quarter_Pi * strength.sigma1 - d.p_active + 2.0 * d.tau_max / 3.0);
    return d;
}

double Massive_Rock_Mass_Modulus(double ei, double gsi) { return ei / 100.0 * std::exp(gsi / 21.7); }

double Massive_Rock_Initial_Modulus(double b, double erm, double nu, double eip, bool us_units) {
    // A pile without width, or rock without stiffness, offers no initial slope; a pile without bending
    // stiffness is the limit EIp -> 0 of the law.
    if (!(b > 0.0) || !(erm > 0.0)) return 0.0;
    const double reference_width = us_units ? 12.0 : 0.3048;
    const double relative_stiffness = std::fmax(0.0, eip) / (erm * std::pow(b, 4));
    return (b / reference_width) * erm * std::exp(-2.0 * nu) * std::pow(relative_stiffness, 0.284);
}

double Massive_Rock_Resistance(double ki, double pu, double y) {
    // Without stiffness or strength the hyperbola is flat at zero.
    if (!(y > 0.0) || !(ki > 0.0) || !(pu > 0.0)) return 0.0;
    return y / (1.0 / ki + y / pu);
}

double Massive_Rock_Secant_Modulus(double ki, double pu, double y, double pm, double ym) {
    if (y < Small_Deflection) return ki / ym;
    return pm / ym * Massive_Rock_Resistance(ki, pu, y) / y;
}

Py_Point_Values Massive_Rock_Printed_Deflections(double ki, double pu) {
    // y0 r / (1 - r) for r = 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96,
    // as the divisors (1 - r) / r.
    constexpr double Divisors[] = {9.0,
                                   4.0,
                                   2.3333333333333335,
                                   1.5,
                                   1.0,
                                   0.6666666666666667,
                                   0.4285714285714286,
                                   0.25,
                                   0.17647058823529416,
                                   0.11111111111111116,
                                   0.09289617486338786,
                                   0.07526881720430101,
                                   0.06382978723404253,
                                   0.05263157894736836,
                                   0.04166666666666674};
    // Without stiffness the curve has no reference deflection: every point stays at zero.
    const double y0 = ki > 0.0 ? pu / ki : 0.0;
    Py_Point_Values y{};
    for (std::size_t j = 0; j < std::size(Divisors); ++j) y[j + 1] = y0 / Divisors[j];
    y[16] = 1.2 * y0 / Divisors[14];
    return y;
}
