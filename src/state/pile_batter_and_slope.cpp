#include "state/pile_batter_and_slope.h"

Pile_Batter_And_Slope_Record Pile_Batter_And_Slope;
