#include "engine/pushover.h"

#include "engine/output/not_built.h"

void Run_Pushover_Analysis() { Report_Phase_Not_Built("The pushover analysis"); }
