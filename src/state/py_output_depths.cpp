#include "state/py_output_depths.h"

PY_Output_Depths_Record PY_Output_Depths;
