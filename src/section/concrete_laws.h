#pragma once
// Stress-strain laws of concrete as pure functions: the parabola of Hognestad (1951) for unconfined concrete and the
// confined-concrete law of Mander, Priestley and Park (1988) for a confined core. Compression is positive, tension
// negative; strains are unit-free and stresses in any one unit (ksi or kPa) unless a name says ksi.

// Unconfined concrete crushes beyond this strain and then carries only a token stress.
constexpr double Crushing_Strain = 0.0038;
// The token stress of crushed concrete, in the section's stress unit (not 0).
constexpr double Crushed_Concrete_Stress = 0.001;
constexpr double Kpa_Per_Ksi = 6894.757291;

// Ec = 57 sqrt(1000 f'c) ksi for f'c in ksi (57000 sqrt(f'c) with f'c in psi).
double Concrete_Modulus_Ksi(double fc_ksi);
// -fr = -c sqrt(1000 f'c) / 1000 ksi for f'c in ksi (c sqrt(f'c) psi with f'c in psi): c = 7.5 with bars,
// 4.0 for prestressed sections.
double Concrete_Tension_Limit_Ksi(double fc_ksi, double psi_coefficient);
// eps0 = 1.7 f'c / Ec (0 without a modulus).
double Concrete_Peak_Strain(double fc, double modulus);
// The tensile strain at which the mirrored parabola -f'c (2r - r^2), r = |s| / eps0, reaches the tension limit:
// -eps0 (1 - sqrt(1 + limit / f'c)); -eps0, the top of the parabola, when the limit exceeds f'c.
double Concrete_Cracking_Strain(double peak_strain, double tension_limit, double fc);

// The section's concrete has cracked once the strain of its extreme tension fibre passes the cracking strain
// (strictly). That strain is the total strain of the fibre: the shortening by any prestress is already in it.
bool Concrete_Section_Cracked(double extreme_tension_strain, double cracking_strain);

// The laws that run for every slice of every trial of the neutral axis are defined here, so that the slice
// passes compile them in place.

// f'c (2r - r^2), r = s / eps0: the parabola through 0 and its peak f'c at eps0.
inline double Concrete_Parabola(double s, double fc, double peak_strain) {
    const double r = s / peak_strain;
    return fc * (2.0 * r - r * r);
}

// Unconfined concrete at a compressive strain s > 0: the Hognestad parabola f'c (2r - r^2), r = s / eps0, up to
// eps0, then a straight decline to 0.85 f'c at the crushing strain; the token stress beyond.
inline double Unconfined_Concrete_Stress(double s, double fc, double peak_strain) {
    if (s > Crushing_Strain) return Crushed_Concrete_Stress;
    if (peak_strain <= 0.0) return 0.0;  // no concrete strength
    if (s < peak_strain) return Concrete_Parabola(s, fc, peak_strain);
    // A peak at or beyond the crushing strain leaves no decline: the stress is f'c up to crushing.
    if (peak_strain >= Crushing_Strain) return fc;
    return fc - 0.15 * fc * (s - peak_strain) / (Crushing_Strain - peak_strain);
}

// Concrete filling a core at s > 0: the parabola over the whole range up to the crushing strain, falling past
// eps0 but never below 0; the token stress beyond.
double Core_Concrete_Stress(double s, double fc, double peak_strain);
// Confined concrete at s > 0 (Mander): f'cc r x / (r - 1 + x^r), x = s / eps_cc, up to eps_cu; the token stress
// beyond.
double Mander_Concrete_Stress(double s, double fcc, double eps_cc, double r, double eps_cu);

// Concrete at a tensile or zero strain s <= 0 (a negative stress or 0). Until the concrete has cracked it follows
// the mirrored parabola; a value beyond the tension limit, or any tension while `tension_cracks_all` holds (the
// section is cracked by axial tension), cracks it. Once cracked, the stress is 0; `cracked` carries that state
// from slice to slice.
inline double Concrete_Tension_Stress(double s, double fc, double peak_strain, double tension_limit,
                                      bool tension_cracks_all, bool& cracked) {
    if (cracked) return 0.0;
    const double stress = peak_strain > 0.0 ? -Concrete_Parabola(-s, fc, peak_strain) : 0.0;
    if (stress < tension_limit || tension_cracks_all) {
        cracked = true;
        return 0.0;
    }
    return stress;
}
