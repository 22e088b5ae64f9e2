#pragma once
// The prestress of a prestressed section at the start of its curves: the effective force after losses shortens
// the concrete and stretches the strands; the prestressed axial capacities replace those of the section, the
// PCI estimate of the nominal moment capacity is taken, and the report block is written once per section.
// Works on the slices of the section as the set-up left them, in kips and inches or kN and metres.

// False, with Runtime Error 14 (no concrete area in the slices) or 15 (no strand area) recorded, when the
// section cannot be prestressed.
bool Calc_Bending_Strains_Due_To_Prestressing();

// The PCI estimate of the nominal moment capacity, Mn = c D As fpu: the coefficient c of the section type and
// its formula text.
struct Prestress_Moment_Formula {
    double coefficient = 0.0;
    const char* text = "";
};
Prestress_Moment_Formula Prestress_Moment_Formula_Of(int shape_kind, int section_type);
