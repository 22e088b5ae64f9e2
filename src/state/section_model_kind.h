#pragma once
// The model kind of the section being analysed: how it is sliced, how its component forces and moments are
// summed, which capacity formulas apply and which columns its moment-curvature report shows. Set by the
// section driver from the section type; the elastic and user-curve types set none and leave the kind of the
// section before.

#include <cstdint>

enum Section_Model_Kind_Code : int32_t {
    Model_Kind_Square_Pile = 1,                       // "Square Pile"
    Model_Kind_Square_Pile_With_Core = 2,             // "Square Pile with Core"
    Model_Kind_Drilled_Shaft = 3,                     // "Drilled Shaft or Round Pile"
    Model_Kind_Shaft_With_H_Insert = 4,               // "Drilled Shaft with H-pile Insert" (no type uses it)
    Model_Kind_Shaft_With_Pipe_Insert = 5,            // "Drilled Shaft with Pipe Insert"
    Model_Kind_Shaft_With_Casing = 6,                 // "Drilled Shaft with Permanent Casing"
    Model_Kind_Shaft_With_Casing_And_Core = 7,        // "Drilled Shaft with Casing and Core"
    Model_Kind_Shaft_With_Casing_And_H_Pile = 8,      // "Drilled Shaft with Casing and H-Pile" (no type uses it)
    Model_Kind_Steel_Pipe = 9,                        // "Steel Pipe Pile"
    Model_Kind_Noncircular_Pile = 10,                 // "Noncircular_Pile Shaft"
    Model_Kind_Composite_Pile = 11,                   // "Composite Pile"
    Model_Kind_Rectangular_Confined = 12,             // "Rectangular Pile Confined"
    Model_Kind_Drilled_Shaft_Confined = 13,           // "Drilled Shaft Confined"
    Model_Kind_Casing_And_H_Strong_Core = 14,         // "Drilled Shaft with Casing and H Strong Core"
    Model_Kind_Casing_And_H_Weak_Core = 15,           // "Drilled Shaft with Casing and H Weak Core"
    Model_Kind_Steel_H_Strong = 16,                   // "Steel H Strong Pile"
    Model_Kind_Steel_H_Weak = 17,                     // "Steel H Weak Pile"
};

extern int32_t Section_Model_Kind;  // a Section_Model_Kind_Code; 0 before the first sliced section
