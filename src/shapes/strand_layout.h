#pragma once
// Strands placed automatically on the four faces of a square pile, on the square of half-side
// (width - strand diameter) / 2 - cover about the centre, evenly spaced from corner to corner and counter-
// clockwise from the bottom-left corner; an odd last strand goes to the centre. Layout 1 puts the strands
// that do not share evenly on the bottom and top faces, layout 2 on the side faces.
//
// A negative half-side writes its runtime error block and places nothing (false); otherwise strands 1 to
// count receive their positions (true).

#include "shapes/bar_layout.h"

bool Autoposition_Strands_Square_1(Bar_Positions& X, Bar_Positions& Y, double width, double cover,
                                   double strand_diameter, int count);
bool Autoposition_Strands_Square_2(Bar_Positions& X, Bar_Positions& Y, double width, double cover,
                                   double strand_diameter, int count);
