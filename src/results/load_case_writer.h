#pragma once
// The report tables and plot records of one load case, and what the later writers keep of it in
// Load_Case_Results.
//
// For a converged case the writer walks the pile from the head to the tip, evaluates every node, keeps the
// extremes of the case, checks the solution's equilibrium segment by segment (output_verification.h), writes
// the plot records "Line 9" (case 1 only), "Line 9a" and one "Line 10" per node and, unless the report is limited
// to summaries, the case title, the pile-head conditions, the nodal results table (runs with nonlinear bending
// stiffness), the verdict of the verification and the output summary. A case without a solution only writes
// "Line 9" (case 1) and "Line 9a" with completion code 0 and marks the case not completed.

#include <cstdint>
#include <string_view>

void Write_Load_Case_Results(int32_t load_case, int32_t iteration, bool converged);

// The per-node bookkeeping of the writer for node `node`, whose response Node_Response_From_Deflections has just
// set: the running extremes of Node_Response, the section maxima of the case, and the soil reaction p.
void Update_Response_Maxima(int node, int32_t load_case);

// The soil reaction p of node `node` into P_At_Node and P of the node: -Es (Y - Y_Soil) with soil movement, else
// -Es Y; 0 for a product that is not a number at a deflection of exactly 0.
void Set_Node_Soil_Reaction(int node);

// The plot record of a solved node whose response and soil reaction have just been set: depth, deflection,
// slope, moment, shear, soil reaction and bending stiffness (deflection, moment, shear and p as 0 below 1e-20),
// the plastic-hinge flag in 3 columns, then the label: `record` ("Line 10"), "(", the node in 3 columns and
// the quantities of the unit system (`si_quantities` in SI runs).
void Write_Node_Plot_Record(int node, std::string_view record, std::string_view si_quantities);
