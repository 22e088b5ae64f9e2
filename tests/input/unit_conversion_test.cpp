#include "input/unit_conversion.h"

#include <gtest/gtest.h>

#include "input/input_test_support.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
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

class UnitConversion : public input_test::Input_Reader_Test {
protected:
    // A pile of one 50 ft section in a clay layer (0-20 ft) over weak rock (20-60 ft), as read from a file.
    void SetUp() override {
        Input_Reader_Test::SetUp();
        Pile_Sections.Number_Of_Sections = 1;
        Pile_Sections.Pile_Length = 50.0;
        Pile_Sections.Section(1).Section_Length = 50.0;
        Pile_Sections.Section(1).Section_Bottom_Depth = 50.0;
        Pile_Sections.Section(1).Section_Diameter = 24.0;
        Section_End_Points.End_Point_Depth(2) = 50.0;
        Solver_State.Ground_Surface_Depth = 2.0;
        Soil_Layers.i_Number_of_Layers = 2;
        Soil_Layers.i_SoilLayer_py_Type(1) = Soft_Clay_Code;
        Soil_Layers.i_SoilLayer_py_Type(2) = Weak_Rock_Code;
        Soil_Layers.XLayerTop(2) = 20.0;
        Soil_Layers.XLayerBottom(2) = 60.0;
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        p.Profile_Depth(4) = 60.0;
        p.Unit_Weight_Depth(4) = 60.0;
        p.Undrained_Cohesion(1) = 1440.0;  // psf
        p.Undrained_Cohesion(3) = 1000.0;  // psi: the rock's strength
        p.Undrained_Cohesion(4) = 1100.0;
        p.Undrained_Cohesion(5) = 288.0;   // a point of no layer is converted all the same
        p.Effective_Unit_Weight(1) = 120.0;
        p.Residual_Strength(2) = 72.0;
        p.Friction_Angle(1) = 30.0;
        Soil_Layers.Layer_K_Top(2) = 50000.0;
        User_Py_Curves.User_Py_Depth(3) = 20.0;
        User_Py_Curves.User_Py_Y(2, 3) = 0.5;
        Soil_Movement_Profiles.Soil_Movement_Depth(3, 100) = 5.0;
        Soil_Movement_Profiles.Soil_Movement(3, 100) = 1.5;
        PY_Output_Depths.Num_PY_Output_Depths = 1;
        PY_Output_Depths.PY_Output_Depth(1) = 10.0;
        PY_Output_Depths.PY_Output_Depth(2) = 10.0;  // beyond the count: not a depth
        PY_Modifier_Table.PY_Modifier_Depth(80) = 30.0;
        Distributed_Load_Profiles.Dist_Load_Depth(2, 0) = 120.0;  // already inches
        Load_Cases.Condition_1(1) = 10000.0;
        Program_Options.ConvergenceTolerance = 1.0e-5;
        Program_Options.MaxDeflectionLimit = 100.0;
    }
};

TEST_F(UnitConversion, USCustomaryFeetPsfAndPcfBecomeInchesPsiAndPoundsPerCubicInch) {
    Program_Options.IUNITS = Units_Code_USCS;
    Run_Control.Units_Converted = false;
    Convert_Input_Units_US();
    EXPECT_TRUE(Run_Control.Units_Converted);
    EXPECT_EQ(Pile_Sections.Pile_Length, 600.0);
    EXPECT_EQ(Pile_Sections.Section(1).Section_Length, 600.0);
    EXPECT_EQ(Pile_Sections.Section(1).Section_Bottom_Depth, 600.0);
    EXPECT_EQ(Pile_Sections.Section(1).Section_Diameter, 24.0) << "dimensions are given in inches";
    EXPECT_EQ(Section_End_Points.End_Point_Depth(2), 600.0);
    EXPECT_EQ(Section_End_Points.Number_Of_Section_End_Points, 2);
    EXPECT_EQ(Solver_State.Ground_Surface_Depth, 24.0);
    EXPECT_EQ(Soil_Layers.XLayerTop(2), 240.0);
    EXPECT_EQ(Soil_Layers.XLayerBottom(2), 720.0);
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    EXPECT_EQ(p.Profile_Depth(4), 720.0);
    EXPECT_EQ(p.Unit_Weight_Depth(4), 720.0);
    EXPECT_EQ(p.Undrained_Cohesion(1), 10.0);
    EXPECT_EQ(p.Undrained_Cohesion(5), 2.0);
    EXPECT_EQ(p.Undrained_Cohesion(3), 1000.0) << "the rock strength is untouched";
    EXPECT_EQ(p.Undrained_Cohesion(4), 1100.0);
    EXPECT_EQ(p.Effective_Unit_Weight(1), 120.0 / 1728.0);
    EXPECT_EQ(p.Residual_Strength(2), 0.5);
    EXPECT_EQ(p.Friction_Angle(1), 30.0);
    EXPECT_EQ(Soil_Layers.Layer_K_Top(2), 50000.0);
    EXPECT_EQ(User_Py_Curves.User_Py_Depth(3), 240.0);
    EXPECT_EQ(User_Py_Curves.User_Py_Y(2, 3), 0.5);
    EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement_Depth(3, 100), 60.0);
    EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement(3, 100), 1.5);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth(1), 120.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth(2), 10.0);
    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Depth(80), 360.0);
    EXPECT_EQ(Distributed_Load_Profiles.Dist_Load_Depth(2, 0), 120.0) << "converted once, by its reader";
    EXPECT_EQ(Load_Cases.Condition_1(1), 10000.0);
    EXPECT_EQ(Program_Options.ConvergenceTolerance, 1.0e-5);
    EXPECT_EQ(Program_Options.MaxDeflectionLimit, 100.0);

    // A second call in the same reading changes nothing.
    Convert_Input_Units_US();
    Convert_Input_Units_SI();
    EXPECT_EQ(Pile_Sections.Pile_Length, 600.0);
    EXPECT_EQ(p.Undrained_Cohesion(1), 10.0);
}

TEST_F(UnitConversion, SIInputStaysAsRead) {
    Program_Options.IUNITS = Units_Code_SI;
    Run_Control.Units_Converted = true;  // as the run marks SI input after reading
    Convert_Input_Units_SI();
    Convert_Input_Units_US();
    EXPECT_TRUE(Run_Control.Units_Converted);
    EXPECT_EQ(Pile_Sections.Pile_Length, 50.0);
    EXPECT_EQ(Soil_Property_Profile.Undrained_Cohesion(1), 1440.0);
    EXPECT_EQ(Soil_Property_Profile.Effective_Unit_Weight(1), 120.0);
    EXPECT_EQ(Soil_Layers.XLayerBottom(2), 60.0);

    Run_Control.Units_Converted = false;
    Convert_Input_Units_SI();
    EXPECT_TRUE(Run_Control.Units_Converted);
    EXPECT_EQ(Pile_Sections.Pile_Length, 50.0);
}

}  // namespace
