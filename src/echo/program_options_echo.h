#pragma once
// The "Program Options and Settings" section of the report. A negative convergence tolerance is reset here
// to the default of the unit system, and the load cases use the reset value.

void Echo_Program_Options();
