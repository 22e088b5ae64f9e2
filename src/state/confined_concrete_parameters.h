#pragma once
// The confined core concrete of a section with transverse steel (Mander's law), set once per section while
// its report is written and read by every curve of the section. Stresses in ksi or kPa.

struct Confined_Concrete_Parameters_Record {
    double Fcc = 0.0;       // f'cc, the confined strength
    double Eps_Cc = 0.0;    // strain at f'cc
    double Mander_R = 0.0;  // shape exponent r
    double Eps_Cu = 0.0;    // ultimate strain of the confined concrete; it also ends a confined curve
};
extern Confined_Concrete_Parameters_Record Confined_Concrete_Parameters;
