#include "engine/length_study.h"

#include "engine/output/not_built.h"

void Ytop_vs_Pile_Length(int32_t) { Report_Phase_Not_Built("The pile length study"); }
