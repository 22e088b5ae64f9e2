#include "state/hinge_curves_present.h"

bool Hinge_Curves_Present = false;
