#include "engine/pile_discretisation.h"

void Assign_Nodes_To_Sections(int) {}
