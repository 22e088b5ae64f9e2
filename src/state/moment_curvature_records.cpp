// Instances of the records of the moment-curvature analysis.
#include "state/m_ei_curvature_tables.h"
#include "state/mc_column_layout.h"
#include "state/section_axial_capacities.h"
#include "state/section_force_results.h"

M_EI_Curvature_Tables_Record M_EI_Curvature_Tables;
MC_Column_Layout_Record MC_Column_Layout;
Section_Force_Results_Record Section_Force_Results;
Section_Axial_Capacities_Record Section_Axial_Capacities;
