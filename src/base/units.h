#pragma once
// Conversion factors between units, each written once. US customary input gives lengths in feet, strengths in
// psf and unit weights in pcf; the pile works in inches, pounds, psi and pounds per cubic inch, and the section
// analysis of a US customary run in kips and ksi. SI runs work in metres, kN and kPa throughout.

constexpr double Inches_Per_Foot = 12.0;
constexpr double Square_Inches_Per_Square_Foot = 144.0;  // psf per psi
constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;   // pcf per pound per cubic inch
constexpr double Pounds_Per_Kip = 1000.0;
constexpr double Millimetres_Per_Metre = 1000.0;
constexpr double Metres_Per_Millimetre = 0.001;
constexpr double Square_Millimetres_Per_Square_Metre = 1.0e6;
constexpr double Metres_Per_Inch = 0.0254;
constexpr double Millimetres_Per_Inch = 25.4;
constexpr double Psf_Per_Kpa = 20.8854351212083;
constexpr double Kilopascals_Per_Psi = 6.894757293168;
constexpr double Pounds_Per_Inch_Per_Kilonewton_Per_Metre = 5.710146660845636;

// A pressure in psf from psi, a unit weight in pcf from pounds per cubic inch.
constexpr double Psf_Of_Psi(double psi) { return Square_Inches_Per_Square_Foot * psi; }
constexpr double Pcf_Of_Pci(double pci) { return Cubic_Inches_Per_Cubic_Foot * pci; }

// Pounds per kip in a US customary run, whose section tables hold kips where the pile holds pounds; 1 in SI,
// where both hold kN.
constexpr double Kilo_Factor(bool us_customary) { return us_customary ? Pounds_Per_Kip : 1.0; }
