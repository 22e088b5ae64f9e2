#include "state/section_ei_tables.h"

Section_EI_Tables_Record Section_EI_Tables;
