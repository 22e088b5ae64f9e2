#pragma once
// An independent fibre model of a prestressed concrete section bent about one axis, written from the material
// laws alone (not from the engine's routines): thin strips across the depth carry the unconfined concrete law,
// point fibres the PCI 270 strand law on top of the strands' prestrain, and the neutral axis that balances the
// thrust is found by bisection. US customary units: inches, kips, ksi; compression positive.

#include <vector>

namespace fibre_model {

struct Strand {
    double y;     // height of the strand's centre above mid-depth (in)
    double area;  // sq. in.
};

struct Prestressed_Section {
    double depth = 0.0;  // across the bending axis (in)
    double width = 0.0;  // of the rectangle (in)
    double fc = 0.0;     // f'c (ksi)
    std::vector<Strand> strands;
    double strand_prestrain = 0.0;  // strain of the strands under the prestress after losses (tension negative)
};

// The 14 in square pile of examples/prestressed-square-pile-us.inp: f'c = 6 ksi, 8 PCI 270 strands of 0.153 sq.
// in. on the square of half-side (14 - 0.5) / 2 - 2 = 4.75 in (three on each face across the bending axis, one
// at each side), 247.86 kips less 20 % of prestress, strained by Pe / (As Es) with Es = 28,000 ksi.
Prestressed_Section Example_Square_Pile();

// The unconfined concrete law: the parabola f'c (2r - r^2), r = s / eps0 with eps0 = 1.7 f'c / Ec and
// Ec = 57 sqrt(1000 f'c), then a straight decline to 0.85 f'c at 0.0038 and a token 0.001 beyond; in tension the
// mirrored parabola until the section cracks at the strain where it reaches -4 sqrt(f'c psi) (strand sections),
// nothing after.
double Concrete_Stress(double fc, double strain, bool cracked);
// The tensile strain at which the section's concrete cracks (negative).
double Concrete_Cracking_Strain(double fc);
// PCI 270 seven-wire strand: 28,500 ksi times the strain up to 0.0086, then 270 - 0.04 / (|L| - 0.007).
double Strand_Stress(double strain);

struct Section_State {
    double neutral_axis = 0.0;  // depth below the compression edge (in)
    double moment = 0.0;        // about mid-depth (in-kip)
    bool balanced = false;      // a neutral axis with the top fibre below 0.0038 carries the thrust
};

// The state of the section bent to `curvature` (rad/in) under `thrust` (kips), integrated over `strips` strips.
Section_State Solve(const Prestressed_Section& section, double curvature, double thrust, int strips);

}  // namespace fibre_model
