#pragma once
// Properties of the pile section at the depth last asked of Section_Properties_At_Depth. A scratch record:
// every evaluation overwrites all five values and readers use them at once.

struct Current_Section_Properties_Record {
    double Current_Width = 0.0;     // width or diameter: the pile width of every p-y model
    double Current_Inertia = 0.0;
    double Current_Area = 0.0;
    double Current_EI = 0.0;        // bending stiffness
    double Current_Second_Dimension = 0.0;  // depth of a rectangle, wall of a pipe; fibre distance of an
                                            // embedded pole
};
extern Current_Section_Properties_Record Current_Section_Properties;
