#include "results/pile_head_summary.h"

void Print_Pile_Head_Summary() {}
