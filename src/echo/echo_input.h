#pragma once
// The report header and the echo of all input, with the checks and normalisations made before computing:
// a negative convergence tolerance is reset, the p-y output depths are kept only between the ground surface
// and the pile tip, and in LRFD runs the factored loads and thrusts are prepared. Input errors found on the
// way are recorded and the echo goes on; the first failing check between input blocks (Input Data Errors
// 17 to 22) ends it. The run sequence ends the run when an error is recorded afterwards.

void Echo_Input_Data();
