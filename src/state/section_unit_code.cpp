#include "state/section_unit_code.h"

int32_t Section_Unit_Code = 0;
