#include "state/user_py_curves.h"

User_Py_Curves_Record User_Py_Curves;
