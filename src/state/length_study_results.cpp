#include "state/length_study_results.h"

Length_Study_Results_Record Length_Study_Results;
