#pragma once
// The prestress report of the section being analysed: whether it has been written (the prestress step runs
// again for every new thrust, its report once per section; the section driver clears the flag) and the text
// of the moment-capacity estimate it used.

#include <string>

struct Prestress_Details_Record {
    bool Prestress_Details_Printed = false;
    std::string Prestress_Capacity_Formula;  // e.g. "Mn = 0.37 D As fpu"
};
extern Prestress_Details_Record Prestress_Details;
