#include "state/stiffness_control.h"

Stiffness_Control_Record Stiffness_Control;
