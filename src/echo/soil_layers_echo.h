#pragma once
// Echo of the soil and rock layers.

void Echo_Soil_Layers();
