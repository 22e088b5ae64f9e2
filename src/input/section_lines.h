#pragma once
// Reading helpers shared by the readers of the SECTIONS block. They work on section Current_Section_Number
// and read one value (or one text line) per line. SI input gives cross-section dimensions in millimetres,
// which are stored in metres (areas in m2, moments of inertia in m4, plastic moduli in m3).

#include <cstdint>
#include <string>
#include <string_view>

#include "state/pile_sections.h"

Pile_Section& Current_Section();

// What is being read, for the reader's error blocks: "the data of section k of the SECTIONS block".
std::string Current_Section_What();

// Input Data Error 57, naming the section and the value, unless |value| <= Largest_Input_Value (or, for
// `what` given, unless the value is finite: a value derived from others, named by `what`). Returns true when
// the value passes.
bool Check_Section_Value(double value, std::string_view what = {});

bool Read_Section_Int(int32_t& value);
bool Read_Section_Real(double& value);          // stored as given, checked as above
bool Read_Section_Text(std::string& line);      // a whole line, 256 characters
bool Read_Section_Dimension(double& value);     // in, or mm stored in m
bool Read_Section_Area(double& value);          // in2, or mm2 stored in m2
bool Read_Section_Inertia(double& value);       // in4, or mm4 stored in m4
bool Read_Section_Plastic_Modulus(double& value);  // in3, or mm3 stored in m3

// The AISC family code, shape code, shape type line and shape name line.
bool Read_AISC_Identity(Pile_Section& section);

// A length, area, moment of inertia or plastic modulus of the section as stored (in, or m) in the units of the
// input (" in", or " mm"), and a stress, modulus or force as given (" psi", or " kPa"; " lbs", or " kN"), for the
// messages of the section errors.
std::string Section_Length_Text(double length);
std::string Section_Small_Length_Text(double length);             // three significant digits, for an overlap
std::string Section_Area_Text(double area);                        // " sq. in.", or " sq. mm"
std::string Section_Inertia_Text(double inertia);                  // " in^4", or " mm^4"
std::string Section_Plastic_Modulus_Text(double plastic_modulus);  // " in^3", or " mm^3"
std::string Section_Stress_Text(double stress);
std::string Section_Force_Text(double force);

// Input Data Error 42 unless 0 <= wall <= diameter / 2: a pipe wall that is negative or thicker than half the
// pipe's diameter belongs to no pipe. `pipe` names it ("steel pipe", "casing", ...). Returns true when it fits.
bool Check_Pipe_Wall(double diameter, double wall, std::string_view pipe);

// A pipe's diameter and wall thickness lines, the wall checked as above.
bool Read_Pipe_Dimensions(double& diameter, double& wall, std::string_view pipe);

// The four dimension lines of an H or AISC shape: flange width, depth, flange thickness, web thickness.
bool Read_Steel_Shape_Dimensions(Pile_Section& section, double& flange_width, double& depth);
