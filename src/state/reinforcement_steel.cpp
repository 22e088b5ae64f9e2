#include "state/reinforcement_steel.h"

Reinforcement_Steel_Record Reinforcement_Steel;
