#include "state/mc_column_layout.h"

MC_Column_Layout_Record MC_Column_Layout;
