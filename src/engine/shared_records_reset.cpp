#include "engine/shared_records_reset.h"

#include "input/record_reset.h"
#include "input/sections_reader.h"
#include "state/active_section.h"
#include "state/analysis_files.h"
#include "state/axial_thrust_list.h"
#include "state/buckling_control.h"
#include "state/buckling_results.h"
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/current_section_properties.h"
#include "state/distributed_load_profiles.h"
#include "state/ei_unit_label.h"
#include "state/hinge_curves_present.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/length_study_results.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_check_results.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/lrfd_nodal_loads.h"
#include "state/material_point_flags.h"
#include "state/mc_column_layout.h"
#include "state/node_plastic_hinges.h"
#include "state/node_response.h"
#include "state/node_sections.h"
#include "state/node_soil_movement.h"
#include "state/output_verification.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/prestress_details.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"
#include "state/py_curve_context.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/reinforcement_steel.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_end_points.h"
#include "state/section_force_results.h"
#include "state/section_model_kind.h"
#include "state/section_shape_kind.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"
#include "state/slice_model.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_movement_profiles.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/steel_start_data.h"
#include "state/stiffness_control.h"
#include "state/stiffness_matrix_results.h"
#include "state/strain_hardening_parameters.h"
#include "state/tip_resistance_curves.h"
#include "state/user_py_curves.h"
#include "state/warning_log.h"
#include "state/working_curve.h"

namespace {

// What the input readers fill: options, title, sections, soil, loads, LRFD data and the control data of the
// further analyses.
void Reset_Input_Records() {
    Clear_Record(Program_Options);
    Clear_Record(Problem_Title);
    Clear_Pile_Sections();
    Clear_Record(Section_End_Points);
    Clear_Record(Soil_Layers);
    Clear_Record(Soil_Property_Profile);
    Clear_Record(User_Py_Curves);
    Clear_Record(PY_Modifier_Table);
    Clear_Record(PY_Output_Depths);
    Clear_Record(Soil_Movement_Profiles);
    Clear_Record(Distributed_Load_Profiles);
    Clear_Record(Load_Cases);
    Clear_Record(Axial_Thrust_List);
    Clear_Record(Tip_Resistance_Curves);
    Clear_Record(Pile_Batter_And_Slope);
    Clear_Record(LRFD_Load_Groups);
    Clear_Record(LRFD_Factors);
    Clear_Record(LRFD_Factored_Loads);
    Clear_Record(LRFD_Axial_Thrust_List);
    Clear_Record(Stiffness_Control);
    Clear_Record(Pushover_Control);
    Clear_Record(Buckling_Control);
}

// What the run sequence, the solver and the analyses keep of a pile.
void Reset_Run_Records() {
    Clear_Record(Analysis_Files);
    Clear_Record(Run_Control);
    Clear_Record(Solver_State);
    Clear_Record(Report_Unit_Labels);
    Clear_Record(Soil_Model_Keys);
    Clear_Warning_Log();
    Clear_Record(Pile_Nodes);
    Clear_Record(Node_Sections);
    Clear_Record(Node_Response);
    Clear_Record(Node_Soil_Movement);
    Clear_Record(Node_Plastic_Hinges);
    Clear_Record(Layer_Node_Ranges);
    Clear_Record(Layering_Correction_Results);
    Clear_Record(Current_Section_Properties);
    Clear_Record(Py_Curve_Context);
    Clear_Record(Output_Verification);
    Clear_Load_Case_Results();
    Clear_Record(LRFD_Nodal_Loads);
    Clear_Record(LRFD_Check_Results);
    Clear_Record(Length_Study_Results);
    Clear_Record(Stiffness_Matrix_Results);
    Clear_Record(Pushover_Results);
    Clear_Record(Buckling_Results);
}

// What section analysis keeps of the sections it analysed.
void Reset_Section_Records() {
    Clear_Record(Active_Section);
    Clear_Record(Section_Thrusts);
    Clear_Record(Section_Axial_Capacities);
    Clear_Record(Section_Force_Results);
    Clear_Record(Slice_Model);
    Clear_Record(Working_Curve);
    Clear_Record(Concrete_Law_Parameters);
    Clear_Record(Confined_Concrete_Parameters);
    Clear_Record(Strain_Hardening_Parameters);
    Clear_Record(Steel_Start_Data);
    Clear_Record(Reinforcement_Steel);
    Clear_Record(Prestress_Details);
    Clear_Record(Material_Point_Flags);
    Clear_Record(MC_Column_Layout);
    Clear_Record(Section_Unit_Labels);
    EI_Unit_Label = Blank_EI_Unit_Label;
    Section_Unit_Code = 0;
    Section_Model_Kind = 0;
    Section_Shape_Kind = 0;
    Hinge_Curves_Present = false;
}

}  // namespace

void Reset_Shared_Records() {
    Reset_Input_Records();
    Reset_Run_Records();
    Reset_Section_Records();
}
