#include "engine/pile_trial.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/kept_value_check.h"
#include "base/units.h"
#include "engine/lrfd_nodal_loads.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "pile/distributed_load.h"
#include "pile/nodal_bending_stiffness.h"
#include "pile/node_depths.h"
#include "pile/pile_discretisation.h"
#include "pile/pile_stability.h"
#include "pile/section_properties_at_depth.h"
#include "pile/solver.h"
#include "soil/py_dispatcher.h"
#include "state/current_section_properties.h"
#include "state/layer_node_ranges.h"
#include "state/node_response.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"
#include "state/warning_log.h"

namespace {

// Secant soil modulus of every node below the ground surface before its p-y model has run.
constexpr double Initial_Soil_Modulus = 50000.0;

// A frozen-soil layer has no p-y model: its nodes keep their first modulus, the same stiffness of 50,000 lb/in^2
// in either unit system.
constexpr double Frozen_Soil_Modulus_Psi = 50000.0;

bool Nonlinear_Bending_Stiffness() { return Program_Options.i_Analysis_Type >= Analysis_Type_Lateral; }

// ---------------------------------------------------------------------------------------------------------
// The switches of every kind of trial

constexpr Soil_Movement_Source By_Option = Soil_Movement_Source::Per_Load_Case_Option;
constexpr Soil_Movement_Source Profile_0 = Soil_Movement_Source::Profile_0_When_Given;

// By Trial_Kind, in its order.
constexpr Pile_Trial_Switches Switches_By_Kind[] = {
    // elastic EI, factored, soil movement, clear log, massive rock, initial p-y, not a number, iteration lines,
    // deflection limit from pass, layers without nodes, joins caller's depth values
    {true, true, By_Option, true, true, true, true, true, 11, true, true},           // Load_Case
    {false, false, By_Option, false, false, true, false, false, 11, false, false},   // Length_Study
    {false, false, Profile_0, false, false, false, true, false, 11, false, false},   // Pushover_Step
    {false, false, Profile_0, false, false, false, true, false, 6, false, false},    // Stiffness_Step
    {false, false, Profile_0, false, false, true, false, false, 11, false, false},   // Buckling_Step
};

// ---------------------------------------------------------------------------------------------------------
// Set-up

void Place_Nodes(const Pile_Trial& trial, const Pile_Trial_Switches& switches) {
    Pile_Nodes_Record& nodes = Pile_Nodes;
    Place_Pile_Nodes(Pile_Sections.Pile_Length, Program_Options.NumberPileIncrements);
    // LRFD runs carry the factored loads of their combinations only.
    const bool distributed = !Program_Options.UseLRFD;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        if (distributed) {
            nodes.W(k) = Distributed_Load_At_Depth(nodes.X(k), trial.distributed_load_profile);
            nodes.W2(k) = nodes.W(k);
        }
        const double ei = Section_Properties_At_Depth(nodes.X(k)).Current_EI;
        nodes.EI(k) = ei;
        if (switches.set_elastic_stiffness) nodes.EI_Elastic(k) = ei;
    }
}

bool Profile_Given(int32_t profile) { return Soil_Movement_Profiles.Soil_Movement_Points(profile) > 1; }

void Set_Soil_Movement(const Pile_Trial& trial, const Pile_Trial_Switches& switches) {
    const int n = Solver_State.Num_Nodes;
    if (switches.soil_movement == Soil_Movement_Source::Profile_0_When_Given) {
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

double Frozen_Soil_Modulus() {
    return SI_Run() ? Frozen_Soil_Modulus_Psi * Kilopascals_Per_Psi : Frozen_Soil_Modulus_Psi;
}

double Initial_Modulus_At(int k) {
    if (Depth_Above(Pile_Nodes.X_Vertical(k), Solver_State.Ground_Surface_Depth)) return 0.0;
    const int32_t layer = Layer_Node_Ranges.Node_Layer(k);
    if (layer > 0 && Soil_Layers.i_SoilLayer_py_Type(layer) == Frozen_Soil_Code) return Frozen_Soil_Modulus();
    return Initial_Soil_Modulus;
}

// The nodes after the first by the shortcut: one run of the rock models, once all nodes hold their initial
// modulus, stands for the runs after each of them (see Set_Initial_Soil_Moduli).
void Set_Initial_Soil_Moduli_After_First_Node(bool massive_rock) {
    const int n = Solver_State.Num_Nodes;
    for (int k = 2; k <= n; ++k) Pile_Nodes.Es(k) = Initial_Modulus_At(k);
    const int32_t count_before = Layer_Node_Ranges.Rock_Layer_Count;
    std::vector<int32_t> warnings;
    {
        Warning_Recording recording;
        Run_Set_Up_Rock_Models(massive_rock);
        warnings = recording.Codes();
    }
    if (Run_Has_Error()) return;
    const int later_runs = n - 2;
    Layer_Node_Ranges.Rock_Layer_Count += later_runs * (Layer_Node_Ranges.Rock_Layer_Count - count_before);
    Record_Warnings_Again(warnings, later_runs);
}

// What the set-up rock models leave behind, for the comparison of the shortcut with the full set-up.
struct Set_Up_Records {
    Pile_Nodes_Record nodes;
    Layer_Node_Ranges_Record ranges;
    Warning_Log_Record warnings;
    Run_Control_Record run;
    Solver_State_Record solver;
    Py_Curve_Context_Record context;
    Current_Section_Properties_Record section;

    static auto Records() {
        return std::tie(Pile_Nodes, Layer_Node_Ranges, Warning_Log, Run_Control, Solver_State, Py_Curve_Context,
                        Current_Section_Properties);
    }
    auto Copies() { return std::tie(nodes, ranges, warnings, run, solver, context, section); }
    void Take() { Copies() = Records(); }
    void Put_Back() { Records() = Copies(); }
};

// The records after the full set-up (one node after the other, the rock models run after each) against those the
// shortcut left: the moduli and load terms of the nodes, the rock bookkeeping, the warning log and the error.
void Compare_Full_Set_Up_With_Shortcut(const Set_Up_Records& shortcut) {
    constexpr std::string_view What = "the rock set-up shortcut (kept) against the full set-up (computed)";
    const auto number = [](auto value) { return static_cast<double>(value); };
    const int n = Solver_State.Num_Nodes;
    for (int k = 1; k <= n; ++k)
        Compare_Kept_Values(What, k,
                            {{"Es at node", shortcut.nodes.Es(k), Pile_Nodes.Es(k)},
                             {"W at node", shortcut.nodes.W(k), Pile_Nodes.W(k)}});
    Compare_Kept_Values(What, n,
                        {{"Rock_Layer_Count", number(shortcut.ranges.Rock_Layer_Count),
                          number(Layer_Node_Ranges.Rock_Layer_Count)},
                         {"Error_Number", number(shortcut.run.Error_Number), number(Run_Control.Error_Number)},
                         {"Warning_Kinds", number(shortcut.warnings.Warning_Kinds),
                          number(Warning_Log.Warning_Kinds)}});
    for (int a = 1; a <= Soil_Layer_Slots; ++a)
        Compare_Kept_Values(What, a,
                            {{"Layer_Below_Rock of layer", number(shortcut.ranges.Layer_Below_Rock(a)),
                              number(Layer_Node_Ranges.Layer_Below_Rock(a))}});
    for (int code = 1; code <= Max_Warning_Code; ++code)
        Compare_Kept_Values(What, code,
                            {{"Warning_Count of code", number(shortcut.warnings.Warning_Count(code)),
                              number(Warning_Log.Warning_Count(code))}});
    for (int j = 1; j <= Max_Warning_Count; ++j)
        Compare_Kept_Values(What, j,
                            {{"Warning_List entry", number(shortcut.warnings.Warning_List(j)),
                              number(Warning_Log.Warning_List(j))}});
}

// In the checking mode of kept values: after the shortcut, the set-up is made again in full from where the
// first node left it, compared, and the shortcut's records are put back.
[[maybe_unused]] void Check_Set_Up_Shortcut(bool massive_rock) {
    const auto before = std::make_unique<Set_Up_Records>();
    before->Take();
    Set_Initial_Soil_Moduli_After_First_Node(massive_rock);
    // An error ends the trial here; its block must not be written twice.
    if (Run_Has_Error()) return;
    const auto shortcut = std::make_unique<Set_Up_Records>();
    shortcut->Take();
    before->Put_Back();
    for (int k = 2; k <= Solver_State.Num_Nodes; ++k) {
        Pile_Nodes.Es(k) = Initial_Modulus_At(k);
        Run_Set_Up_Rock_Models(massive_rock);
        if (Run_Has_Error()) break;
    }
    Compare_Full_Set_Up_With_Shortcut(*shortcut);
    shortcut->Put_Back();
}

// Es of every node before the first pass: the initial modulus, set node by node, with the rock layers'
// set-up models run once after each node, the rock count going on from where the last update pass left it.
// Before any deflection those models read neither the moduli they write nor the rock count, so every run
// writes the same moduli and records the same warnings; only the first run sees the count before it. The
// second run, made once all nodes hold their initial modulus, stands for all the later ones: their rock
// counts and warnings are added without running them again.
void Set_Initial_Soil_Moduli(bool massive_rock) {
    const int n = Solver_State.Num_Nodes;
    if (n < 1) return;
    Pile_Nodes.Es(1) = Initial_Modulus_At(1);
    Run_Set_Up_Rock_Models(massive_rock);
    if (Run_Has_Error() || n < 2) return;
    if constexpr (Check_Kept_Values) Check_Set_Up_Shortcut(massive_rock);
    else Set_Initial_Soil_Moduli_After_First_Node(massive_rock);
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

void Set_Up_Pile_Trial(const Pile_Trial& trial, const Pile_Trial_Switches& switches) {
    // The models of the trial read its profile for the soil-movement load terms.
    Run_Control.Distributed_Load_Profile = trial.distributed_load_profile;
    Place_Nodes(trial, switches);
    const int n = Solver_State.Num_Nodes;
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (Program_Options.UseLRFD) {
        LRFD_Distributed_Loads();
        if (Run_Has_Error()) return;
    }
    Set_Soil_Movement(trial, switches);
    if (!trial.progress_line.empty()) Run_Message_File.Line(trial.progress_line);
    if (switches.clear_warning_log) Clear_Warning_Log();
    for (int k = 1; k <= Max_Node_Index; ++k) Pile_Nodes.Y(k) = 0.0;
    if (Program_Options.UseLRFD && switches.factored_lrfd_loads) {
        Set_Factored_Load_Terms(trial.load_case);
        if (Run_Has_Error()) return;
    }
    Set_Initial_Soil_Moduli(switches.massive_rock_in_setup);
    if (Run_Has_Error()) return;
    Apply_Pile_Head_Condition(trial.head);
    if (Nonlinear_Bending_Stiffness()) {
        Update_Node_EI_At_Axial_Load();
        if (Run_Has_Error()) return;
    }
}

void Iterate_Pile_Trial(const Pile_Trial_Switches& switches, Trial_Result& result) {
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
            if (std::fabs(y_top) >= Program_Options.MaxDeflectionLimit) result.ending = Trial_Ending::Deflection_Limit;
            else if (!Pile_Stable_Under_Thrust())
                result.ending = Trial_Ending::Above_Buckling_Load;
            else result.ending = Trial_Ending::Converged;
            return;
        }
        if (change > tolerance && it >= switches.deflection_limit_from_pass &&
            std::fabs(y_top) >= Program_Options.MaxDeflectionLimit) {
            result.ending = Trial_Ending::Deflection_Limit;
            return;
        }
        Update_Py_Curves(it, switches.check_layers_without_nodes);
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

}  // namespace

const Pile_Trial_Switches& Switches_For(Trial_Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(Switches_By_Kind)) Raise_Index_Out_Of_Range(static_cast<int>(index), 0, 4);
    return Switches_By_Kind[index];
}

int32_t Load_Case_Distributed_Load_Profile(int32_t load_case) {
    return Program_Options.Distributed_Loading_All ? load_case : 0;
}

void Clear_Load_Terms_And_Deflections() {
    for (int k = 1; k <= Max_Node_Index; ++k) {
        Pile_Nodes.W(k) = 0.0;
        Pile_Nodes.Y(k) = 0.0;
    }
    Solver_State.Tip_Shear = 0.0;
    Clear_Running_Extremes();
}

Trial_Result Run_Pile_Trial(const Pile_Trial& trial) {
    const Pile_Trial_Switches& switches = Switches_For(trial.kind);
    Trial_Result result;
    // The caller has set the pile; from here to the end of the trial the soil, the sections and the node depths
    // stay as they are.
    const Fixed_Depth_Values fixed_depth_values(switches.joins_caller_depth_values
                                                    ? Fixed_Depth_Values::Start::Join_Enclosing
                                                    : Fixed_Depth_Values::Start::Fresh);
    Set_Up_Pile_Trial(trial, switches);
    if (Run_Has_Error()) return result;
    if (switches.initial_py_curves) {
        Compute_Py_Curves(1);
        if (Run_Has_Error()) return result;
    }
    Iterate_Pile_Trial(switches, result);
    return result;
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
