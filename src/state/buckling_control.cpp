#include "state/buckling_control.h"

Buckling_Control_Record Buckling_Control;
