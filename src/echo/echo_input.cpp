#include "echo/echo_input.h"

#include <string>

#include "echo/control_data_echo.h"
#include "echo/echo_lines.h"
#include "echo/loading_echo.h"
#include "echo/pile_head_loads_echo.h"
#include "echo/pile_sections_echo.h"
#include "echo/program_options_echo.h"
#include "echo/report_header.h"
#include "echo/soil_layers_echo.h"
#include "echo/tip_curves_and_depths_echo.h"
#include "input/lrfd_preparation.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

constexpr int Fewest_End_Points = 2;
constexpr int Most_End_Points = 40;
constexpr double Fewest_Cycles = 2.0;

// Error 17: the pile needs a top and a bottom end point for each of 1 to 20 sections.
bool Check_Section_End_Points() {
    const int count = Section_End_Points.Number_Of_Section_End_Points;
    if (count >= Fewest_End_Points && count <= Most_End_Points) return true;
    Record_Input_Error(
        17,
        [count](Text_Output& file) {
            Write_Lines(file,
                        {"",
                         "The number of points to define the pile properties is 2 to 40, not the input value of " +
                             Format_Integer(count, 0),
                         ""});
            if (count == 1)
                Write_Lines(file, {"The number of input values for pile diameter = 1 ",
                                   "Please add the properties for the tip of the pile.", ""});
        },
        {.blank_lines = 2});
    return false;
}

// Error 18: the soil profile must reach the pile tip. Without any soil layer it cannot.
bool Check_Soil_Profile_Reaches_Tip() {
    const double pile_length = Pile_Sections.Pile_Length;
    const int layers = Soil_Layers.i_Number_of_Layers;
    if (layers < 1) {
        Record_Input_Error(18, {"", "Problem: The input data defines no soil layers.",
                                "         The soil profile must reach the tip of the pile at " +
                                    Report_Scientific(pile_length, 12, 4) + ".",
                                "Solution: Define the soil layers down to the tip of the pile.", ""});
        return false;
    }
    const double bottom = Soil_Layers.XLayerBottom(layers);
    if (!Depth_Below(pile_length, bottom)) return true;
    Record_Input_Error(
        18, {"", "Problem: The depth at the bottom of the lowermost soil layer is " + Report_Scientific(bottom, 12, 4),
             "         This depth is higher than the tip of the pile at " + Report_Scientific(pile_length, 12, 4) + ".",
             "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
    return false;
}

// Errors 19 and 20: the unit-weight profile starts at the ground surface, neither below nor above it.
bool Check_Profile_Starts_At_Ground_Surface() {
    const double first_depth = Soil_Property_Profile.Unit_Weight_Depth(1);
    const double ground = Solver_State.Ground_Surface_Depth;
    if (first_depth > ground) {
        Record_Input_Error(19, {"", "The depth of the first point of the data for effective unit",
                                "is located at " + Report_Fixed(first_depth, 12, 4) + " below the top of the pile.",
                                "The ground surface is located at " + Report_Fixed(ground, 12, 4) + ".",
                                "The first point for the effective unit weight should be located",
                                "at the same elevation as the ground surface.", ""});
        return false;
    }
    if (first_depth >= ground) return true;
    Record_Input_Error(
        20,
        {"", "Problem:  The first depth of the soil profile is located at " + Format_Fixed_Trimmed(first_depth, 0, 4),
         "          below the top of the pile.",
         "          The ground surface is elevation is located at " + Format_Fixed_Trimmed(ground, 0, 4) + ".",
         "Solution: Correct the input data so that the first depth of the soil profile ",
         "          data is be located at the same elevation as the ground surface.", ""});
    return false;
}

// Error 21: the p-multipliers start no deeper than the ground surface.
bool Check_PY_Modifiers_Start_At_Ground_Surface() {
    if (!Program_Options.UsePYModifiers) return true;
    const double first_depth = PY_Modifier_Table.PY_Modifier_Depth(1);
    const double ground = Solver_State.Ground_Surface_Depth;
    if (!(ground > first_depth)) return true;
    Record_Input_Error(
        21, {"", "Problem:  The depth for the first data for p-multipliers is ",
             "          located at " + Report_Scientific(first_depth, 12, 4) + " below the top of the pile.",
             "          The ground surface is located at " + Report_Scientific(ground, 12, 4) + ".",
             "Solution: Correct the input data so that the first depth for ",
             "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""});
    return false;
}

// Error 22: cyclic loading needs at least two cycles.
bool Check_Number_Of_Cycles() {
    if (!Program_Options.Cyclic_Loading || !(Solver_State.Number_Of_Cycles < Fewest_Cycles)) return true;
    Record_Input_Error(
        22, {"", "Loading was specified as cyclic, but the number of cycles of ",
             "loading was specified as " + Format_Integer(Truncated_Count(Solver_State.Number_Of_Cycles), 12) +
                 " (must range from 2 to 5000).",
             ""});
    return false;
}

// The checks between input blocks; the first that fails ends the echo. Runs for bending properties only
// need no soil, so they check the pile end points alone.
bool Cross_Checks_Pass(bool bending_only) {
    if (!Check_Section_End_Points()) return false;
    if (bending_only) return true;
    return Check_Soil_Profile_Reaches_Tip() && Check_Profile_Starts_At_Ground_Surface() &&
           Check_PY_Modifiers_Start_At_Ground_Surface() && Check_Number_Of_Cycles();
}

// The blocks of a lateral analysis, in report order. Errors found here are recorded and the echo goes on,
// so that the report shows all of the input.
void Echo_Lateral_Analysis_Blocks() {
    const Program_Options_Record& options = Program_Options;
    if (options.ib_ComputeKmatrix) Echo_Stiffness_Control();
    if (options.ComputePushover) Echo_Pushover_Control();
    if (options.ComputePileBuckling) Echo_Buckling_Control();
    Echo_Slope_And_Batter();
    Echo_Soil_Layers();
    if (options.UsePYModifiers) Echo_PY_Modifiers();
    if (options.Soil_Movement_One || options.Soil_Movement_All) Echo_Soil_Movements();
    if (options.Cyclic_Loading)
        Echo_Cyclic_Loading();
    else
        Echo_Static_Loading();
    if (options.Distributed_Loading_One || options.Distributed_Loading_All) Echo_Distributed_Loads();
    if (options.UseLRFD)
        Echo_LRFD_Load_Groups();
    else
        Echo_Pile_Head_Loads();
    if (options.UseTipShear) Echo_Tip_Shear_Curve();
    if (options.UseTipMoment) Echo_Tip_Moment_Curve();
    if (PY_Output_Depths.PY_Print_Mode == 1) Echo_Py_Output_Depths();
}

}  // namespace

void Echo_Input_Data() {
    Write_Lines(Run_Message_File, {"Output of input data begun", ""});
    const bool bending_only = Program_Options.i_Analysis_Type == Analysis_Type_EI_Only;
    Write_Report_Header();
    Write_Date_And_Time();
    Echo_Problem_Title();
    Echo_Program_Options();
    Echo_Pile_Sections();
    if (!bending_only) Echo_Lateral_Analysis_Blocks();
    if (!Cross_Checks_Pass(bending_only)) return;
    Write_Lines(Run_Message_File, {"Output of input data completed", ""});
}
