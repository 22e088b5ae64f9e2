#include "state/py_modifier_table.h"

PY_Modifier_Table_Record PY_Modifier_Table;
