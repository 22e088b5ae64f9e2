#pragma once
// The summary of the pile-head responses of all load cases: one table row and one plot record "Line 13" per
// case that reached a solution, the largest pile-head deflection and rotation of all cases and, in LRFD runs,
// the LRFD capacity checks. Called once after the load-case loop; reads Load_Case_Results.

void Print_Pile_Head_Summary();
