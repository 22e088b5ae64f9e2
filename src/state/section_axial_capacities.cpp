#include "state/section_axial_capacities.h"

Section_Axial_Capacities_Record Section_Axial_Capacities;
