#pragma once
// The "Dimensions and Properties" block of a prestressed pile (types 5 to 10: round, square and octagonal,
// each also hollow): it fills Active_Section with the pile's concrete, its outline (a chamfered square or a
// regular octagon) and its void (a core of no wall at the centre), writes the dimensions and hands over to the
// strand report, which loads the strands. The axial capacities come later, from the prestress step.

#include "state/pile_sections.h"

void Write_Prestressed_Dimension_Block(const Pile_Section& section);
