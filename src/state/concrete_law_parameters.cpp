#include "state/concrete_law_parameters.h"

Concrete_Law_Parameters_Record Concrete_Law_Parameters;
