#pragma once
// The p-y models behind one calling convention, and the table of what each soil-model key stands for.
//
// Calling convention: model(layer, mode, nodes) works on the points nodes.first..nodes.last of layer `layer`.
// In computation mode the points are pile nodes and the model sets the secant soil modulus Es of each (and, with
// soil movement, its load term W); in the print modes they are the printed curves of PY_Output_Depths and the
// model writes its report block, its p-y point table and the plot records "Line 7" and "Line 8", changing no
// node. A model that finds an error writes its block, records the error and returns at once; every caller
// tests Run_Has_Error() after the call. The dispatcher (py_dispatcher.h) is the only caller.
//
// A new model: declare it below, give its key's entry in the table of py_models.cpp its function, and build
// its points with For_Each_Curve (py_helpers.h).

#include <string_view>

#include "pile/pile_discretisation.h"

enum class Py_Mode {
    Compute,                // pile nodes: secant moduli
    Print,                  // printed curves, one per point: flat ground
    Print_Both_Directions,  // printed curves on sloping ground: the models of "writes both directions" write
                            // one curve for each direction of loading
};

// The direction of loading a curve is built for.
enum class Curve_Direction {
    Of_Deflection,  // computation: the node's deflection (relative to the soil when the option says so)
    Only,           // a printed curve where the directions do not differ: as for positive deflection
    Positive,       // the two printed curves of a point on sloping ground
    Negative,
};

void Py_Soft_Clay(int layer, Py_Mode mode, Node_Range nodes);              // "SoftClay"
void Py_API_Soft_Clay_J(int layer, Py_Mode mode, Node_Range nodes);        // "SoftClyJ"
void Py_Stiff_Clay_Free_Water(int layer, Py_Mode mode, Node_Range nodes);  // "StfClyBW"
void Py_Stiff_Clay_No_Water(int layer, Py_Mode mode, Node_Range nodes);    // "StfClyAW"
void Py_Stiff_Clay_No_Water_K(int layer, Py_Mode mode, Node_Range nodes);  // "StfClyAK"
void Py_Reese_Sand(int layer, Py_Mode mode, Node_Range nodes);             // "Sand    "
void Py_API_Sand(int layer, Py_Mode mode, Node_Range nodes);               // "API Sand"
void Py_Liquefied_Sand(int layer, Py_Mode mode, Node_Range nodes);         // "Liq Sand"
void Py_Hybrid_Liquefied_Sand(int layer, Py_Mode mode, Node_Range nodes);  // "HyLiqSnd"
void Py_Cemented_Silt(int layer, Py_Mode mode, Node_Range nodes);          // "Cem Silt"
void Py_Loess(int layer, Py_Mode mode, Node_Range nodes);                  // "KS Loess"
void Py_Elastic_Subgrade(int layer, Py_Mode mode, Node_Range nodes);       // "Elast SG"
void Py_Weak_Rock(int layer, Py_Mode mode, Node_Range nodes);              // "WeakRock"
void Py_Vuggy_Limestone(int layer, Py_Mode mode, Node_Range nodes);        // "Vuggy LS"
void Py_Massive_Rock(int layer, Py_Mode mode, Node_Range nodes);           // "MassRock"
void Py_Piedmont_Residual(int layer, Py_Mode mode, Node_Range nodes);      // "Piedmont"
void Py_User_Input_Interpolated(int layer, Py_Mode mode, Node_Range nodes);  // "User p-y"

using Py_Model_Function = void (*)(int layer, Py_Mode mode, Node_Range nodes);

// What the dispatcher does with the rock bookkeeping after a layer's model has run.
enum class Rock_Role {
    Soil,             // marks the layer when a rock-like layer came before it in the pass
    Rock_Like,        // marks itself the same way, then counts as a rock-like layer
    Rock_Marks_Self,  // counts as a rock-like layer first, so that it always marks itself (weak rock)
    None,             // user p-y curves: no bookkeeping
};

// Kinds of soil that meet on a layer interface (the strength at an interface depends on them).
enum class Soil_Kind { None = 0, Cohesive = 1, Cohesionless = 2, Rock = 3, User_Curves = 4, Elastic_Subgrade = 5 };

// Printed curves per point of a model on sloping ground.
enum class Curves_Per_Point { One, Both_Directions };

struct Py_Model_Info {
    std::string_view key;       // the soil-model key, without trailing blanks
    Py_Model_Function model;
    Rock_Role rock_role;
    Soil_Kind kind;             // cemented silt: Cohesive, or Cohesionless where its strength is 0 or less
    Curves_Per_Point printed;   // Both_Directions: one printed curve for each direction of loading
};

// The entry of a layer's soil-model key, or nullptr for a key without a p-y model ("Frz Soil", "Undefined").
const Py_Model_Info* Py_Model_Of_Layer(int layer);
