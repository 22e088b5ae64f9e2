#pragma once
// What the results writer keeps of every load case for the summaries, the LRFD checks, the extended p-y curves
// and the stiffness matrix. Every call starts it blank (a case's section maxima are cleared again before it is
// reported). Internal units.

#include <cstdint>

#include "base/table.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"

struct Load_Case_Results_Record {
    // Per load case. The stiffness-matrix analysis overwrites the four Head values with its steps, so the
    // summaries read the Top copies.
    Table<bool, Max_Load_Cases> Case_Completed;          // the case reached a solution
    Table<double, Max_Load_Cases> Case_Head_Deflection;  // Y of node 1
    Table<double, Max_Load_Cases> Case_Head_Rotation;
    Table<double, Max_Load_Cases> Case_Head_Moment;      // as computed, small values not zeroed
    Table<double, Max_Load_Cases> Case_Head_Shear;
    Table<double, Max_Load_Cases> Case_Top_Deflection;
    Table<double, Max_Load_Cases> Case_Top_Rotation;
    Table<double, Max_Load_Cases> Case_Top_Shear;
    Table<double, Max_Load_Cases> Case_Max_Moment;       // signed, of largest magnitude along the pile
    Table<double, Max_Load_Cases> Case_Max_Shear;

    // Per node 1..505 or section, and input load case: (node, case) and (section, case).
    Table2<double, Max_Node_Index, Max_Input_Load_Cases> Case_Node_Moment;
    Table2<double, Max_Node_Index, Max_Input_Load_Cases> Case_Node_Shear;
    Table2<double, Max_Sections, Max_Input_Load_Cases> Case_Section_Max_Moment;   // signed
    Table2<int32_t, Max_Sections, Max_Input_Load_Cases> Case_Section_Max_Moment_Node;
    Table2<double, Max_Sections, Max_Input_Load_Cases> Case_Section_Max_Shear;    // signed

    // Largest |Y| at node 1..505 over the converged cases; restarted when load case 1 converges.
    Table<double, Max_Node_Index> Node_Max_Deflection;
};
extern Load_Case_Results_Record Load_Case_Results;

// Clears every table of the record (at the start of every call of LGO).
void Clear_Load_Case_Results();
