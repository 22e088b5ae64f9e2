#include "state/pushover_results.h"

Pushover_Results_Record Pushover_Results;
