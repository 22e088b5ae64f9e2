#include "engine/load_case_loop.h"

#include "engine/not_built.h"
#include "state/run_control.h"

void Run_Load_Cases(int32_t& converged_case_count) {
    converged_case_count = 0;
    if (Run_Control.Number_Of_Load_Cases_In_Run > 0) Report_Phase_Not_Built("The lateral load-case analysis");
}
