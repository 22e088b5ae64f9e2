#pragma once
// The plot records and the report section of the pushover analysis: the planned step counts ("Line 16po")
// before the steps, the node records of every solved step ("Line 9po", "Line 10po"), and after the last step the
// section "Results of Push-over Analysis" with one table row and one "Line 17" record per step, "Line 16" with the
// counts of steps solved, and "Line 17a" at the first step of each head fixity that formed a plastic hinge.

#include <cstdint>

// "Line 16po": Pushover_Steps_Pinned, Pushover_Steps_Fixed (the planned counts) and Pushover_Head_Fixity.
void Write_Pushover_Step_Counts();

// "Line 9po" for `step` with completion code 1, then "Line 10po" for every node of the solution in Pile_Nodes.
void Write_Pushover_Load_Records(int32_t step);

// The report section and "Line 16", "Line 17", "Line 17a" from Pushover_Results: the pinned-head steps
// 1..Pushover_Steps_Pinned first, then the fixed-head steps. Nothing unless "ComputePushover YES" is set.
void Write_Pushover_Results();
