#include "state/active_section.h"

Active_Section_Record Active_Section;
