#include "state/pile_sections.h"

Pile_Sections_Record Pile_Sections;
