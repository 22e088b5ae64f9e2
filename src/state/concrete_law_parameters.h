#pragma once
// The unconfined concrete law of the section being analysed, in the section-analysis units (ksi or kPa;
// strains unit-free; tension negative). Set when the section is set up and again at the start of every
// moment-curvature curve; Concrete_Prestrain is set per section by the prestress step (0 without strands).

struct Concrete_Law_Parameters_Record {
    double Concrete_Tension_Limit = 0.0;  // -fr, the tensile strength as a negative stress
    double Concrete_Modulus = 0.0;        // Ec; 0 for a section without concrete
    double Peak_Strain = 0.0;             // eps0, strain at the peak of the compression parabola
    double Cracking_Strain = 0.0;         // negative strain at which the mirrored parabola reaches -fr
    double Concrete_Prestrain = 0.0;      // concrete strain due to prestress (compression positive)
    double Steel_Stress_Limit = 0.0;      // 0.6 Fy of the bars
};
extern Concrete_Law_Parameters_Record Concrete_Law_Parameters;
