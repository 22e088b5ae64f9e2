#include "state/lrfd_factored_loads.h"

LRFD_Factored_Loads_Record LRFD_Factored_Loads;
