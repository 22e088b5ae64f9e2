#pragma once
// The p-y models behind one calling convention, and the table of what each soil-model key stands for.
//
// Calling convention: model(layer) works on the points Layer_First_Node..Layer_Last_Node of Solver_State. In
// computation mode (PY_Print_Mode 0) the points are pile nodes and the model sets the secant soil modulus Es
// of each (and, with soil movement, its load term W); in print mode they are the printed curves that the p-y
// curve report has placed in the node arrays, and the model writes its report block, its p-y point table and
// the plot records "Line 7" and "Line 8". A model that finds an error writes its block, records the error and
// returns at once; every caller tests Run_Has_Error() after the call.

#include <string_view>

void Py_Soft_Clay(int layer);              // "SoftClay"
void Py_API_Soft_Clay_J(int layer);        // "SoftClyJ"
void Py_Stiff_Clay_Free_Water(int layer);  // "StfClyBW"
void Py_Stiff_Clay_No_Water(int layer);    // "StfClyAW"
void Py_Stiff_Clay_No_Water_K(int layer);  // "StfClyAK"
void Py_Reese_Sand(int layer);             // "Sand    "
void Py_API_Sand(int layer);               // "API Sand"
void Py_Liquefied_Sand(int layer);         // "Liq Sand"
void Py_Hybrid_Liquefied_Sand(int layer);  // "HyLiqSnd"
void Py_Cemented_Silt(int layer);          // "Cem Silt"
void Py_Loess(int layer);                  // "KS Loess"
void Py_Elastic_Subgrade(int layer);       // "Elast SG"

using Py_Model_Function = void (*)(int layer);

// What the dispatcher does with the rock bookkeeping after a layer's model has run.
enum class Rock_Role {
    Soil,             // marks the layer when a rock-like layer came before it in the pass
    Rock_Like,        // marks itself the same way, then counts as a rock-like layer
    Rock_Marks_Self,  // counts as a rock-like layer first, so that it always marks itself (weak rock)
    None,             // user p-y curves: no bookkeeping
};

// Kinds of soil that meet on a layer interface (the strength at an interface depends on them).
enum class Soil_Kind { None = 0, Cohesive = 1, Cohesionless = 2, Rock = 3, User_Curves = 4, Elastic_Subgrade = 5 };

struct Py_Model_Info {
    std::string_view key;       // the soil-model key, without trailing blanks
    Py_Model_Function model;    // nullptr: a model that this build does not contain yet
    Rock_Role rock_role;
    Soil_Kind kind;             // cemented silt: Cohesive, or Cohesionless where its strength is 0 or less
};

// The entry of a layer's soil-model key, or nullptr for a key without a p-y model ("Frz Soil", "Undefined").
const Py_Model_Info* Py_Model_Of_Layer(int layer);
