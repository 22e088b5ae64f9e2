#include "results/py_output.h"

#include "engine/not_built.h"

void Report_PY_Curves_At_Depths(int) { Report_Phase_Not_Built("Printing of p-y curves at given depths"); }
