#pragma once
// Section properties of the pile at a depth below the pile head, from the section end points, refined by the
// cross-sectional shape of elastic sections.

// Sets Current_Section_Properties (width, inertia, area, bending stiffness, second dimension) for depth x.
// A depth below the tip takes the tip's properties; a depth at a section boundary takes the bottom of the
// section above.
void Section_Properties_At_Depth(double x);

// Slope and intercept of the line through (x1, y1) and (x2, y2); a line through two equal values is level,
// and so is one through two points at the same abscissa (at the second value).
void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);
