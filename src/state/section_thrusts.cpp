#include "state/section_thrusts.h"

Section_Thrusts_Record Section_Thrusts;
