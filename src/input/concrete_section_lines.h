#pragma once
// The line groups that concrete sections share: concrete, longitudinal bars, confinement and the option
// that adjusts the softening of the moment-curvature curve. Each works on section Current_Section_Number.

void Read_Concrete();
void Read_Rebar();
void Read_Confinement();
void Read_Softening_Option();
