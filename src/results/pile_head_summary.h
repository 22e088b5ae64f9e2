#pragma once
// The summary of the pile-head responses of all load cases.

void Print_Pile_Head_Summary();
