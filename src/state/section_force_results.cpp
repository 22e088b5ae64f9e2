#include "state/section_force_results.h"

Section_Force_Results_Record Section_Force_Results;
