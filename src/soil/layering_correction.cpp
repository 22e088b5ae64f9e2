#include "soil/layering_correction.h"

void Layering_Correction() {}
