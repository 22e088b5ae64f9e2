#include "state/section_end_points.h"

Section_End_Points_Record Section_End_Points;
