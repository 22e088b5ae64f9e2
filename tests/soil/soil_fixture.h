#pragma once
// A fixture for the soil-resistance tests: it keeps a copy of every shared record the p-y models read or write
// and puts it back after the test, and it builds small piles, soil profiles and node sets.

#include <gtest/gtest.h>

#include "echo/echo_test_support.h"
#include "soil/py_models.h"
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
    // Computation mode on the nodes of `layer` for the next model calls.
    void Use_Layer_Nodes(int layer);
    // Print mode `mode` with one printed curve, number 1, at vertical `depth`, for the next model calls.
    void Place_Printed_Curve(double depth, Py_Mode mode = Py_Mode::Print);
    // Runs `model` for `layer` in the mode and on the points that the last of the two calls above chose.
    void Run_Model(Py_Model_Function model, int layer) const { model(layer, mode_, points_); }

private:
    Py_Mode mode_ = Py_Mode::Compute;
    Node_Range points_;
};

}  // namespace soil_test
