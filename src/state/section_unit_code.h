#pragma once
// The unit system of the section analysis: Units_Code_USCS (kips, inches, ksi) or Units_Code_SI (kN, metres,
// kPa). Set by the section driver from IUNITS; any other IUNITS leaves it unchanged.

#include <cstdint>

#include "base/units.h"
#include "state/program_options.h"

extern int32_t Section_Unit_Code;

inline bool Section_In_US_Units() { return Section_Unit_Code == Units_Code_USCS; }
inline bool Section_In_SI_Units() { return Section_Unit_Code == Units_Code_SI; }

// Pounds per kip (and psi per ksi) while the section analysis works in kips and ksi (US customary), 1 while it
// works in kN and kPa.
inline double Section_Kilo_Factor() { return Kilo_Factor(Section_In_US_Units()); }
