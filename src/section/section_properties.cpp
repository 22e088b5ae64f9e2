#include "section/section_properties.h"

#include "engine/not_built.h"

bool Hinge_Curves_Present = false;

void Compute_Section_Properties() { Report_Phase_Not_Built("Section analysis (moment-curvature)"); }
