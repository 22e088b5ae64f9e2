#include "state/m_ei_curvature_tables.h"

M_EI_Curvature_Tables_Record M_EI_Curvature_Tables;
