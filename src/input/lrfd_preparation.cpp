#include "input/lrfd_preparation.h"

#include "engine/output/not_built.h"

void Echo_LRFD_Load_Groups() { Report_Phase_Not_Built("The LRFD load combinations"); }
