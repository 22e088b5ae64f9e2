#pragma once
// The p-y models of every soil layer behind one calling convention, and the dispatcher by soil-model key.

#include <cstdint>
#include <string>

// Builds the secant soil modulus of every node from its layer's p-y model; `pass` is the caller's iteration
// number (1 before the first solver pass of a load case).
void Compute_Py_Curves(int32_t pass);

// Runs the p-y model of layer `layer` by its soil-model key, in computation or print mode as PY_Print_Mode
// says; a key without a model ("Frz Soil", "Undefined") does nothing. Every dispatch loop (the one above, and
// those of the load-case loop and the analysis drivers) goes through it, so the key order and the model
// calls are written once.
void Run_Py_Model(int layer);

// The rock bookkeeping of a computation pass after layer `layer`'s model has run: a layer whose model ran
// after a rock-like layer is marked Layer_Below_Rock, and a rock-like layer adds to Rock_Layer_Count (a weak
// rock layer counts itself first, so it always carries the mark). User p-y layers take no part.
void Update_Rock_Layer_Bookkeeping(int layer);

// A layer below the first that lies above the pile tip but holds no node gets no p-y curves, unless the
// layering correction has placed it or it lies below rock (Runtime Error 29 in the first pass).
bool Layer_Lacks_Nodes(int layer);

// The estimated number of pile increments that puts a node into a layer of this thickness, as the text of
// Runtime Error 29 shows it ("more than 500" for a layer without thickness or an estimate beyond any integer).
std::string Increments_Needed_Text(double thickness);

// The distributed lateral load of profile `profile` (0 the profile of all cases) over the pile increment at
// depth x along the pile (force per length).
double Distributed_Load_At_Depth(double x, int32_t profile);
