#include "state/solver_state.h"

Solver_State_Record Solver_State;
