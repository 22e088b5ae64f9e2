#pragma once
// The pushover analysis: the pile head is pushed through a series of prescribed deflections with a free head
// (Loading Type 4, zero moment), a fixed head (Loading Type 5, zero slope) or both in turn, under one axial
// thrust; every step is solved as a trial of the pile and recorded in Pushover_Results for the pushover
// writers. The steps are written into Load_Cases 1..N_s. A step that cannot be solved ends the analysis without
// results: Runtime Error 28 (head deflection or largest change not a number) or 48 (deflection limit from the
// eleventh pass on, or no convergence). Does nothing unless "ComputePushover YES" is set, or with an error
// pending.

#include <cstdint>

void Run_Pushover_Analysis();

// The recording of solved step `step` from the solution in the node arrays: the pile-head deflection, moment
// and shear, the largest moment and shear magnitudes along the pile with the depths of the first nodes that
// reached them, and "P.Hinge" when some node is a plastic hinge (else seven blanks).
void Track_Plastic_Hinges(int32_t step);
