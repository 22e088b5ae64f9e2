#include "state/report_unit_labels.h"

Report_Unit_Labels_Record Report_Unit_Labels;
