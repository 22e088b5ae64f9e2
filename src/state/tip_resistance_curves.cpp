#include "state/tip_resistance_curves.h"

Tip_Resistance_Curves_Record Tip_Resistance_Curves;
