#include "state/load_case_results.h"

Load_Case_Results_Record Load_Case_Results;

void Clear_Load_Case_Results() {
    Load_Case_Results_Record& r = Load_Case_Results;
    r.Case_Completed.Fill(false);
    for (auto* table : {&r.Case_Head_Deflection, &r.Case_Head_Rotation, &r.Case_Head_Moment, &r.Case_Head_Shear,
                        &r.Case_Top_Deflection, &r.Case_Top_Rotation, &r.Case_Top_Shear, &r.Case_Max_Moment,
                        &r.Case_Max_Shear})
        table->Fill(0.0);
    r.Case_Node_Moment.Zero();
    r.Case_Node_Shear.Zero();
    r.Case_Section_Max_Moment.Fill(0.0);
    r.Case_Section_Max_Moment_Node.Fill(0);
    r.Case_Section_Max_Shear.Fill(0.0);
    r.Node_Max_Deflection.Fill(0.0);
}
