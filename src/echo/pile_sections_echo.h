#pragma once
// Echo of the pile sections: the pile summary with its diameters against depth, then every section by its
// type. It also completes the user moment curves of type-13 sections before any computation (the missing
// curvature or bending-stiffness column and the elastic-plastic mark) and checks that every section end
// point has a width above zero (Input Data Error 27).

void Echo_Pile_Sections();
