#pragma once
// The unit system of the section analysis: Units_Code_USCS (kips, inches, ksi) or Units_Code_SI (kN, metres,
// kPa). Set by the section driver from IUNITS; any other IUNITS leaves it unchanged.

#include <cstdint>

extern int32_t Section_Unit_Code;
