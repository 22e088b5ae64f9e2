#include "state/node_sections.h"

Node_Sections_Record Node_Sections;
