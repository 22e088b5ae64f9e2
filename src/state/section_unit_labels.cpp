#include "state/section_unit_labels.h"

Section_Unit_Labels_Record Section_Unit_Labels;
