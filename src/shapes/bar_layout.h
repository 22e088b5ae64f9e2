#pragma once
// Generated layouts of longitudinal bars: bundles of one to three bars spread evenly on a circle or on the
// perimeter of a rectangle, positions measured from the section centre (x across the width, y along the
// depth) in the caller's length unit. Both check the geometry first; each failed check writes its runtime
// error block (39 to 44, 51, 52). After any error no bar is placed (the arrays keep what they held) and the layout
// returns false; on success the 300 entries are cleared and the bars fill entries 1 onwards.

#include "base/table.h"
#include "state/pile_sections.h"

using Bar_Positions = Table<double, Max_Bars>;

// D is the diameter of the concrete circle that holds the bars, cover the clear cover, bar_diameter the
// diameter of one bar (a magnitude above 100 is taken as 0, also in the caller's variable).
bool Layout_Circular_Rebar(Bar_Positions& X, Bar_Positions& Y, double D, double cover, double& bar_diameter,
                           int bundles, int bars_per_bundle);

// The bars of `bundles` bundles of `bars_per_bundle` bars of diameter db whose centres lie on the circle of radius
// R, as Layout_Circular_Rebar places them once its checks have passed (bundles 1 to 300 of 1 to 3 bars, R > 0).
void Place_Circular_Bars(Bar_Positions& X, Bar_Positions& Y, double R, double db, int bundles, int bars_per_bundle);

// The diameter of the concrete circle that holds a drilled shaft's cage: inside the casing of a cased shaft.
double Cage_Circle_Diameter(const Pile_Section& s);

// W and H the section width and depth; along_width and along_depth the bundle positions on the faces across
// the width and across the depth (corners shared). The positions must number exactly `bundles`.
bool Layout_Rectangular_Rebar(Bar_Positions& X, Bar_Positions& Y, double W, double H, double cover,
                              double& bar_diameter, int bundles, int along_width, int along_depth,
                              int bars_per_bundle);

// Number of bundle positions on the perimeter of an along_width x along_depth grid.
int Rectangle_Perimeter_Positions(int along_width, int along_depth);
