#pragma once
// The axial forces and moments of the components of the section being analysed at the last evaluation of the
// neutral-axis search (forces) and at the last point summed (moments). Compression positive; a moment is
// positive when the compressive forces lie above mid-depth. Kips and in-kips, or kN and kN-m. Overwritten by
// every evaluation.

struct Section_Force_Results_Record {
    double Concrete_Force = 0.0;        // section concrete (confined sections: confined plus cover concrete)
    double Rebar_Force = 0.0;           // bars or strands
    double Casing_Force = 0.0;          // casing or steel pipe wall
    double Core_Force = 0.0;            // core steel
    double Inner_Concrete_Force = 0.0;  // concrete filling a core
    double HPile_Force = 0.0;           // H shape
    double Section_Axial_Force = 0.0;   // the whole section: the sum of its components
    double Concrete_Moment = 0.0;
    double Rebar_Moment = 0.0;
    double Casing_Moment = 0.0;
    double Core_Moment = 0.0;
    double Core_Concrete_Moment = 0.0;
    double HPile_Moment = 0.0;
};
extern Section_Force_Results_Record Section_Force_Results;
