#pragma once
// The moment-curvature analysis of a section cut into slices (types 0 to 10 and 15 to 18): its dimension
// block (which fills the rest of Active_Section), Copy_Section_Thrusts, one curve per thrust and the copy of
// the curves into Section_EI_Tables with Store_Curve_Thrusts.

void Analyse_Sliced_Section(int section);
