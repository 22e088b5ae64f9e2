// Cemented c-phi soil (cemented silt) p-y curves: the ultimate resistance of a soil with cohesion and friction,
// its frictional part from the wedge and flow formulas of the sand criteria (with sloping ground) and its
// cohesive part of the soft-clay kind, on a curve of the shape of the Reese sand criteria.

#include "soil/py_cemented_silt.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Flat = 1.0e-20;

// The index 0..3 of the first of the three ascending limits that value lies below (3 at or above them all).
std::size_t Class_Of(double value, const std::array<double, 3>& limits) {
    std::size_t index = 0;
    while (index < limits.size() && value >= limits[index]) ++index;
    return index;
}

}  // namespace

double Cemented_Silt_Default_K(double c, double phi_degrees, double gamma, bool cyclic, bool us) {
    constexpr std::array<double, 3> Strength_Limits_US = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    constexpr std::array<double, 3> Strength_Limits_SI = {47.8803, 95.7606, 191.5212};
    constexpr std::array<double, 4> K_Cohesion_Cyclic_US = {100.0, 200.0, 400.0, 800.0};
    constexpr std::array<double, 4> K_Cohesion_Static_US = {250.0, 500.0, 1000.0, 2000.0};
    constexpr std::array<double, 4> K_Cohesion_Cyclic_SI = {27144.71, 54289.4, 108578.9, 217157.7};
    constexpr std::array<double, 4> K_Cohesion_Static_SI = {67861.8, 135723.6, 271447.2, 542894.4};
    constexpr std::array<double, 3> K_Friction_Heavy_US = {25.0, 90.0, 225.0};
    constexpr std::array<double, 3> K_Friction_Light_US = {20.0, 60.0, 125.0};
    constexpr std::array<double, 3> K_Friction_Heavy_SI = {6786.18, 24430.24, 61075.6};
    constexpr std::array<double, 3> K_Friction_Light_SI = {5428.94, 16286.83, 33930.9};
    constexpr double Heavy_Unit_Weight_US = 0.04507112268518519;  // 77.88 pcf
    constexpr double Heavy_Unit_Weight_SI = 12.225;

    const std::size_t strength_class = Class_Of(c, us ? Strength_Limits_US : Strength_Limits_SI);
    const std::array<double, 4>& k_c = us ? (cyclic ? K_Cohesion_Cyclic_US : K_Cohesion_Static_US)
                                          : (cyclic ? K_Cohesion_Cyclic_SI : K_Cohesion_Static_SI);
    const std::size_t friction_class = phi_degrees <= 30.0 ? 0 : phi_degrees <= 36.0 ? 1 : 2;
    const bool heavy = gamma > (us ? Heavy_Unit_Weight_US : Heavy_Unit_Weight_SI);
    const std::array<double, 3>& k_phi = us ? (heavy ? K_Friction_Heavy_US : K_Friction_Light_US)
                                            : (heavy ? K_Friction_Heavy_SI : K_Friction_Light_SI);
    return k_c[strength_class] + k_phi[friction_class];
}

std::optional<double> Cemented_Silt_Wedge_Resistance(const Sand_Angles& angles, double gamma, double z, double zeq,
                                                     double b, double theta, double ka_slope, bool with_slope) {
    if (theta <= Flat) return gamma * z * Sand_Wedge_Bracket(angles, zeq, b, angles.ka, 1.0, 1.0, 1.0);
    const double T = std::tan(angles.beta) * std::tan(theta);
    const double E = with_slope ? 1.0 + T : 1.0 - T;
    if (E <= Flat) return std::nullopt;
    const double D1 = T / E;
    const double D2 = 1.0 / E;
    const double g = (4.0 * D1 - 3.0) * D1 * D1 + 1.0;
    return gamma * z * Sand_Wedge_Bracket(angles, zeq, b, ka_slope, g, D2, D2 * D2);
}

double Cemented_Silt_Cohesive_Resistance(double c, double gamma, double z, double zeq, double b, double J, double F) {
    return std::fmin(F * (3.0 * c * b + gamma * z * b + J * c * zeq), 9.0 * c * b);
}

std::optional<double> Chord_Slope(double p1, double q1, double p2, double q2) {
    if (p1 == p2) return std::nullopt;
    return (q2 - q1) / (p1 - p2);
}

Cemented_Silt_Curve Make_Cemented_Silt_Curve(double pu, double pm, double b, double kx, bool below_ground) {
    Cemented_Silt_Curve c;
    c.kx = kx;
    c.pu = pu;
    c.pm = pm;
    c.ym = b / 60.0;
    c.yu = 3.0 * b / 80.0;
    if (below_ground) {
        // yu - ym = b / 48, positive for a pile of any width.
        c.m = (pu - pm) / (c.yu - c.ym);
        c.q = pm - c.m * c.ym;
        if (c.m != 0.0) {
            c.n = pm / (std::fabs(c.m) * c.ym);
        } else if (pm != 0.0) {
            // A level line from (ym, Pm): the parabola that meets it level is the line itself.
            c.n = std::numeric_limits<double>::infinity();
        }
        if (c.n != 0.0) c.S = pm / std::pow(c.ym, 1.0 / c.n);
        // Without an initial slope (at the ground surface) or a parabola the parabola starts at the origin.
        if (kx != 0.0 && c.S != 0.0) c.yk = std::isinf(c.n) ? c.S / kx : std::pow(c.S / kx, c.n / (c.n - 1.0));
    } else {
        c.q = pm;
        c.yk = 2.0 * b;
    }
    c.ymu = Chord_Slope(kx, 0.0, c.m, c.q);
    c.yur = Chord_Slope(kx, 0.0, 0.0, pu);
    const bool plateau_first = c.yur && *c.yur >= c.yu;
    if (c.ymu && c.ym <= *c.ymu && *c.ymu < c.yu) {
        c.pmu = kx * *c.ymu;
        c.type = plateau_first ? 3 : 2;
    } else if (plateau_first) {
        c.type = 3;
    } else if (0.0 <= c.yk && c.yk < c.ym) {
        c.type = 1;
    }
    return c;
}

double Cemented_Silt_Resistance(const Cemented_Silt_Curve& c, double y) {
    switch (c.type) {
    case 1:
        if (y < c.yk) return c.kx * y;
        if (y <= c.ym) {
            if (c.n == 0.0) return 0.0;
            return std::isinf(c.n) ? c.S : c.S * std::pow(y, 1.0 / c.n);
        }
        if (y <= c.yu) return c.pm + c.m * (y - c.ym);
        return c.pu;
    case 2:
        if (y < *c.ymu) return c.kx * y;
        if (y < c.yu) return c.pmu + c.m * (y - *c.ymu);
        return c.pu;
    case 3:
        if (y < *c.yur) return c.kx * y;
        return c.pu;
    default:
        return 0.0;
    }
}

Py_Point_Values Cemented_Silt_Deflections(const Cemented_Silt_Curve& c) {
    Py_Point_Values y{};
    switch (c.type) {
    case 1:
        y[1] = c.yk;
        for (std::size_t j = 3; j <= 14; ++j) y[j - 1] = c.yk + static_cast<double>(j - 2) * (c.ym - c.yk) / 13.0;
        y[14] = c.ym;
        y[15] = c.yu;
        y[16] = 1.05 * c.yu;
        break;
    case 2:
        for (std::size_t j = 1; j <= 14; ++j) y[j - 1] = static_cast<double>(j - 1) * *c.ymu / 14.0;
        y[14] = *c.ymu;
        y[15] = c.yu;
        y[16] = 1.05 * c.yu;
        break;
    case 3:
        for (std::size_t j = 1; j <= 16; ++j) y[j - 1] = static_cast<double>(j - 1) * *c.yur / 15.0;
        y[16] = 1.05 * *c.yur;
        break;
    default:
        break;
    }
    return y;
}
