#include "state/section_shape_kind.h"

int32_t Section_Shape_Kind = 0;
