#include "results/lrfd_checks.h"

#include "engine/output/not_built.h"
#include "state/run_control.h"

namespace {

// The summary asks for several tables of checks; the first one not built ends the run.
void Report_Checks_Not_Built() {
    if (!Run_Has_Error()) Report_Phase_Not_Built("The LRFD performance check of the load combinations");
}

}  // namespace

void Print_LRFD_Performance(const Column_Layout&) { Report_Checks_Not_Built(); }

void Print_LRFD_Extremes() { Report_Checks_Not_Built(); }
