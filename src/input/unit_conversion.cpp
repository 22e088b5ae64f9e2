#include "input/unit_conversion.h"

void Convert_Input_Units_US() {}
void Convert_Input_Units_SI() {}
