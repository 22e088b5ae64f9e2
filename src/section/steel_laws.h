#pragma once
// Stress-strain laws of steel shapes, reinforcing bars, prestressing strands and high-strength bars as pure functions:
// elastic-perfectly-plastic steel, the strain-hardening bar of Park and Paulay (1975), the strand equations of the PCI
// Design Handbook for grades 250 and 270 and the grade 300 strand equation. Compression is positive, tension negative;
// strains unit-free; stresses in the unit of the moduli given (ksi or kPa) unless a name says ksi. A law is chosen by
// the Reinforcement_Law_Code of the steel.

#include <algorithm>

#include "state/active_section.h"

// The law of a strand type 0 to 6; 0 (no law) for any other type.
int Strand_Law_Code(int strand_type);
// True for the strand and high-strength bar laws, whose strains include the strand prestrain.
bool Is_Strand_Law(int law);

// E s limited to -Fy .. Fy (elastic-perfectly-plastic). Defined here: the slice passes compile it in place.
inline double Elastic_Plastic_Stress(double s, double modulus, double yield) {
    return std::max(-yield, std::min(yield, modulus * s));
}

// Bar with strain hardening (Park and Paulay): elastic to eps_y = Fy / Es, the yield plateau to eps_sh, then
// the hardening curve to fsu = ratio Fy at eps_su, and fsu beyond. Symmetric in tension.
double Strain_Hardening_Stress(double s, double modulus, double yield, double eps_sh, double eps_su, double ratio);

// Stress (ksi) of the strand and bar laws 4 to 9 at the total strain L (prestrain included). The deformed
// high-strength bars of law 9 yield at `deformed_bar_strength` (ksi), the fpu of their catalogue row (150, 157
// or 160 ksi by size). The PCI strand laws are linear to their limit strain and follow the published hyperbola
// beyond it, each boundary strain on one side only.
double Strand_Stress_Ksi(int law, double L, double deformed_bar_strength);

// Modulus and rupture strength of a carbon fibre composite cable by catalogue size code 0 to 10, in ksi
// (US customary) or kPa (SI); both 0 for any other code.
struct Cfcc_Properties {
    double modulus = 0.0;
    double ultimate = 0.0;
};
Cfcc_Properties Cfcc_Properties_For(int size_code, bool si_units);
// A composite cable is linear to rupture at -fpu / E and fpu / E (both included) and carries nothing beyond.
double Cfcc_Stress(double L, const Cfcc_Properties& cable);

// The longitudinal steel of a section as the laws need it: its law code, modulus and yield stress (fpu for
// strands, at which deformed bars yield) in ksi or kPa, the strand prestrain, the catalogue size code of the
// first strand (which sets a composite cable's modulus and strength) and the unit system.
struct Bar_Law {
    int law = Reinforcement_Law_Steel_Shape;
    double modulus = 0.0;
    double yield = 0.0;
    double strand_prestrain = 0.0;
    int first_size_code = 0;
    bool si_units = false;
};
// Stress of that steel at the slice strain s, in ksi or kPa: law 2 elastic-perfectly-plastic on s; laws 4 to 10
// on s plus the prestrain; 0 for the steel-shape law and unknown codes.
double Bar_Law_Stress(const Bar_Law& bars, double s);
