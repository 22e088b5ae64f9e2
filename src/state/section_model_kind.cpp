#include "state/section_model_kind.h"

int32_t Section_Model_Kind = 0;
