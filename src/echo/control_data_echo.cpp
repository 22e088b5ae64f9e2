#include "echo/control_data_echo.h"

#include <string>

#include "base/pi_value.h"
#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_batter_and_slope.h"
#include "state/problem_title.h"
#include "state/pushover_control.h"
#include "state/report_unit_labels.h"
#include "state/stiffness_control.h"

namespace {

// A pushover deflection on its labelled line; the length unit keeps its three characters, trailing blanks
// included.
void Write_Pushover_Deflection(std::string_view label, double deflection) {
    Report_File.Line(Value_Label(label) + Real_Field_Text(deflection, 12, Report_File.Mark()) + " " +
                     Report_Unit_Labels.Length_Unit);
}

void Write_Pushover_User_List() {
    const Pushover_Control_Record& control = Pushover_Control;
    std::string unit_line = "      No.";
    Append_At_Column(unit_line, 26, Trim_Right(Report_Unit_Labels.Length_Unit));
    Write_Lines(Report_File, {"",
                              "  Number of user-defined pushover displacement values = " +
                                  Format_Integer(control.Num_Pushover_Points, 0),
                              "", "     Point          Displacement", unit_line, "  ------------      ------------"});
    if (control.Num_Pushover_Points <= 0) Report_File.End_Line();
    for (int k = 1; k <= control.Num_Pushover_Points; ++k)
        Report_File.Line(Format_Integer(k, 9) + std::string(11, ' ') +
                         Real_Field_Text(control.Pushover_Displacement(k), 12, Report_File.Mark()));
}

void Write_Pushover_Generated_Points() {
    const Pushover_Control_Record& control = Pushover_Control;
    Report_File.Line(Value_Label("Number of pushover points to generate") +
                     Format_Integer(control.Num_Pushover_Points, 12));
    if (control.Pushover_Point_Distribution == Point_Distribution_Logarithmic)
        Write_Lines(Report_File, {Value_Label("Pushover point distribution method") + " logarithmic", ""});
    else if (control.Pushover_Point_Distribution == Point_Distribution_Arithmetic)
        Write_Lines(Report_File, {Value_Label("Pushover point distribution method") + "  arithmetic", ""});
    Write_Pushover_Deflection("Minimum pushover pile-head deflection", control.Min_Pushover_Deflection);
    Write_Pushover_Deflection("Maximum pushover pile-head deflection", control.Max_Pushover_Deflection);
}

// An angle in degrees on its labelled line, then in radians on the next line.
void Write_Angle(std::string_view label, double radians) {
    Write_Lines(Report_File, {Value_Label(label) + Report_Fixed(180.0 * radians / Pi_Value, 12, 3) + " degrees",
                              Value_Label("") + Report_Fixed(radians, 12, 3) + " radians"});
}

}  // namespace

void Echo_Problem_Title() {
    Write_Section_Heading("Problem Title");
    for (int k = 1; k <= Number_Of_Title_Lines; ++k)
        Report_File.Line(Pad_Text(Problem_Title.Title_Line(k), Title_Line_Length));
    Write_Lines(Report_File, {"", ""});
}

void Echo_Stiffness_Control() {
    const Stiffness_Control_Record& control = Stiffness_Control;
    Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
    switch (control.Kmatrix_Computation_Method) {
        case Kmatrix_From_Case1_Loads:
            Write_Lines(Report_File, {"  Computation Method 0 - Use loads from Load Case 1", ""});
            break;
        case Kmatrix_From_Case1_Displacements:
            Write_Lines(Report_File,
                        {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""});
            break;
        case Kmatrix_From_Input_Displacements:
            Write_Lines(Report_File,
                        {"  Computation Method 2 - Use user-specified maximum pile-head displacements", ""});
            Write_Labelled_Value("  - Maximum pile-head displacement", control.Max_Head_Displacement,
                                 Report_Unit_Labels.Length_Unit);
            Write_Labelled_Value("  - Maximum pile-head rotation    ", control.Max_Head_Rotation, "radians");
            break;
        default: break;
    }
    Report_File.Line(Value_Label("  Number of K-matrix points to generate") +
                     Format_Integer(control.Num_Kmatrix_Points, 12));
    if (control.Kmatrix_Point_Distribution == Point_Distribution_Logarithmic)
        Report_File.Line(Value_Label("  Point distribution method") + "logarithmic distribution");
    else if (control.Kmatrix_Point_Distribution == Point_Distribution_Arithmetic)
        Report_File.Line(Value_Label("  Point distribution method") + "arithmetic distribution");
    Write_Lines(Report_File, {"", "", ""});
}

void Echo_Pushover_Control() {
    Write_Section_Heading("Control Data for Pushover Analysis");
    switch (Pushover_Control.Pushover_Head_Fixity) {
        case Pushover_Free_Head: Report_File.Line(Value_Label("Pile-head fixity condition") + "free head"); break;
        case Pushover_Fixed_Head: Report_File.Line(Value_Label("Pile-head fixity condition") + "fixed head"); break;
        case Pushover_Free_And_Fixed:
            Report_File.Line(Value_Label("Pile-head fixity condition") + "free and fixed head");
            break;
        default: break;
    }
    if (Pushover_Control.Pushover_Point_Distribution >= Point_Distribution_User_List)
        Write_Pushover_User_List();
    else
        Write_Pushover_Generated_Points();
    Write_Lines(Report_File, {"", "", ""});
}

void Echo_Slope_And_Batter() {
    Write_Section_Heading("Ground Slope and Pile Batter Angles");
    Write_Angle("Ground Slope Angle", Pile_Batter_And_Slope.Ground_Slope_Angle);
    Report_File.End_Line();
    Write_Angle("Pile Batter Angle", Pile_Batter_And_Slope.Pile_Batter_Angle);
    Write_Lines(Report_File, {"", ""});
}
