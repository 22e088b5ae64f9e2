#include "state/lrfd_check_results.h"

LRFD_Check_Results_Record LRFD_Check_Results;
