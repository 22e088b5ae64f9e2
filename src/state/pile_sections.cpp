#include "state/pile_sections.h"

constinit Pile_Sections_Record Pile_Sections;
