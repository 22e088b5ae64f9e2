#include "state/working_curve.h"

Working_Curve_Record Working_Curve;
