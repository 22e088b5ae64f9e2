#include "state/axial_thrust_list.h"

Axial_Thrust_List_Record Axial_Thrust_List;
