#pragma once
// The table "Summary of Input Soil Properties": two rows per layer (its top and its bottom) with the model
// name, depth and effective unit weight, and one column group for each property that at least one layer of
// the profile uses.

void Write_Soil_Properties_Summary();
