#pragma once
// The lines of elastic sections (type 11) and elastic sections with a specified moment capacity (type 12):
// the shape, its properties at the section's top and bottom, and most of the section's two end points.

void Read_Elastic_Section();          // type 11, after the length line
void Read_Elastic_Plastic_Section();  // type 12, after the two shear capacity lines
