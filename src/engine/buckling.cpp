#include "engine/buckling.h"

#include "engine/output/not_built.h"

void Pile_Buckling_Analysis() { Report_Phase_Not_Built("The pile buckling analysis"); }
