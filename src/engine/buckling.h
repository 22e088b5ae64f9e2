#pragma once
// The pile buckling analysis.

void Pile_Buckling_Analysis();
