#include "state/load_case_results.h"

Load_Case_Results_Record Load_Case_Results;
