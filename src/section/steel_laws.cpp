#include "section/steel_laws.h"

#include <algorithm>
#include <cmath>

#include "section/concrete_laws.h"

namespace {

constexpr double Bar_Modulus_Ksi = 29000.0;     // high-strength bars
constexpr double Strand_Modulus_Ksi = 28500.0;  // seven-wire strands

// A strand law: linear up to the limit strain, then fpu - a / (|L| - b), capped at fpu; odd in L. The limit
// strain belongs to the linear part, and so does its negative unless `negative_limit_beyond` (the published
// equations jump slightly there).
double Pci_Strand_Stress(double L, double fpu, double a, double b, double limit, bool negative_limit_beyond) {
    const double magnitude = std::abs(L);
    const bool beyond = magnitude > limit || (negative_limit_beyond && L == -limit);
    if (!beyond) return Strand_Modulus_Ksi * L;
    const double stress = std::min(fpu, fpu - a / (magnitude - b));
    return L < 0.0 ? -stress : stress;
}

// A high-strength bar: 29000 L up to the yield strain fpu / 29000 (included), fpu beyond.
double Bar_Stress(double L, double fpu) {
    return std::max(-fpu, std::min(fpu, Bar_Modulus_Ksi * L));
}

}  // namespace

int Strand_Law_Code(int strand_type) {
    return strand_type >= 0 && strand_type <= 6 ? Reinforcement_Law_PCI_250 + strand_type : 0;
}

bool Is_Strand_Law(int law) { return law >= Reinforcement_Law_PCI_250 && law <= Reinforcement_Law_CFCC; }

double Strain_Hardening_Stress(double s, double modulus, double yield, double eps_sh, double eps_su, double ratio) {
    if (modulus <= 0.0) return 0.0;  // a bar without stiffness carries nothing
    const double a = std::abs(s);
    const double sign = s < 0.0 ? -1.0 : 1.0;
    if (a <= yield / modulus) return modulus * s;
    if (a <= eps_sh) return sign * yield;
    if (a <= eps_su) {  // so eps_su > eps_sh: the hardening range has a length
        const double r = eps_su - eps_sh;
        const double q = 30.0 * r + 1.0;
        const double m = (ratio * q * q - 60.0 * r - 1.0) / (15.0 * r * r);
        const double d = a - eps_sh;
        return sign * yield * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * q * q));
    }
    return sign * ratio * yield;
}

double Strand_Stress_Ksi(int law, double L, double deformed_bar_strength) {
    switch (law) {
        case Reinforcement_Law_PCI_250: return Pci_Strand_Stress(L, 250.0, 0.04, 0.0064, 0.0076, true);
        case Reinforcement_Law_PCI_270: return Pci_Strand_Stress(L, 270.0, 0.04, 0.007, 0.0086, false);
        case Reinforcement_Law_PCI_300: return Pci_Strand_Stress(L, 300.0, 0.0835, 0.0071, 0.0088846, true);
        case Reinforcement_Law_Smooth_Bar_145: return Bar_Stress(L, 145.0);
        case Reinforcement_Law_Smooth_Bar_160: return Bar_Stress(L, 160.0);
        case Reinforcement_Law_Deformed_Bar: return Bar_Stress(L, deformed_bar_strength);
        default: return 0.0;
    }
}

Cfcc_Properties Cfcc_Properties_For(int size_code, bool si_units) {
    struct Row {
        double modulus_kpa, ultimate_kpa, modulus_ksi, ultimate_ksi;
    };
    static constexpr Row Catalogue[] = {
        {167000000.0, 2500000.0, 24221.42, 362.596},
        {155000000.0, 2443730.0, 22480.96, 354.435},
        {155000000.0, 2439446.0, 22480.96, 2439446.0 / Kpa_Per_Ksi},
        {155000000.0, 2421053.0, 22480.96, 351.146},
        {155000000.0, 2335640.0, 22480.96, 338.758},
        {155000000.0, 2316347.0, 22480.96, 335.959},
        {137000000.0, 1532493.0, 19870.26, 222.27},
        {137000000.0, 1532655.0, 19870.26, 222.294},
        {137000000.0, 1481297.0, 19870.26, 214.845},
        {127000000.0, 1422530.0, 18419.88, 206.322},
        {145000000.0, 1502441.0, 21030.57, 217.912},
    };
    if (size_code < 0 || size_code > 10) return {};
    const Row& row = Catalogue[size_code];
    return si_units ? Cfcc_Properties{row.modulus_kpa, row.ultimate_kpa}
                    : Cfcc_Properties{row.modulus_ksi, row.ultimate_ksi};
}

double Cfcc_Stress(double L, const Cfcc_Properties& cable) {
    if (cable.modulus <= 0.0) return 0.0;  // no cable of that size
    const double rupture = cable.ultimate / cable.modulus;
    return std::abs(L) <= rupture ? cable.modulus * L : 0.0;
}

double Bar_Law_Stress(const Bar_Law& bars, double s) {
    if (bars.law == Reinforcement_Law_Rebar) return Elastic_Plastic_Stress(s, bars.modulus, bars.yield);
    const double L = s + bars.strand_prestrain;
    if (bars.law == Reinforcement_Law_CFCC)
        return Cfcc_Stress(L, Cfcc_Properties_For(bars.first_size_code, bars.si_units));
    if (!Is_Strand_Law(bars.law)) return 0.0;
    const double ksi = Strand_Stress_Ksi(bars.law, L, bars.si_units ? bars.yield / Kpa_Per_Ksi : bars.yield);
    return bars.si_units ? ksi * Kpa_Per_Ksi : ksi;
}
