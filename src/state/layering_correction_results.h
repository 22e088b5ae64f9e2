#pragma once
// Per layer the ultimate-resistance integrals F0 and F1 and the equivalent top depth below the ground
// surface that the clay, sand and c-phi p-y models use. Computed once per call before the load cases; every
// call starts the record blank, with Equivalent_Top_Depth(1) 0.0 and the others Unset_Equivalent_Top_Depth.

#include "base/table.h"
#include "state/soil_layers.h"

constexpr double Unset_Equivalent_Top_Depth = -10000.0;

struct Layering_Correction_Results_Record {
    Table<double, Soil_Layer_Slots> F0;   // integral of the ultimate resistance of all layers above (lb / kN)
    Table<double, Soil_Layer_Slots> F1;   // integral of the ultimate resistance over the layer (lb / kN)
    Table<double, Max_Soil_Layers> Equivalent_Top_Depth;  // internal length unit
    Table<bool, Max_Soil_Layers> Same_Type_As_Above;      // same soil-model code as the layer above (report)
    Table<bool, Max_Soil_Layers> Rock_Or_Below_Rock;      // first rock-like layer or below it (report)
};
extern Layering_Correction_Results_Record Layering_Correction_Results;
