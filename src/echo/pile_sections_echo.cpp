#include "echo/pile_sections_echo.h"

void Echo_Pile_Sections() {}
