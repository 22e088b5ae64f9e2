#include "input/unit_conversion.h"

#include "base/units.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_movement_profiles.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"

namespace {

template <int Hi, int Lo>
void Multiply_All(Table<double, Hi, Lo>& column, double factor) {
    for (int i = Lo; i <= Hi; ++i) column(i) *= factor;
}

template <int Hi, int Lo>
void Divide_All(Table<double, Hi, Lo>& column, double divisor) {
    for (int i = Lo; i <= Hi; ++i) column(i) /= divisor;
}

// Rock layers keep their uniaxial compressive strength, given in psi, in the cohesion column.
bool Holds_Rock_Strength(int point) {
    const int layer = (point + 1) / 2;
    if (layer > Soil_Layers.i_Number_of_Layers) return false;
    const int code = Soil_Layers.i_SoilLayer_py_Type(layer);
    return code == Weak_Rock_Code || code == Vuggy_Limestone_Code;
}

void Convert_Soil_Profile() {
    Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    Multiply_All(profile.Profile_Depth, Inches_Per_Foot);
    Multiply_All(profile.Unit_Weight_Depth, Inches_Per_Foot);
    Divide_All(profile.Effective_Unit_Weight, Cubic_Inches_Per_Cubic_Foot);
    Divide_All(profile.Residual_Strength, Square_Inches_Per_Square_Foot);
    for (int point = 1; point <= Max_Profile_Points; ++point)
        if (!Holds_Rock_Strength(point)) profile.Undrained_Cohesion(point) /= Square_Inches_Per_Square_Foot;
}

void Convert_Pile_Lengths() {
    Pile_Sections.Pile_Length *= Inches_Per_Foot;
    for (int k = 1; k <= Max_Sections; ++k) {
        Pile_Section& section = Pile_Sections.Section(k);
        section.Section_Length *= Inches_Per_Foot;
        section.Section_Top_Depth *= Inches_Per_Foot;
        section.Section_Bottom_Depth *= Inches_Per_Foot;
    }
    Multiply_All(Section_End_Points.End_Point_Depth, Inches_Per_Foot);
    Section_End_Points.Number_Of_Section_End_Points = 2 * Pile_Sections.Number_Of_Sections;
}

}  // namespace

void Convert_Input_Units_US() {
    if (Run_Control.Units_Converted) return;
    if (US_Customary_Run()) {
        Convert_Pile_Lengths();
        Solver_State.Ground_Surface_Depth *= Inches_Per_Foot;
        Multiply_All(Soil_Layers.XLayerTop, Inches_Per_Foot);
        Multiply_All(Soil_Layers.XLayerBottom, Inches_Per_Foot);
        Convert_Soil_Profile();
        Multiply_All(User_Py_Curves.User_Py_Depth, Inches_Per_Foot);
        for (int profile = 0; profile <= Last_Soil_Movement_Profile; ++profile)
            for (int i = 1; i <= Max_Soil_Movement_Points; ++i)
                Soil_Movement_Profiles.Soil_Movement_Depth(i, profile) *= Inches_Per_Foot;
        for (int k = 1; k <= PY_Output_Depths.Num_PY_Output_Depths; ++k)
            PY_Output_Depths.PY_Output_Depth(k) *= Inches_Per_Foot;
        Multiply_All(PY_Modifier_Table.PY_Modifier_Depth, Inches_Per_Foot);
    }
    Run_Control.Units_Converted = true;
}

void Convert_Input_Units_SI() { Run_Control.Units_Converted = true; }
