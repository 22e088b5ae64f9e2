#include "echo/echo_test_records.h"

#include <cmath>

#include "base/text.h"
#include "output/report_primitives.h"
#include "platform/platform.h"
#include "state/analysis_files.h"
#include "state/buckling_control.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_sections.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_movement_profiles.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/stiffness_control.h"
#include "state/tip_resistance_curves.h"

namespace echo_test {

namespace {
const std::string Rule(80, '-');
}

Clock_Guard::~Clock_Guard() { Set_Local_Date_Time_Override(std::nullopt); }

void Fix_Clock() {
    Local_Date_Time fixed;
    fixed.Year = 2024;
    fixed.Month = 3;
    fixed.Day = 5;
    fixed.Hour = 9;
    fixed.Minute = 5;
    fixed.Second = 7;
    Set_Local_Date_Time_Override(fixed);
}

void Set_Up_Typical_Problem(int units) {
    const bool us = units == Units_Code_USCS;
    Program_Options = Program_Options_Record{};
    Program_Options.IUNITS = units;
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    Program_Options.IterationsLimit = 100;
    Program_Options.ConvergenceTolerance = us ? 1.0e-5 : 2.5e-7;
    Program_Options.MaxDeflectionLimit = us ? 100.0 : 2.5;
    Program_Options.NumberPileIncrements = 100;
    Set_Unit_Labels(units);
    Run_Control.Error_Number = 0;

    Analysis_Files.Input_File_Name = Pad_Text("/home/eng/piles/pipe-pile.inp", File_Name_Length);
    Analysis_Files.Report_File_Name = Pad_Text("/home/eng/piles/pipe-pile.out", File_Name_Length);
    Analysis_Files.Plot_File_Name = Pad_Text("/home/eng/piles/pipe-pile.plt", File_Name_Length);
    Analysis_Files.Run_Message_File_Name = Pad_Text("/home/eng/piles/pipe-pile.msg", File_Name_Length);
    Analysis_Files.Decimal_Symbol = "POINT";
    Analysis_Files.Version_Text = Program_Version_Text;
    for (int k = 1; k <= Number_Of_Title_Lines; ++k) Problem_Title.Title_Line(k) = Pad_Text("", Title_Line_Length);
    Problem_Title.Title_Line(1) = Pad_Text("Pipe pile in layered soil", Title_Line_Length);

    // One section of 50 ft (15 m) in two layers reaching 60 ft (18 m); the ground surface at the pile head.
    const double pile_length = us ? 50.0 : 15.0;
    Pile_Sections.Number_Of_Sections = 1;
    Pile_Sections.Pile_Length = pile_length;
    Section_End_Points.Number_Of_Section_End_Points = 2;
    Section_End_Points.End_Point_Depth(1) = 0.0;
    Section_End_Points.End_Point_Depth(2) = pile_length;
    // An elastic steel pipe, 24 in (0.61 m) across with a 0.5 in (12.7 mm) wall.
    const double diameter = us ? 24.0 : 0.61;
    const double wall = us ? 0.5 : 0.0127;
    const double pi = 3.141592653589793;
    const double area = pi / 4.0 * (diameter * diameter - (diameter - 2 * wall) * (diameter - 2 * wall));
    const double inertia = pi / 64.0 * (std::pow(diameter, 4) - std::pow(diameter - 2 * wall, 4));
    Pile_Section& pipe = Pile_Sections.Section(1);
    pipe = Pile_Section{};
    pipe.Section_Type = Section_Type_Elastic;
    pipe.Elastic_Shape_Code = Elastic_Shape_Circular_Pipe;
    pipe.Section_Length = pile_length;
    pipe.Section_Diameter = diameter;
    pipe.Elastic_Modulus = us ? 29.0e6 : 2.0e8;
    pipe.Width_Top = pipe.Width_Bottom = diameter;
    pipe.Second_Dimension_Top = pipe.Second_Dimension_Bottom = wall;
    pipe.Area_Top = pipe.Area_Bottom = area;
    pipe.Inertia_Top = pipe.Inertia_Bottom = inertia;
    for (int k = 1; k <= 2; ++k) {
        Section_End_Points.End_Point_Width(k) = diameter;
        Section_End_Points.End_Point_Second_Dimension(k) = wall;
        Section_End_Points.End_Point_Area(k) = area;
        Section_End_Points.End_Point_Inertia(k) = inertia;
        Section_End_Points.End_Point_Modulus(k) = pipe.Elastic_Modulus;
    }
    Solver_State.Ground_Surface_Depth = 0.0;
    Solver_State.Number_Of_Cycles = 0.0;
    Solver_State.Print_Increment = 5;
    Soil_Layers.i_Number_of_Layers = 2;
    Soil_Layers.XLayerTop(1) = 0.0;
    Soil_Layers.XLayerBottom(1) = us ? 20.0 : 6.0;
    Soil_Layers.XLayerTop(2) = Soil_Layers.XLayerBottom(1);
    Soil_Layers.XLayerBottom(2) = us ? 60.0 : 18.0;
    Soil_Property_Profile.Unit_Weight_Depth(1) = 0.0;
    Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
    PY_Output_Depths.PY_Print_Mode = 0;
    PY_Output_Depths.Num_PY_Output_Depths = 0;
    PY_Modifier_Table.Num_PY_Modifiers = 0;

    // Free head under a shear, then fixed head under a shear and zero slope.
    Load_Cases.Num_Load_Cases = 2;
    Load_Cases.Load_Type(1) = Loading_Shear_And_Moment;
    Load_Cases.Condition_1(1) = us ? 20000.0 : 90.0;
    Load_Cases.Condition_2(1) = 0.0;
    Load_Cases.Axial_Thrust_Force(1) = us ? 100000.0 : 450.0;
    Load_Cases.Compute_Top_Y_Vs_Pile_Length(1) = false;
    Load_Cases.Load_Type(2) = Loading_Shear_And_Slope;
    Load_Cases.Condition_1(2) = us ? 20000.0 : 90.0;
    Load_Cases.Condition_2(2) = 0.0;
    Load_Cases.Axial_Thrust_Force(2) = us ? 100000.0 : 450.0;
    Load_Cases.Compute_Top_Y_Vs_Pile_Length(2) = false;
}

std::string At_Column(const std::string& before, int column, const std::string& text) {
    std::string line = before;
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    return line + text;
}

std::vector<std::string> Section_Titles(const std::vector<std::string>& lines) {
    std::vector<std::string> titles;
    for (std::size_t k = 0; k + 2 < lines.size(); ++k)
        if (lines[k] == Rule && lines[k + 2] == Rule) titles.emplace_back(Trim(lines[k + 1]));
    return titles;
}

std::vector<std::string> Section_Lines(const std::vector<std::string>& lines, const std::string& title) {
    std::vector<std::string> section;
    std::size_t k = 0;
    while (k + 2 < lines.size() && !(lines[k] == Rule && Trim(lines[k + 1]) == title && lines[k + 2] == Rule)) ++k;
    if (k + 2 >= lines.size()) return section;
    section.push_back(lines[k + 1]);
    for (k += 3; k < lines.size(); ++k) {
        if (lines[k] == Rule) {
            section.pop_back();  // the blank line that the next heading writes before its rule
            break;
        }
        section.push_back(lines[k]);
    }
    return section;
}

std::vector<std::string> Section_Body(const std::vector<std::string>& lines, const std::string& title) {
    std::vector<std::string> section = Section_Lines(lines, title);
    if (section.size() >= 2) section.erase(section.begin(), section.begin() + 2);
    return section;
}

std::string Value_Line(const std::string& label, const std::string& value) {
    return At_Column(label, 56, "= " + value);
}

}  // namespace echo_test
