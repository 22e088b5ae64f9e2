#include "state/load_cases.h"

Load_Cases_Record Load_Cases;
