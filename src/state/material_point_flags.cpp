#include "state/material_point_flags.h"

Material_Point_Flags_Record Material_Point_Flags;
