#include "state/lrfd_axial_thrust_list.h"

LRFD_Axial_Thrust_List_Record LRFD_Axial_Thrust_List;
