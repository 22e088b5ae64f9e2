#pragma once
// The unit word of bending stiffness in the section reports, blank-padded to 8 characters: "kip-in^2" or
// "kN-m^2". Set by the section driver with the other unit words.

#include <string>

constexpr const char* Blank_EI_Unit_Label = "        ";
extern std::string EI_Unit_Label;
