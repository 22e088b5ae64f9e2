#include "state/lrfd_nodal_loads.h"

LRFD_Nodal_Loads_Record LRFD_Nodal_Loads;
