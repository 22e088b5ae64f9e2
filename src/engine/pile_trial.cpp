#include "engine/pile_trial.h"

#include <algorithm>
#include <cmath>

#include "engine/lrfd_nodal_loads.h"
#include "engine/output/messages.h"
#include "engine/pile/nodal_bending_stiffness.h"
#include "engine/pile/pile_discretisation.h"
#include "engine/output/run_files.h"
#include "engine/pile/section_properties_at_depth.h"
#include "engine/pile/solver.h"
#include "soil/py_dispatcher.h"
#include "soil/py_models.h"
#include "state/current_section_properties.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/load_cases.h"
#include "state/node_response.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"
#include "state/text.h"
#include "state/warning_log.h"

namespace {

// Secant soil modulus of every node below the ground surface before its p-y model has run.
constexpr double Initial_Soil_Modulus = 50000.0;

bool Nonlinear_Bending_Stiffness() { return Program_Options.i_Analysis_Type >= Analysis_Type_Lateral; }

// ---------------------------------------------------------------------------------------------------------
// Set-up

void Place_Nodes(const Pile_Trial_Switches& switches) {
    Pile_Nodes_Record& nodes = Pile_Nodes;
    const int n = Solver_State.Num_Nodes;
    const double cosine = std::cos(Pile_Batter_And_Slope.Pile_Batter_Angle);
    const bool distributed = switches.distributed_loads && !Program_Options.UseLRFD;
    for (int k = 1; k <= n; ++k) {
        // The tip lies exactly at the pile length, also for its load term and vertical depth.
        nodes.X(k) = k == n ? Pile_Sections.Pile_Length : (k - 1) * Solver_State.h;
        nodes.X_Vertical(k) = nodes.X(k) * cosine;
        if (distributed) {
            nodes.W(k) = Distributed_Load_At_Depth(nodes.X(k), Run_Control.Distributed_Load_Profile);
            nodes.W2(k) = nodes.W(k);
        }
        Section_Properties_At_Depth(nodes.X(k));
        nodes.EI(k) = Current_Section_Properties.Current_EI;
        if (switches.set_elastic_stiffness) nodes.EI_Elastic(k) = Current_Section_Properties.Current_EI;
    }
}

bool Profile_Given(int32_t profile) { return Soil_Movement_Profiles.Soil_Movement_Points(profile) > 1; }

void Set_Soil_Movement(const Pile_Trial& trial) {
    const int n = Solver_State.Num_Nodes;
    if (trial.switches.soil_movement == Soil_Movement_Source::Profile_0_When_Given) {
        if (Profile_Given(0)) Interpolate_Soil_Movement_To_Nodes(n, 0);
        return;
    }
    if (Program_Options.Soil_Movement_One && Profile_Given(0)) Interpolate_Soil_Movement_To_Nodes(n, 0);
    if (Program_Options.Soil_Movement_All && Profile_Given(trial.load_case))
        Interpolate_Soil_Movement_To_Nodes(n, trial.load_case);
}

void Set_Factored_Load_Terms(int32_t combination) {
    for (int k = 1; k <= Max_Node_Index; ++k) {
        Pile_Nodes.W(k) = 0.0;
        Pile_Nodes.W2(k) = 0.0;
    }
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        Pile_Nodes.W(k) = Factored_Load_Value(k, combination);
        Pile_Nodes.W2(k) = Pile_Nodes.W(k);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The p-y models of the layers and their rock bookkeeping

// What the dispatch loops do around a layer's p-y model, by its soil-model code.
void Set_Layer_Node_Range(int layer) {
    Solver_State.Layer_First_Node = Layer_Node_Ranges.i_TopNodeInLayer(layer);
    Solver_State.Layer_Last_Node = Layer_Node_Ranges.i_BottomNodeInLayer(layer);
}

void Mark_Below_Rock_When_Counted(int layer) {
    if (Layer_Node_Ranges.Rock_Layer_Count > 0) Layer_Node_Ranges.Layer_Below_Rock(layer) = true;
}

// The layers whose models build the initial moduli: "Vuggy LS", and "MassRock" when asked.
bool Runs_In_Set_Up(int layer, bool massive_rock) {
    const int32_t code = Soil_Layers.i_SoilLayer_py_Type(layer);
    return code == Vuggy_Limestone_Code || (massive_rock && code == Massive_Rock_Code);
}

// Es of every node before the first pass. The rock layers' models run once for every node, and the rock
// count goes on from where the last update pass left it.
void Set_Initial_Soil_Moduli(bool massive_rock) {
    const int layers = Soil_Layers.i_Number_of_Layers;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        Pile_Nodes.Es(k) = Solver_State.Ground_Surface_Depth > Pile_Nodes.X_Vertical(k) ? 0.0 : Initial_Soil_Modulus;
        for (int a = 1; a <= layers; ++a) {
            if (Layer_Node_Ranges.i_TopNodeInLayer(a) == 0 || !Runs_In_Set_Up(a, massive_rock)) continue;
            Set_Layer_Node_Range(a);
            Run_Py_Model(a);
            Mark_Below_Rock_When_Counted(a);
            if (Run_Has_Error()) return;
            ++Layer_Node_Ranges.Rock_Layer_Count;
        }
    }
}

// One layer's model in an update pass, then the rock bookkeeping that the next layers read.
void Run_Layer_Model(int layer) {
    if (!Py_Model_Of_Layer(layer)) return;  // no p-y model: the layer is passed over
    Set_Layer_Node_Range(layer);
    Py_Curve_Context.Current_Curve_Direction = 0;
    Py_Curve_Context.Num_Curve_Directions = 1;
    Run_Py_Model(layer);
    if (Run_Has_Error()) return;
    Update_Rock_Layer_Bookkeeping(layer);
}

void Write_Layer_Without_Nodes_Error(int layer) {
    const std::string a = std::to_string(layer);
    const std::string unit(Trim_Right(Report_Unit_Labels.Length_Unit));
    const double thickness = Soil_Layers.XLayerBottom(layer) - Soil_Layers.XLayerTop(layer);
    const int increments = Solver_State.Num_Nodes - 1;
    const std::string needed = Increments_Needed_Text(thickness);
    auto thickness_line = [&](Decimal_Mark mark) {
        return "          The thickness of layer " + a + " is " + Format_Fixed(thickness, 0, 3, mark) + " " + unit +
               " and the pile increment length is " + Format_Fixed(Pile_Sections.Pile_Length / increments, 0, 3, mark) +
               " " + unit;
    };
    const std::string problem = "Problem:  The thickness of layer " + a + " was too thin to contain a nodal point.";
    Write_Lines(Report_File,
                {"", "", "**** Runtime Error No. 29 ****", "", problem,
                 "          This layer lacks a nodal point and this prevents the correct computation ",
                 "          of p-y curves for the layer. ", thickness_line(Report_File.Mark()),
                 "          The number of pile increments is " + std::to_string(increments) + ".",
                 "          The estimated minimum number of increments needed to get at least one ",
                 "          nodal point in the layer is " + needed + ".", "",
                 "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed ",
                 "          in Ramlo. If this error occurs with the maximum number of pile increments, ",
                 "          you will need to combine the thinnest soil layer with an adjacent layer.", "", ""});
    Write_Lines(Run_Message_File,
                {"", "", "**** Runtime Error No. 29 ****", "", problem,
                 "          This layer lacks a nodal point and this prevents the correct computation of the layer's "
                 "p-y curves. ",
                 thickness_line(Run_Message_File.Mark()),
                 "          The current number of pile increments is " + std::to_string(increments) + ".",
                 "          The estimated minimum number of increments needed to get at least one nodal point in the "
                 "layer is " + needed + ".",
                 "",
                 "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Ramlo.",
                 "          If this error occurs with the maximum number of pile increments, you will need to combine "
                 "the thinnest",
                 "          soil layer with an adjacent layer.", "", ""});
    Run_Control.Error_Number = Runtime_Error_Base + 29;
}

// The update of the secant moduli after a pass: every layer's p-y model in turn.
void Run_Py_Update_Pass(int32_t it, bool check_layers_without_nodes) {
    Layer_Node_Ranges.Rock_Layer_Count = 0;
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        if (Layer_Node_Ranges.i_TopNodeInLayer(a) != 0) {
            Run_Layer_Model(a);
            if (Run_Has_Error()) return;
        }
        if (check_layers_without_nodes && it == 1 && a > 1 && Layer_Lacks_Nodes(a)) {
            Write_Layer_Without_Nodes_Error(a);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Passes

void Keep_Pass(Trial_Result& result, const Iteration_Record& pass) {
    if (result.last_pass_count < Kept_Iteration_Count) {
        result.last_passes(++result.last_pass_count) = pass;
        return;
    }
    for (int i = 1; i < Kept_Iteration_Count; ++i) result.last_passes(i) = result.last_passes(i + 1);
    result.last_passes(Kept_Iteration_Count) = pass;
}

void Clear_Running_Extremes() {
    Node_Response.Max_Moment = 0.0;
    Node_Response.Max_Stress = 0.0;
    Node_Response.Max_Shear = 0.0;
}

}  // namespace

void Set_Up_Pile_Trial(const Pile_Trial& trial) {
    const Pile_Trial_Switches& switches = trial.switches;
    const int n = Solver_State.Num_Nodes;
    Place_Nodes(switches);
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (Program_Options.UseLRFD && switches.lrfd_distributed_loads) {
        LRFD_Distributed_Loads();
        if (Run_Has_Error()) return;
    }
    Set_Soil_Movement(trial);
    if (!trial.progress_line.empty()) Run_Message_File.Line(trial.progress_line);
    if (switches.clear_warning_log) Clear_Warning_Log();
    for (int k = 1; k <= Max_Node_Index; ++k) Pile_Nodes.Y(k) = 0.0;
    if (Program_Options.UseLRFD && switches.factored_lrfd_loads) Set_Factored_Load_Terms(trial.load_case);
    Set_Initial_Soil_Moduli(switches.massive_rock_in_setup);
    if (Run_Has_Error()) return;
    Apply_Pile_Head_Condition(trial.head);
    if (Nonlinear_Bending_Stiffness()) {
        Update_Node_EI_At_Axial_Load();
        if (Run_Has_Error()) return;
    }
    if (switches.initial_py_curves) Compute_Py_Curves(1);
}

void Iterate_Pile_Trial(const Pile_Trial& trial, Trial_Result& result) {
    const Pile_Trial_Switches& switches = trial.switches;
    const Solver_State_Record& s = Solver_State;
    const int32_t limit = Program_Options.IterationsLimit;
    const double tolerance = Program_Options.ConvergenceTolerance;
    result = Trial_Result{};
    for (int32_t it = 1; it <= limit; ++it) {
        result.iterations = it;
        Clear_Running_Extremes();
        Solve_Pile_Deflections(it);
        if (Run_Has_Error()) {
            result.ending = Trial_Ending::Run_Error;
            return;
        }
        const double y_top = Pile_Nodes.Y(1);
        if (switches.test_not_a_number && (std::isnan(y_top) || std::isnan(s.Max_Change))) {
            result.ending = Trial_Ending::Not_A_Number;
            return;
        }
        const Iteration_Record pass{it, y_top, s.Max_Change, s.Node_Max_Change, s.Change_Of_Max_Change};
        if (switches.write_iteration_lines)
            Run_Message_File.Line(Iteration_Line_Text(pass, "Y(top) =", Run_Message_File.Mark()));
        Solver_State.Min_Max_Change = it == 1 ? s.Max_Change : std::min(s.Min_Max_Change, s.Max_Change);
        if (it > limit - Kept_Iteration_Count) Keep_Pass(result, pass);

        const double change = std::fabs(s.Max_Change);
        if (change <= tolerance && it > 5) {
            result.ending = Trial_Ending::Converged;
            return;
        }
        if (change > tolerance && it >= switches.deflection_limit_from_pass &&
            std::fabs(y_top) >= Program_Options.MaxDeflectionLimit) {
            result.ending = Trial_Ending::Deflection_Limit;
            return;
        }
        Run_Py_Update_Pass(it, switches.check_layers_without_nodes);
        if (Run_Has_Error()) {
            result.ending = Trial_Ending::Run_Error;
            return;
        }
        if (Nonlinear_Bending_Stiffness()) {
            Update_Node_EI_At_Axial_Load();
            if (Run_Has_Error()) {
                result.ending = Trial_Ending::Run_Error;
                return;
            }
        }
    }
    result.ending = Trial_Ending::Iteration_Limit;
    result.iterations = limit + 1;
}

void Run_Pile_Trial(const Pile_Trial& trial, Trial_Result& result) {
    result = Trial_Result{};
    Set_Up_Pile_Trial(trial);
    if (Run_Has_Error()) return;
    Iterate_Pile_Trial(trial, result);
}

std::string Iteration_Line_Text(const Iteration_Record& pass, std::string_view label, Decimal_Mark mark) {
    std::string line = "Iteration " + std::to_string(pass.it) + ",";
    constexpr std::size_t Label_Column = 17;  // the label starts in column 17
    if (line.size() < Label_Column - 1) line.append(Label_Column - 1 - line.size(), ' ');
    line += label;
    line += Format_Scientific(pass.y_top, 12, 4, mark);
    line += ", dYmax =" + Format_Scientific(pass.max_change, 12, 4, mark);
    line += " at node " + std::to_string(pass.node);
    line += ", Delta dYmax =" + Format_Scientific(pass.change_of_max_change, 12, 4, mark);
    return line;
}
