#include "support/shared_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/engine_variables.h"
#include "platform/platform.h"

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
#include "state/m_ei_curvature_tables.h"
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
#include "state/section_ei_tables.h"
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

namespace test_support {

namespace {

// Every shared record, once.
#define RAMLO_SHARED_RECORDS(RECORD) \
    RECORD(Active_Section) \
    RECORD(Analysis_Files) \
    RECORD(Axial_Thrust_List) \
    RECORD(Buckling_Control) \
    RECORD(Buckling_Results) \
    RECORD(Concrete_Law_Parameters) \
    RECORD(Confined_Concrete_Parameters) \
    RECORD(Current_Section_Properties) \
    RECORD(Distributed_Load_Profiles) \
    RECORD(EI_Unit_Label) \
    RECORD(Hinge_Curves_Present) \
    RECORD(LRFD_Axial_Thrust_List) \
    RECORD(LRFD_Check_Results) \
    RECORD(LRFD_Factored_Loads) \
    RECORD(LRFD_Factors) \
    RECORD(LRFD_Load_Groups) \
    RECORD(LRFD_Nodal_Loads) \
    RECORD(Layer_Node_Ranges) \
    RECORD(Layering_Correction_Results) \
    RECORD(Length_Study_Results) \
    RECORD(Load_Case_Results) \
    RECORD(Load_Cases) \
    RECORD(M_EI_Curvature_Tables) \
    RECORD(MC_Column_Layout) \
    RECORD(Material_Point_Flags) \
    RECORD(Output_Verification) \
    RECORD(Node_Plastic_Hinges) \
    RECORD(Node_Response) \
    RECORD(Node_Sections) \
    RECORD(Node_Soil_Movement) \
    RECORD(PY_Modifier_Table) \
    RECORD(PY_Output_Depths) \
    RECORD(Pile_Batter_And_Slope) \
    RECORD(Pile_Nodes) \
    RECORD(Pile_Sections) \
    RECORD(Problem_Title) \
    RECORD(Prestress_Details) \
    RECORD(Program_Options) \
    RECORD(Pushover_Control) \
    RECORD(Pushover_Results) \
    RECORD(Py_Curve_Context) \
    RECORD(Reinforcement_Steel) \
    RECORD(Report_Unit_Labels) \
    RECORD(Run_Control) \
    RECORD(Section_Axial_Capacities) \
    RECORD(Section_EI_Tables) \
    RECORD(Section_Force_Results) \
    RECORD(Section_End_Points) \
    RECORD(Section_Model_Kind) \
    RECORD(Section_Shape_Kind) \
    RECORD(Section_Thrusts) \
    RECORD(Section_Unit_Code) \
    RECORD(Section_Unit_Labels) \
    RECORD(Slice_Model) \
    RECORD(Soil_Layers) \
    RECORD(Soil_Model_Keys) \
    RECORD(Soil_Movement_Profiles) \
    RECORD(Soil_Property_Profile) \
    RECORD(Solver_State) \
    RECORD(Steel_Start_Data) \
    RECORD(Stiffness_Control) \
    RECORD(Stiffness_Matrix_Results) \
    RECORD(Strain_Hardening_Parameters) \
    RECORD(Tip_Resistance_Curves) \
    RECORD(User_Py_Curves) \
    RECORD(Warning_Log) \
    RECORD(Working_Curve)

// Copies of every record, on the heap (some records are large), that Restore() puts back.
class Records_Snapshot {
public:
    Records_Snapshot() {
#define RAMLO_KEEP_RECORD(record) Keep(record);
        RAMLO_SHARED_RECORDS(RAMLO_KEEP_RECORD)
#undef RAMLO_KEEP_RECORD
        for (const Engine_Variable& variable : Engine_Variables()) restore_.push_back(variable.keep());
        const std::optional<Local_Date_Time> fixed_date_time = Local_Date_Time_Override();
        restore_.push_back([fixed_date_time] { Set_Local_Date_Time_Override(fixed_date_time); });
    }
    Records_Snapshot(const Records_Snapshot&) = delete;
    Records_Snapshot& operator=(const Records_Snapshot&) = delete;
    void Restore() const {
        for (const auto& restore : restore_) restore();
    }

private:
    template <typename Record>
    void Keep(Record& record) {
        std::shared_ptr<const Record> copy = std::make_shared<Record>(record);
        restore_.push_back([&record, copy] { record = *copy; });
    }
    std::vector<std::function<void()>> restore_;
};

// Keeps the clean records once, as the first test of the process starts, and puts them back as every later
// test starts, before its fixture is built: one copy per process, however many tests it runs.
class Records_Isolation : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (clean_) {
            clean_->Restore();
        } else {
            clean_ = std::make_unique<const Records_Snapshot>();
        }
    }
    std::unique_ptr<const Records_Snapshot> clean_;
};

const bool Installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Records_Isolation);
    return true;
}();

}  // namespace

std::vector<std::string> Snapshot_Record_Names() {
    std::vector<std::string> names;
#define RAMLO_RECORD_NAME(record) names.push_back(#record);
    RAMLO_SHARED_RECORDS(RAMLO_RECORD_NAME)
#undef RAMLO_RECORD_NAME
    return names;
}

std::vector<std::string> Snapshot_Variable_Names() {
    std::vector<std::string> names = Snapshot_Record_Names();
    for (const Engine_Variable& variable : Engine_Variables()) names.emplace_back(variable.name);
    names.emplace_back("Fixed_Date_Time");  // the platform's, through its override
    return names;
}

}  // namespace test_support
