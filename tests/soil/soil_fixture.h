#pragma once
// A fixture for the soil-resistance tests: it keeps a copy of every shared record the p-y models read or write
// and puts it back after the test, and it builds small piles, soil profiles and node sets.

#include <gtest/gtest.h>

#include "echo/echo_test_support.h"
#include "state/current_section_properties.h"
#include "state/distributed_load_profiles.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/node_soil_movement.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/warning_log.h"

namespace soil_test {

template <typename Record>
using Kept = echo_test::Record_Restorer<Record>;

// One soil layer of a test profile: its model code, top and bottom depth (internal units).
struct Layer {
    int code;
    double top;
    double bottom;
};

class Soil_Fixture : public ::testing::Test {
protected:
    Soil_Fixture();

    // US customary (1) or SI (2) units with their unit labels; the soil-model keys set as LGO sets them.
    void Use_Units(int unit_code);
    // A pile of one section of constant width from the head to `length`.
    void Set_Pile(double width, double length);
    // The layers from the top, contiguous as LGO makes them, with profile depths at their tops and bottoms; the
    // ground surface is the first layer's top. Every profile column starts at 0.
    void Set_Layers(std::initializer_list<Layer> layers);
    // Sets a profile column at the top and bottom points of `layer`.
    static void Set_Layer_Values(Table<double, Max_Profile_Points>& column, int layer, double top, double bottom);
    // Effective unit weight at the top and bottom of every layer (the unit-weight profile follows the layers).
    void Set_Unit_Weight(int layer, double top, double bottom);
    // Group-action multipliers pm and ym from the head down to `depth`, with the option that applies them.
    static void Set_Uniform_Multipliers(double p_multiplier, double y_multiplier, double depth);
    // Nodes every h from the head, vertical pile, and the layers' node ranges as the discretisation assigns them.
    void Place_Nodes(int increments);
    // The node range of `layer` for a model call.
    static void Use_Layer_Nodes(int layer);
    // Print mode with one printed curve at vertical `depth` (a vertical pile), placed where the p-y curve report
    // places it: as the first point of the node arrays.
    static void Place_Printed_Curve(double depth);

private:
    Kept<Soil_Layers_Record> soil_layers_{Soil_Layers};
    Kept<Soil_Property_Profile_Record> profile_{Soil_Property_Profile};
    Kept<Layer_Node_Ranges_Record> ranges_{Layer_Node_Ranges};
    Kept<Layering_Correction_Results_Record> layering_{Layering_Correction_Results};
    Kept<Py_Curve_Context_Record> context_{Py_Curve_Context};
    Kept<PY_Modifier_Table_Record> modifiers_{PY_Modifier_Table};
    Kept<PY_Output_Depths_Record> output_depths_{PY_Output_Depths};
    Kept<Pile_Nodes_Record> nodes_{Pile_Nodes};
    Kept<Solver_State_Record> solver_{Solver_State};
    Kept<Node_Soil_Movement_Record> movement_{Node_Soil_Movement};
    Kept<Distributed_Load_Profiles_Record> loads_{Distributed_Load_Profiles};
    Kept<Pile_Batter_And_Slope_Record> slope_{Pile_Batter_And_Slope};
    Kept<Program_Options_Record> options_{Program_Options};
    Kept<Run_Control_Record> run_control_{Run_Control};
    Kept<Pile_Sections_Record> sections_{Pile_Sections};
    Kept<Section_End_Points_Record> end_points_{Section_End_Points};
    Kept<Current_Section_Properties_Record> current_section_{Current_Section_Properties};
    Kept<Warning_Log_Record> warnings_{Warning_Log};
    Kept<Report_Unit_Labels_Record> unit_labels_{Report_Unit_Labels};
    Kept<Soil_Model_Keys_Record> keys_{Soil_Model_Keys};
};

}  // namespace soil_test
