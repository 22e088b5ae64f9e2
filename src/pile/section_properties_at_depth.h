#pragma once
// Section properties of the pile at a depth below the pile head, from the section end points, refined by the
// cross-sectional shape of elastic sections.

#include "state/current_section_properties.h"

// The properties of the section at one depth: width, inertia, area, bending stiffness, second dimension.
using Section_Properties = Current_Section_Properties_Record;

// The properties at depth x, also kept in Current_Section_Properties. A depth below the tip takes the tip's
// properties; a depth at a section boundary takes the bottom of the section above; a pile without sections
// has none (all 0).
Section_Properties Section_Properties_At_Depth(double x);

// The section whose tables serve depth x: the first whose bottom end point lies at or below it, so that a depth
// at a section boundary takes the upper section; the last section for a depth below the tip (1 for a pile
// without sections).
int Section_At_Depth(double x);

// Slope and intercept of the line through (x1, y1) and (x2, y2); a line through two equal values is level,
// and so is one through two points at the same abscissa (at the second value).
void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);
