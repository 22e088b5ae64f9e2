#pragma once
// The shape kind of the section being analysed, read by the prestress capacity estimates. Set by the section
// driver from the section type; the octagonal piles share the kinds of the square ones, and no type has 10.

#include <cstdint>

enum Section_Shape_Kind_Code : int32_t {
    Shape_Kind_Rectangular_Concrete = 1,
    Shape_Kind_Drilled_Shaft = 2,
    Shape_Kind_Cased_Shaft = 3,
    Shape_Kind_Cased_Shaft_With_Core = 4,
    Shape_Kind_Steel_Pipe = 5,                        // also an AISC pipe
    Shape_Kind_Round_Prestressed = 6,
    Shape_Kind_Round_Hollow_Prestressed = 7,
    Shape_Kind_Square_Prestressed = 8,                // and octagonal
    Shape_Kind_Square_Hollow_Prestressed = 9,         // and octagonal hollow
    Shape_Kind_Elastic = 11,
    Shape_Kind_Elastic_With_Moment_Capacity = 12,
    Shape_Kind_User_Curves = 13,
    Shape_Kind_Micropile = 14,
    Shape_Kind_H_Strong_Axis = 15,                    // H pile or AISC shape
    Shape_Kind_H_Weak_Axis = 16,
};

extern int32_t Section_Shape_Kind;  // a Section_Shape_Kind_Code
