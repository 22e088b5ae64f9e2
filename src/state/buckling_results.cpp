#include "state/buckling_results.h"

Buckling_Results_Record Buckling_Results;
