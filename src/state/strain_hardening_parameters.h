#pragma once
// Strain hardening of the bars of a confined section, copied from the section with the confinement data.

struct Strain_Hardening_Parameters_Record {
    bool Use_Strain_Hardening = false;
    double Eps_Sh = 0.0;        // bar strain at the onset of strain hardening
    double Eps_Su = 0.0;        // bar strain at the ultimate stress
    double Fsu_Fy_Ratio = 0.0;  // ultimate over yield stress
};
extern Strain_Hardening_Parameters_Record Strain_Hardening_Parameters;
