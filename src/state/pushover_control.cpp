#include "state/pushover_control.h"

Pushover_Control_Record Pushover_Control;
