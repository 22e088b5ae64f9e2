#include "echo/soil_layers_echo.h"

void Echo_Soil_Layers() {}
