#pragma once
// The SOIL LAYERS block: the layers from the top down with their p-y model and their properties at top and
// bottom, into Soil_Layers, Soil_Property_Profile and User_Py_Curves; sets the ground surface. Layers that no
// p-y model can work with end the reading: Input Data Error 39 for layers that overlap, leave a gap or have
// no thickness (the block names the layers), 41 for a unit weight not above zero and 38 for a friction angle
// of 90 degrees or more.

// Reads the block from the line after "SOIL LAYERS".
void Read_Soil_Layers();
