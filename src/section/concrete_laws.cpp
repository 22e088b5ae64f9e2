#include "section/concrete_laws.h"

#include <algorithm>
#include <cmath>

namespace {

// f'c (2r - r^2), r = s / eps0: the parabola through 0 and its peak f'c at eps0.
double Parabola(double s, double fc, double peak_strain) {
    const double r = s / peak_strain;
    return fc * (2.0 * r - r * r);
}

}  // namespace

double Concrete_Modulus_Ksi(double fc_ksi) { return 57.0 * std::sqrt(1000.0 * fc_ksi); }

double Concrete_Tension_Limit_Ksi(double fc_ksi, double psi_coefficient) {
    return -psi_coefficient / 1000.0 * std::sqrt(1000.0 * fc_ksi);
}

double Concrete_Peak_Strain(double fc, double modulus) {
    if (modulus <= 0.0) return 0.0;  // no concrete: no parabola
    return 1.7 * fc / modulus;
}

double Concrete_Cracking_Strain(double peak_strain, double tension_limit, double fc) {
    if (fc <= 0.0) return 0.0;  // no concrete strength: the section has no tensile strength either
    // A tension limit beyond f'c is never reached by the parabola; it cracks at the parabola's top.
    return -peak_strain * (1.0 - std::sqrt(std::max(0.0, 1.0 + tension_limit / fc)));
}

bool Concrete_Section_Cracked(double extreme_tension_strain, double cracking_strain) {
    return extreme_tension_strain < cracking_strain;
}

double Unconfined_Concrete_Stress(double s, double fc, double peak_strain) {
    if (s > Crushing_Strain) return Crushed_Concrete_Stress;
    if (peak_strain <= 0.0) return 0.0;  // no concrete strength
    if (s < peak_strain) return Parabola(s, fc, peak_strain);
    // A peak at or beyond the crushing strain leaves no decline: the stress is f'c up to crushing.
    if (peak_strain >= Crushing_Strain) return fc;
    return fc - 0.15 * fc * (s - peak_strain) / (Crushing_Strain - peak_strain);
}

double Core_Concrete_Stress(double s, double fc, double peak_strain) {
    if (s > Crushing_Strain) return Crushed_Concrete_Stress;
    if (peak_strain <= 0.0) return 0.0;
    // Past 2 eps0 the parabola turns negative: compressed concrete never pulls.
    return std::max(0.0, Parabola(s, fc, peak_strain));
}

double Mander_Concrete_Stress(double s, double fcc, double eps_cc, double r, double eps_cu) {
    if (s > eps_cu) return Crushed_Concrete_Stress;
    if (eps_cc <= 0.0) return 0.0;  // no confined strength
    const double x = s / eps_cc;
    return fcc * r * x / (r - 1.0 + std::pow(x, r));
}

double Concrete_Tension_Stress(double s, double fc, double peak_strain, double tension_limit,
                               bool tension_cracks_all, bool& cracked) {
    if (cracked) return 0.0;
    const double stress = peak_strain > 0.0 ? -Parabola(-s, fc, peak_strain) : 0.0;
    if (stress < tension_limit || tension_cracks_all) {
        cracked = true;
        return 0.0;
    }
    return stress;
}
