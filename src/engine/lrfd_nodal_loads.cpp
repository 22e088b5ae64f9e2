#include "engine/lrfd_nodal_loads.h"

#include "engine/output/not_built.h"
#include "state/run_control.h"

void LRFD_Distributed_Loads() { Report_Phase_Not_Built("The LRFD distributed loads"); }

double Factored_Load_Value(int32_t, int32_t) {
    // Asked for every node: the first node ends the run.
    if (!Run_Has_Error()) Report_Phase_Not_Built("The factored LRFD nodal loads");
    return 0.0;
}
