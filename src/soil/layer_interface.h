#pragma once
// The two layers that meet at an interface of the soil profile, and their kinds there.

#include "soil/py_models.h"

struct Layer_Interface {
    int upper = 0;  // 0: no pair of layers meets at the depth
    int lower = 0;
    Soil_Kind upper_kind = Soil_Kind::None;
    Soil_Kind lower_kind = Soil_Kind::None;
};
