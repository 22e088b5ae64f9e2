#pragma once
// The pushover analysis.

void Run_Pushover_Analysis();
