#include "results/stiffness_results.h"

#include "engine/output/not_built.h"
#include "state/run_control.h"

void Write_Stiffness_Matrix_Results() {
    // Called after the analysis whatever it recorded: an error of the analysis is the run's.
    if (Run_Has_Error()) return;
    Report_Phase_Not_Built("The report of the pile-head stiffness matrix");
}
