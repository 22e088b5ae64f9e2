#pragma once
// The "Dimensions and Properties" block of a reinforced concrete section (types 0 to 3: rectangular pile,
// drilled shaft, shaft with permanent casing, shaft with casing and core): it fills Active_Section with the
// section's dimensions, concrete, bars, casing and core (stresses in ksi or kPa), lays the bars of a shaft's
// circular cage out again on the circle inside its casing, writes the dimensions, areas and materials, the
// nominal axial capacities (stored in the section in pounds or kN) and the bar report.

#include "state/pile_sections.h"

// False, with the error recorded, when the section cannot be analysed: its bar cage does not fit the shaft
// (the layout's runtime error), or it is confined (an analysis this build does not contain).
bool Write_Concrete_Dimension_Block(Pile_Section& section);
