#include "state/py_curve_context.h"

Py_Curve_Context_Record Py_Curve_Context;
