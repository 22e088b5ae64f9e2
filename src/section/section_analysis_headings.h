#pragma once
// The report headings of the section analysis that the run sequence writes around its calls: the heading
// before the first section, with the source of the axial thrusts, and the heading of every section.

// Where the axial thrusts of the moment-curvature tables come from.
enum class Thrust_Source { Input_Values, LRFD_Combinations, Load_Cases };

// "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", the thrust source and the
// number of sections analysed.
void Write_Section_Analysis_Heading(Thrust_Source source);

// "Pile Section No. n:" and its rule.
void Write_Section_Number_Heading(int section);
