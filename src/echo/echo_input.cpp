#include "echo/echo_input.h"

void Echo_Input_Data() {}
