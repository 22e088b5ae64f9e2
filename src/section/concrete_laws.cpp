#include "section/concrete_laws.h"

#include <algorithm>
#include <cmath>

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

double Core_Concrete_Stress(double s, double fc, double peak_strain) {
    if (s > Crushing_Strain) return Crushed_Concrete_Stress;
    if (peak_strain <= 0.0) return 0.0;
    // Past 2 eps0 the parabola turns negative: compressed concrete never pulls.
    return std::max(0.0, Concrete_Parabola(s, fc, peak_strain));
}

double Mander_Concrete_Stress(double s, double fcc, double eps_cc, double r, double eps_cu) {
    if (s > eps_cu) return Crushed_Concrete_Stress;
    if (eps_cc <= 0.0) return 0.0;  // no confined strength
    const double x = s / eps_cc;
    return fcc * r * x / (r - 1.0 + std::pow(x, r));
}
