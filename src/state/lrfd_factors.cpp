#include "state/lrfd_factors.h"

LRFD_Factors_Record LRFD_Factors;
