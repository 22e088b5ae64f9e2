#pragma once
// Report lines that the pile length study and the buckling analysis share: the unit words of their values and
// the lines of the pile-head condition that their trials are solved for.

#include <string>

// The unit words of the run without their trailing blanks: force ("lbs", "kN"), length ("in", "m") and moment,
// the length and force joined by a dash ("in-lbs", "m-kN").
std::string Force_Unit_Word();
std::string Length_Unit_Word();
std::string Moment_Unit_Word();

enum class Head_Value_Kind { Shear, Moment, Slope, Rotational_Restraint, Deflection, Axial_Load };

// One line of a pile-head condition: its label ("Shear      = "), the value (forces and moments in fixed form
// of width 15 without decimals, deflections and slopes with 5 decimals, the rotational restraint in scientific
// form of width 15 with 7 decimals), then one blank and the unit; a slope has no unit.
void Write_Head_Value_Line(Head_Value_Kind kind, double value);
