#pragma once
// Area, moment of inertia and plastic section modulus of the steel shapes described by their dimensions, in
// any one length unit (and its square, fourth power and cube). A pipe of outside diameter D and wall t, or an
// H shape of flange width b, depth d, flange thickness tf and web thickness tw (web height d - 2 tf), bent about
// its strong axis (flanges across the bending direction) or its weak axis. No fillets.

struct Pile_Section;

struct Steel_Shape_Properties {
    double area = 0.0;
    double inertia = 0.0;
    double plastic_modulus = 0.0;
};

// pi/4 (D^2 - (D - 2t)^2), pi/64 (D^4 - (D - 2t)^4), (D^3 - (D - 2t)^3) / 6.
Steel_Shape_Properties Pipe_Properties(double D, double t);
// 2 b tf + tw hw, b d^3/12 - (b - tw) hw^3/12, b tf (d - tf) + tw hw^2/4.
Steel_Shape_Properties H_Strong_Axis_Properties(double b, double d, double tf, double tw);
// 2 b tf + tw hw, b^3 (2 tf)/12 + tw^3 hw/12, b^2 tf/2 + tw^2 hw/4.
Steel_Shape_Properties H_Weak_Axis_Properties(double b, double d, double tf, double tw);

// A, I and Z of a steel section (types 4 and 15 to 18) as the analysis takes them: by the formulas of a pipe or
// an H pile, as tabulated for an AISC shape.
Steel_Shape_Properties Steel_Section_Properties(const Pile_Section& s);

// The core of a cased shaft (type 3) that carries its tabulated area and moment of inertia in place of those of
// its dimensions: an H of the AISC strong-axis kind, a pipe of a weak-axis kind.
bool Core_Takes_Tabulated_Properties(const Pile_Section& s);
