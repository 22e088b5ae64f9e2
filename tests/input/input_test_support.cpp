#include "input/input_test_support.h"

#include "engine/lgo.h"
#include "input/record_reset.h"
#include "output/run_files.h"
#include "state/axial_thrust_list.h"
#include "state/buckling_control.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_sections.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_movement_profiles.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/stiffness_control.h"
#include "state/tip_resistance_curves.h"
#include "state/user_py_curves.h"

namespace input_test {

Input_Text::Input_Text(const std::string& text) {
    test_support::Write_File(dir_ / "input.dat", text);
    Input_Data_File.Open((dir_ / "input.dat").string());
}

Input_Text::~Input_Text() { Input_Data_File.Close(); }

std::string Input_Text::Next_Line() {
    std::string line;
    return Input_Data_File.Read_Line(line) ? line : "(end of file)";
}

void Clear_Input_Records() {
    Run_Control.Error_Number = 0;
    Run_Control.Current_Section_Number = 0;
    Run_Control.Units_Converted = false;
    Clear_Record(Program_Options);
    Clear_Record(Problem_Title);
    Clear_Record(Pile_Sections);
    Clear_Record(Section_End_Points);
    Clear_Record(Soil_Layers);
    Clear_Record(Soil_Property_Profile);
    Clear_Record(User_Py_Curves);
    Clear_Record(Load_Cases);
    Clear_Record(Distributed_Load_Profiles);
    Clear_Record(LRFD_Load_Groups);
    Clear_Record(LRFD_Factors);
    Clear_Record(Soil_Movement_Profiles);
    Clear_Record(Axial_Thrust_List);
    Clear_Record(Stiffness_Control);
    Clear_Record(Pushover_Control);
    Clear_Record(Buckling_Control);
    Clear_Record(Tip_Resistance_Curves);
    Clear_Record(Pile_Batter_And_Slope);
    Clear_Record(PY_Modifier_Table);
    Clear_Record(PY_Output_Depths);
    Clear_Record(Solver_State);
}

void Input_Reader_Test::SetUp() {
    Clear_Input_Records();
    Program_Options.IUNITS = Units_Code_USCS;
}

void Input_Reader_Test::TearDown() { Clear_Input_Records(); }

int Error_Number() { return Run_Control.Error_Number; }

namespace {
bool Reading_Completed = false;
void Note_Reading_Completed() { Reading_Completed = true; }
}  // namespace

Reading_Run Run_Reading(const std::string& input_text) {
    Reading_Completed = false;
    Set_After_Input_Test_Hook(Note_Reading_Completed);
    Reading_Run result;
    result.run = test_support::Run_Input(input_text);
    Set_After_Input_Test_Hook(nullptr);
    result.reading_completed = Reading_Completed;
    return result;
}

}  // namespace input_test
