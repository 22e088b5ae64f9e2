#pragma once
// Fixed-width unit words of the run's unit system, set once per call by Set_Unit_Labels and read by every
// report writer. They start as blanks of their width.

#include <string>

struct Report_Unit_Labels_Record {
    std::string Slash_Char = " ";
    std::string Dash_Char = " ";
    std::string Digit_Two = " ";
    std::string Digit_Three = " ";
    std::string Digit_Four = " ";
    std::string Power_Sign = "  ";
    std::string Depth_Unit = "  ";
    std::string Small_Length_Unit = "  ";
    std::string Length_Unit = "   ";
    std::string Force_Unit = "   ";
    std::string Stress_Unit = "    ";
    std::string Pressure_Unit = "    ";
    std::string Force_Per_Length_Unit = "     ";
    std::string Unit_Weight_Unit = "     ";
    std::string Subgrade_Modulus_Unit = "     ";
    std::string Moment_Unit = "     ";
    std::string Moment_Unit_Wide = "        ";
};
extern Report_Unit_Labels_Record Report_Unit_Labels;
