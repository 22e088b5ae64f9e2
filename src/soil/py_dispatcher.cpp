#include "soil/py_dispatcher.h"

// Not built yet: the soil moduli stay as they are.
void Compute_Py_Curves(int32_t) {}

void Run_Py_Model(int) {}

double Distributed_Load_At_Depth(double, int32_t) { return 0.0; }
