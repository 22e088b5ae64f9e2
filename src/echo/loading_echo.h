#pragma once
// Echo of the p-y modifiers for group action, the soil movement profiles, the loading type (static, or cyclic
// with the check of the number of cycles) and the distributed lateral load profiles.

void Echo_PY_Modifiers();
void Echo_Soil_Movements();
void Echo_Static_Loading();
// Raises Input Data Error 28 for a number of cycles outside 2 to 5000 and returns normally.
void Echo_Cyclic_Loading();
void Echo_Distributed_Loads();
