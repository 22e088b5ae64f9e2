// Instances of the records of the material laws.
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/material_point_flags.h"
#include "state/reinforcement_steel.h"
#include "state/strain_hardening_parameters.h"

Concrete_Law_Parameters_Record Concrete_Law_Parameters;
Confined_Concrete_Parameters_Record Confined_Concrete_Parameters;
Strain_Hardening_Parameters_Record Strain_Hardening_Parameters;
Material_Point_Flags_Record Material_Point_Flags;
Reinforcement_Steel_Record Reinforcement_Steel;
