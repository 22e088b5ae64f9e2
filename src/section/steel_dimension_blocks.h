#pragma once
// The "Dimensions and Properties" block of a steel pipe, H or AISC section (types 4 and 15 to 18): it fills
// Active_Section with the section's dimensions and steel (stresses in ksi or kPa), writes the dimensions, the
// area, moment of inertia and plastic modulus (by formula, or as tabulated for the AISC shapes) and the
// nominal axial capacities, and stores the capacities in the section (pounds or kN).

#include "state/pile_sections.h"

void Write_Steel_Dimension_Block(Pile_Section& section);
