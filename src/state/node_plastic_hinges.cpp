#include "state/node_plastic_hinges.h"

Node_Plastic_Hinges_Record Node_Plastic_Hinges;
