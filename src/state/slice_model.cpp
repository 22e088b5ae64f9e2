#include "state/slice_model.h"

Slice_Model_Record Slice_Model;
