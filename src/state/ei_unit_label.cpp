#include "state/ei_unit_label.h"

std::string EI_Unit_Label = Blank_EI_Unit_Label;
