#pragma once
// The soil and rock layers from the top down: soil-model code, top and bottom depth below the pile head and
// subgrade modulus k. Filled by the SOIL LAYERS reader, which makes the layers contiguous (each begins where the
// layer above ends); LGO sets the tops so again before the echo and after the unit conversion.
// Every call starts it empty. Some p-y models rewrite Layer_K_Top and Layer_K_Bottom for the rest of the run.

#include <cstdint>

#include "base/table.h"

constexpr int Max_Soil_Layers = 40;     // a run's layers: two profile points each fill the 80-point profile
constexpr int Soil_Layer_Slots = 80;    // room in the per-layer arrays

struct Soil_Layers_Record {
    int32_t i_Number_of_Layers = 0;     // at most Max_Soil_Layers
    Table<int32_t, Soil_Layer_Slots> i_SoilLayer_py_Type;  // soil-model code 1..20 (Soil_Model_Code)
    Table<double, Soil_Layer_Slots> XLayerTop;     // below the pile head, ft / m (in after the echo)
    Table<double, Soil_Layer_Slots> XLayerBottom;
    Table<double, Soil_Layer_Slots> Layer_K_Top;   // subgrade modulus k, pci / kN/m3 (initial rock
                                                   // modulus of weak rock, psi / kPa); 0 when not given
    Table<double, Soil_Layer_Slots> Layer_K_Bottom;
};
extern Soil_Layers_Record Soil_Layers;
