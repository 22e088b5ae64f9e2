#pragma once
// One trial of the pile under one pile-head condition: the set-up of the nodes, loads, initial soil moduli,
// head condition and nodal bending stiffness, then solver passes, each followed by the convergence tests and
// the update of the secant soil moduli (and, with nonlinear bending stiffness, of the nodal stiffness) until the
// trial converges or fails. Every analysis that iterates the pile names its kind, and the switches of each kind
// stand in one table (Switches_For): the load-case loop runs one Load_Case trial per load case, the length study,
// pushover, stiffness-matrix and buckling analyses their own kinds. What differs beyond the switches (the pile
// length, clearing W, Y and Tip_Shear before the set-up, messages and results) is the caller's.
//
// Set-up, in this order:
//   1. nodes: Place_Pile_Nodes for Pile_Length and NumberPileIncrements; W and W2 := the distributed load of
//      the trial's profile (never in LRFD runs); EI from the section properties (and EI_Elastic with
//      `set_elastic_stiffness`);
//   2. Assign_Nodes_To_Sections, Assign_Nodes_To_Layers; LRFD_Distributed_Loads in LRFD runs; the soil movement
//      at the nodes (`soil_movement`);
//   3. the progress line to the runtime message file; the warning log cleared (`clear_warning_log`); Y cleared;
//      in LRFD runs W and W2 := the factored loads of combination `load_case` (`factored_lrfd_loads`);
//   4. initial soil moduli: Es = 0 above the ground surface, else 50000; the "Vuggy LS" layers (and the
//      "MassRock" layers with `massive_rock_in_setup`) run their p-y model once for every node;
//   5. the head condition; with nonlinear bending stiffness Update_Node_EI at the axial load;
//   6. Compute_Py_Curves(1) (`initial_py_curves`); an error it records ends the trial after the first pass.
// Iteration, pass it = 1 .. IterationsLimit: the running extremes cleared; Solve_Pile_Deflections(it);
// not-a-number test (`test_not_a_number`); the iteration line (`write_iteration_lines`); converged when
// |Max_Change| <= ConvergenceTolerance from pass 6 on, unless |Y(1)| >= MaxDeflectionLimit (the deflection limit:
// a pile that settles that far has found no support) or the pile is not stable under its axial thrust (above
// the buckling load: Pile_Stable_Under_Thrust); the deflection limit when Max_Change is above the
// tolerance and |Y(1)| >= MaxDeflectionLimit from pass `deflection_limit_from_pass` on; otherwise the update pass
// of the p-y models (Runtime Error 29 for a layer without nodes in pass 1 with `check_layers_without_nodes`) and,
// with nonlinear bending stiffness, Update_Node_EI.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/table.h"
#include "output/number_format.h"
#include "pile/pile_head_condition.h"

// Where the soil movement at the nodes comes from.
enum class Soil_Movement_Source {
    Per_Load_Case_Option,  // "UseSoilMovement ONE": profile 0; "ALL": the profile of `load_case`
    Profile_0_When_Given,  // profile 0 whenever it holds more than one point
};

// The analyses that iterate the pile.
enum class Trial_Kind { Load_Case, Length_Study, Pushover_Step, Stiffness_Step, Buckling_Step };

// What a kind of trial does where the analyses differ.
struct Pile_Trial_Switches {
    bool set_elastic_stiffness;       // EI_Elastic := the section's EI at the node set-up
    bool factored_lrfd_loads;         // LRFD runs: W and W2 := the factored loads of combination `load_case`
    Soil_Movement_Source soil_movement;
    bool clear_warning_log;           // the warning log starts afresh
    bool massive_rock_in_setup;       // "MassRock" layers build initial moduli with the "Vuggy LS" layers
    bool initial_py_curves;           // Compute_Py_Curves(1) before the first pass
    bool test_not_a_number;           // end on a head deflection or largest change that is not a number
    bool write_iteration_lines;       // one runtime message line per pass
    int32_t deflection_limit_from_pass;  // first pass at which the deflection limit ends the trial
    bool check_layers_without_nodes;  // Runtime Error 29 for a layer above the tip without nodes, first pass
    // The values that depend on depth alone (depth_memo.h) may be those of the caller's scope: the load-case
    // loop runs every case on the same pile in the same soil. Any other kind may follow a change of the pile.
    bool joins_caller_depth_values;
};

// The switches of a kind of trial.
const Pile_Trial_Switches& Switches_For(Trial_Kind kind);

struct Pile_Trial {
    Trial_Kind kind = Trial_Kind::Load_Case;
    int32_t load_case = 0;                 // soil-movement profile and LRFD combination of the trial
    int32_t distributed_load_profile = 0;  // 0 the profile of all load cases, else the case's own
    std::string progress_line;             // runtime message line of the set-up; none when empty
    Pile_Head_Condition head;
};

// The distributed-load profile of load case `load_case`: its own with "UseDistributedLoading ALL", else 0.
int32_t Load_Case_Distributed_Load_Profile(int32_t load_case);

enum class Trial_Ending {
    Converged,
    Deflection_Limit,  // |Y(1)| reached MaxDeflectionLimit, converged or not
    Above_Buckling_Load,  // converged, but the axial thrust is above the buckling load: no solution
    Iteration_Limit,   // IterationsLimit passes without convergence
    Not_A_Number,      // Y(1) or Max_Change not a number (with `test_not_a_number`)
    Run_Error,         // an error recorded in Run_Control ends the run
};

// The values of one pass, as its iteration line shows them.
struct Iteration_Record {
    int32_t it = 0;
    double y_top = 0.0;
    double max_change = 0.0;
    int32_t node = 0;
    double change_of_max_change = 0.0;
};

constexpr int Kept_Iteration_Count = 5;

struct Trial_Result {
    Trial_Ending ending = Trial_Ending::Run_Error;
    int32_t iterations = 0;  // the pass of the ending; IterationsLimit + 1 when the passes ran out
    // The passes after IterationsLimit - 5 that were completed, for the report of a trial without solution.
    Table<Iteration_Record, Kept_Iteration_Count> last_passes;
    int32_t last_pass_count = 0;
};

// What a trial of the length study, the stiffness matrix, the pushover or the buckling analysis starts from: the
// load terms W and the deflections Y of every node cleared, no tip shear, the running extremes of the node
// response cleared.
void Clear_Load_Terms_And_Deflections();

// The set-up and the passes of a trial. An error recorded in the set-up (Run_Has_Error()) ends the trial as
// Run_Error before the first pass.
Trial_Result Run_Pile_Trial(const Pile_Trial& trial);

// "Iteration 12,     Y(top) = 1.2345E-01, dYmax = ..."; `label` is "Y(top) =" in the runtime message file,
// " Y(top) =" in the report.
std::string Iteration_Line_Text(const Iteration_Record& pass, std::string_view label, Decimal_Mark mark);
