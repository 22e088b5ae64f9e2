#pragma once
// The SOIL LAYERS block: the layers from the top down with their p-y model and their properties at top and
// bottom, into Soil_Layers, Soil_Property_Profile and User_Py_Curves; sets the ground surface.

// Reads the block from the line after "SOIL LAYERS".
void Read_Soil_Layers();
