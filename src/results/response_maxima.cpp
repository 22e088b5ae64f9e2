#include "results/response_maxima.h"

#include <cmath>

#include "pile/node_response_from_deflections.h"
#include "results/output_verification.h"
#include "state/node_response.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"

bool Keep_Larger_Magnitude(double& kept, double value) {
    if (!(std::fabs(value) > std::fabs(kept))) return false;
    kept = value;
    return true;
}

Pile_Response_Maxima Scan_Max_Moment_Shear() {
    Pile_Response_Maxima maxima;
    Start_Output_Verification();
    const int n = Solver_State.Num_Nodes;
    for (int i = 1; i <= n; ++i) {
        Node_Response_From_Deflections(i);
        const Node_Response_Record& r = Node_Response;
        if (i == 1) {
            maxima.head_deflection = Pile_Nodes.Y(1);
            maxima.head_rotation = r.Head_Rotation;
            maxima.head_moment = r.M_At_Node;
            maxima.head_shear = r.V_At_Node;
        }
        if (Keep_Larger_Magnitude(maxima.max_moment, r.M_At_Node)) maxima.depth_of_max_moment = Pile_Nodes.X(i);
        if (Keep_Larger_Magnitude(maxima.max_shear, r.V_At_Node)) maxima.depth_of_max_shear = Pile_Nodes.X(i);
        Add_Node_To_Output_Verification(i);
    }
    Add_Node_To_Output_Verification(n + 1);
    return maxima;
}
