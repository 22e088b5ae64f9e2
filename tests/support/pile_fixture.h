#pragma once
// A pile set up directly in the shared records, for tests of the solver, the node assignment and the load-case
// iteration without an input file; and a guard that puts back every record such a test touches.

#include <cstdint>

#include "state/axial_thrust_list.h"
#include "state/current_section_properties.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/node_response.h"
#include "state/node_sections.h"
#include "state/node_soil_movement.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"
#include "state/tip_resistance_curves.h"
#include "state/warning_log.h"
#include "support/saved_record.h"

namespace test_support {

// Every record that the pile set-up, the solver and the load-case iteration read or write.
struct Saved_Pile_Records {
    Saved_Record<Pile_Nodes_Record> nodes{Pile_Nodes};
    Saved_Record<Solver_State_Record> solver{Solver_State};
    Saved_Record<Node_Response_Record> response{Node_Response};
    Saved_Record<Program_Options_Record> options{Program_Options};
    Saved_Record<Tip_Resistance_Curves_Record> tip_curves{Tip_Resistance_Curves};
    Saved_Record<Section_End_Points_Record> end_points{Section_End_Points};
    Saved_Record<Pile_Sections_Record> sections{Pile_Sections};
    Saved_Record<Node_Sections_Record> node_sections{Node_Sections};
    Saved_Record<Current_Section_Properties_Record> current_section{Current_Section_Properties};
    Saved_Record<Section_EI_Tables_Record> ei_tables{Section_EI_Tables};
    Saved_Record<Axial_Thrust_List_Record> thrusts{Axial_Thrust_List};
    Saved_Record<Node_Plastic_Hinges_Record> hinges{Node_Plastic_Hinges};
    Saved_Record<Soil_Layers_Record> layers{Soil_Layers};
    Saved_Record<Layer_Node_Ranges_Record> layer_ranges{Layer_Node_Ranges};
    Saved_Record<Layering_Correction_Results_Record> layering{Layering_Correction_Results};
    Saved_Record<Soil_Movement_Profiles_Record> movement_profiles{Soil_Movement_Profiles};
    Saved_Record<Node_Soil_Movement_Record> movement{Node_Soil_Movement};
    Saved_Record<Pile_Batter_And_Slope_Record> batter{Pile_Batter_And_Slope};
    Saved_Record<Load_Cases_Record> load_cases{Load_Cases};
    Saved_Record<Load_Case_Results_Record> results{Load_Case_Results};
    Saved_Record<Run_Control_Record> control{Run_Control};
    Saved_Record<Warning_Log_Record> warnings{Warning_Log};
    Saved_Record<Py_Curve_Context_Record> py_context{Py_Curve_Context};
    Saved_Record<Report_Unit_Labels_Record> unit_labels{Report_Unit_Labels};
};

// A pile on a Winkler foundation set directly into the node arrays: `increments` equal increments over
// `length`, constant EI and soil modulus k, axial load Q, no loads, no tip resistance, no sections.
struct Winkler_Pile {
    double length = 0.0;
    int increments = 0;
    double EI = 0.0;
    double k = 0.0;
    double Q = 0.0;
};
void Set_Up_Winkler_Pile(const Winkler_Pile& pile);

// One uniform elastic section (type 11, general shape) of bending stiffness EI = E I, width b and area A
// over `length`, divided into `increments`; no soil layers, US customary units, elastic bending stiffness,
// the options of a plain lateral run. The load cases are left to the test.
struct Elastic_Pile {
    double length = 0.0;
    int increments = 0;
    double modulus = 0.0;
    double inertia = 0.0;
    double width = 12.0;
    double area = 144.0;
};
void Set_Up_Elastic_Pile(const Elastic_Pile& pile);

// Load case `index` of the given Loading Type, head values and axial thrust; the run holds `index` cases.
void Set_Load_Case(int index, int32_t loading_type, double condition_1, double condition_2, double thrust = 0.0);

// Two-point tip resistance curves from the origin, switched on: `force` at tip displacement `displacement`,
// `moment` at tip rotation `rotation` (the last value holds beyond the last point).
void Set_Tip_Shear_Curve(double displacement, double force);
void Set_Tip_Moment_Curve(double rotation, double moment);

}  // namespace test_support
