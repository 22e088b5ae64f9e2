#pragma once
// Section properties of the pile at a depth below the pile head, from the section end points.

// Sets Current_Section_Properties (width, inertia, area, bending stiffness, second dimension) for depth x.
void Section_Properties_At_Depth(double x);
