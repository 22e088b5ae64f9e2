#include "state/node_soil_movement.h"

Node_Soil_Movement_Record Node_Soil_Movement;
