#include "state/run_control.h"

Run_Control_Record Run_Control;
