#include "cases/prestressed-piles/independent_fibre_model.h"

#include <algorithm>
#include <cmath>

namespace fibre_model {

namespace {

constexpr double Crushing = 0.0038;

double Modulus(double fc) { return 57.0 * std::sqrt(1000.0 * fc); }
double Peak_Strain(double fc) { return 1.7 * fc / Modulus(fc); }

struct Forces {
    double axial = 0.0;
    double moment = 0.0;
};

// Axial force and moment about mid-depth with the neutral axis `c` below the top.
Forces Integrate(const Prestressed_Section& section, double curvature, double c, int strips) {
    const double half = section.depth / 2.0;
    auto strain_at = [&](double y) { return (c - (half - y)) * curvature; };
    const bool cracked = strain_at(-half) < Concrete_Cracking_Strain(section.fc);
    Forces f;
    const double dy = section.depth / strips;
    for (int i = 0; i < strips; ++i) {
        const double y = half - (i + 0.5) * dy;
        const double force = Concrete_Stress(section.fc, strain_at(y), cracked) * section.width * dy;
        f.axial += force;
        f.moment += force * y;
    }
    for (const Strand& strand : section.strands) {
        const double s = strain_at(strand.y);
        // The strand takes the place of the concrete it displaces.
        const double force =
            (Strand_Stress(s + section.strand_prestrain) - Concrete_Stress(section.fc, s, cracked)) * strand.area;
        f.axial += force;
        f.moment += force * strand.y;
    }
    return f;
}

}  // namespace

Prestressed_Section Example_Square_Pile() {
    Prestressed_Section s;
    s.depth = 14.0;
    s.width = 14.0;
    s.fc = 6.0;
    const double a = (14.0 - 0.5) / 2.0 - 2.0;
    for (const double y : {a, a, a, 0.0, 0.0, -a, -a, -a}) s.strands.push_back({y, 0.153});
    const double effective_prestress = (1.0 - 0.2) * 247.86;
    s.strand_prestrain = -effective_prestress / (8 * 0.153 * 28000.0);
    return s;
}

double Concrete_Cracking_Strain(double fc) {
    const double tensile_strength = 4.0 * std::sqrt(1000.0 * fc) / 1000.0;
    return -Peak_Strain(fc) * (1.0 - std::sqrt(1.0 - tensile_strength / fc));
}

double Concrete_Stress(double fc, double strain, bool cracked) {
    const double eps0 = Peak_Strain(fc);
    if (strain <= 0.0) {
        if (cracked) return 0.0;
        const double r = -strain / eps0;
        return -fc * (2.0 * r - r * r);
    }
    if (strain > Crushing) return 0.001;
    if (strain < eps0) {
        const double r = strain / eps0;
        return fc * (2.0 * r - r * r);
    }
    return fc - 0.15 * fc * (strain - eps0) / (Crushing - eps0);
}

double Strand_Stress(double strain) {
    const double magnitude = std::abs(strain);
    const double stress =
        magnitude <= 0.0086 ? 28500.0 * magnitude : std::min(270.0, 270.0 - 0.04 / (magnitude - 0.007));
    return strain < 0.0 ? -stress : stress;
}

Section_State Solve(const Prestressed_Section& section, double curvature, double thrust, int strips) {
    const double half = section.depth / 2.0;
    // From every fibre far in tension (mid-depth stretched by 0.02) to the top fibre at the crushing strain.
    double low = half - 0.02 / curvature;
    double high = Crushing / curvature;
    Section_State state;
    if (Integrate(section, curvature, high, strips).axial < thrust) return state;
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (Integrate(section, curvature, middle, strips).axial < thrust ? low : high) = middle;
    }
    state.neutral_axis = 0.5 * (low + high);
    state.moment = Integrate(section, curvature, state.neutral_axis, strips).moment;
    state.balanced = true;
    return state;
}

}  // namespace fibre_model
