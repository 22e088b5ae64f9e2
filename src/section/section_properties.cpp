#include "section/section_properties.h"

#include "engine/output/not_built.h"

void Compute_Section_Properties() { Report_Phase_Not_Built("Section analysis (moment-curvature)"); }
