#include "state/soil_layers.h"

Soil_Layers_Record Soil_Layers;
