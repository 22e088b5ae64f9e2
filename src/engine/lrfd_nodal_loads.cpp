#include "engine/lrfd_nodal_loads.h"

#include "engine/output/not_built.h"

void LRFD_Distributed_Loads() { Report_Phase_Not_Built("The LRFD distributed loads"); }
double Factored_Load_Value(int32_t, int32_t) { return 0.0; }
