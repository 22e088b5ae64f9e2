#pragma once
// A pile set up directly in the shared records, for tests of the solver, the node assignment and the load-case
// iteration without an input file. Every test finds the records as the one before it found them
// (support/shared_records.h).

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

namespace test_support {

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
