#pragma once
// The unit words of the section reports, each blank-padded to 8 characters. Set by the section driver for
// the unit system of Section_Unit_Code.

#include <string>

struct Section_Unit_Labels_Record {
    std::string Length_Label = "        ";     // "in" / "m"
    std::string Stress_Label = "        ";     // "ksi" / "kPa"
    std::string Force_Label = "        ";      // "kips" / "kN"
    std::string Curvature_Label = "        ";  // "rad/in" / "rad/m"
    std::string Area_Label = "        ";       // "sq. in." / "sq. m"
    std::string Inertia_Label = "        ";    // "in^4" / "m^4"
};
extern Section_Unit_Labels_Record Section_Unit_Labels;
