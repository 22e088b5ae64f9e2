#pragma once
// The dispatcher of the p-y models: one loop over the soil layers that runs each layer's model by its
// soil-model key (py_models.h) on the layer's points, in computation or print mode, with the rock bookkeeping
// that the models of the layers below read. Every pass over the layers goes through it: the curves pass and the
// update passes of a trial, the rock models of a trial's set-up and the printed curves.

#include <cstdint>

#include "pile/pile_discretisation.h"
#include "soil/py_models.h"

// Builds the secant soil modulus of every node from its layer's p-y model; `pass` is the caller's iteration
// number (1 before the first solver pass of a trial). In pass 1 a layer above the tip without nodes is Runtime
// Error 29, and a modulus that is not a number starts at zero.
void Compute_Py_Curves(int32_t pass);

// The update of the secant moduli after solver pass `pass` of a trial; with `check_layers_without_nodes`, a
// layer above the tip without nodes is Runtime Error 29 in pass 1 (as the update pass words it).
void Update_Py_Curves(int32_t pass, bool check_layers_without_nodes);

// The models that build the initial moduli of a trial: the "Vuggy LS" layers and, with `massive_rock`, the
// "MassRock" layers. The rock count goes on from where the last pass left it.
void Run_Set_Up_Rock_Models(bool massive_rock);

// The printed curves `curves` of every layer in print mode `mode`, each layer's curves followed by two empty
// report lines; a layer counts as below rock by its flag of the analysis. Changes no node.
void Print_Py_Curves(Py_Mode mode, const Layer_Point_Ranges& curves);

// The rock bookkeeping of a computation pass after layer `layer`'s model has run: a layer whose model ran
// after a rock-like layer is marked Layer_Below_Rock, and a rock-like layer adds to Rock_Layer_Count (a weak
// rock layer counts itself first, so it always carries the mark). User p-y layers take no part.
void Update_Rock_Layer_Bookkeeping(int layer);

// Tests only: `hook` runs in place of every layer's p-y model (nullptr restores the models).
void Set_Py_Model_Test_Hook(void (*hook)(int layer, Py_Mode mode, Node_Range points));
