#pragma once
// The report block of the longitudinal bars that the section analysis uses (reinforced concrete sections):
// the diameter, area and position of every bar, who placed them, the smallest clear spacing between two bars
// and its ratio to the largest aggregate size. Written only for a section with bars.

void Print_Rebar_Positions();
