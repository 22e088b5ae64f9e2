#pragma once
// The report header and the echo of all input, with the checks and normalisations made before computing.

void Echo_Input_Data();
