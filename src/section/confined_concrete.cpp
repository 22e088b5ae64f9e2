#include "section/confined_concrete.h"

#include <algorithm>
#include <cmath>

#include "state/pi_value.h"

namespace {

// The arching between two sets of transverse bars: 1 - s' / (2 d), none once the clear spacing s' reaches 2 d.
double Arching_Factor(double clear_spacing, double core_dimension) {
    return std::max(0.0, 1.0 - clear_spacing / (2.0 * core_dimension));
}

}  // namespace

Transverse_Confinement Circular_Confinement(double ds, double s, int nt, double Asp, double dt, double As,
                                           bool spiral) {
    if (ds <= 0.0 || s <= 0.0) return {};  // no core or no spacing: nothing confines
    const double rho_cc = As / (Pi_Value * ds * ds / 4.0);
    if (rho_cc >= 1.0) return {};  // no concrete left in the core
    const double arching = Arching_Factor(s - nt * dt, ds);
    const double ke = (spiral ? arching : arching * arching) / (1.0 - rho_cc);
    return {ke, 4.0 * nt * Asp / (ds * s)};
}

Transverse_Confinement Rectangular_Confinement(double bc, double dc, double s, int nt, double Asp, double dt, int nx,
                                              int ny, double As) {
    if (bc <= 0.0 || dc <= 0.0 || s <= 0.0 || nx <= 0 || ny <= 0) return {};  // nothing confines
    const double rho_cc = As / (bc * dc);
    if (rho_cc >= 1.0) return {};
    const double clear = s - nt * dt;
    const double plan = 1.0 - 2.0 * (nx + ny) / (6.0 * nx * ny);
    const double ke = plan * Arching_Factor(clear, bc) * Arching_Factor(clear, dc) / (1.0 - rho_cc);
    return {ke, nx * nt * Asp / (bc * s) + ny * nt * Asp / (dc * s)};
}

double Lateral_Confining_Stress(double fyh, const Transverse_Confinement& confinement) {
    return 0.5 * fyh * confinement.rho_s * confinement.ke;
}

double Mander_Confined_Strength(double fc, double fl) {
    if (fc <= 0.0) return 0.0;  // no concrete strength to confine
    return fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 2.0 * fl / fc - 1.254);
}

double Mander_Peak_Strain(double fc, double fcc) {
    if (fc <= 0.0) return 0.002;  // the unconfined peak strain of the model
    return 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0));
}

double Mander_Ultimate_Strain(double rho_s, double fyh, double eps_su, double fcc) {
    if (fcc <= 0.0) return 0.004;  // the unconfined crushing strain of the model
    return 0.004 + 1.4 * rho_s * fyh * eps_su / fcc;
}

double Mander_Shape_Exponent(double modulus, double fcc, double eps_cc) {
    const double secant = eps_cc > 0.0 ? fcc / eps_cc : 0.0;
    if (modulus - secant <= 0.0) return Linear_Brittle_Mander_R;
    return modulus / (modulus - secant);
}
