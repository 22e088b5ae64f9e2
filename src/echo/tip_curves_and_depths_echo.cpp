#include "echo/tip_curves_and_depths_echo.h"

#include <cmath>
#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_sections.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/solver_state.h"
#include "state/tip_resistance_curves.h"

namespace {

// The error of one tip curve whose abscissae do not start at 0 and increase. The last line of the block
// differs between the two files and between a bad first point and a bad later point.
struct Tip_Curve_Error {
    int number;
    const char* problem;
    const char* message_last_line_first_point;
    const char* message_last_line_later_point;
    const char* report_last_line_first_point;
    const char* report_last_line_later_point;
};

constexpr Tip_Curve_Error Tip_Moment_Error = {
    40,
    "Problem:   The input data for moment resistance at the pile tip appears to be in ",
    "           increase in totation and magnitude.",
    "           increase in rotation and magnitude.",
    "           increase in rotation and magnitude.",
    "           increase in rotationn and magnitude.",
};

constexpr Tip_Curve_Error Tip_Shear_Error = {
    50,
    "Problem:   The input data for shear resistance at the pile tip appears to be in ",
    "           increase in deflection and magnitude.",
    "           increase in deflection and magnitude.",
    "           increase in deflection and magnitude.",
    "           increase in deflection and magnitude.",
};

void Write_Tip_Curve_Error(const Tip_Curve_Error& error, int point) {
    const std::string where = "           error at point " + Format_Integer(point, 0) + ".";
    const char* const solution = "Solution:  Check that the first point is (0,0) and that the x-values sucessively ";
    const bool first = point == 1;
    Record_Input_Error(error.number, [&](Text_Output& file) {
        const bool report = &file == &Report_File;
        const char* const last =
            report ? (first ? error.report_last_line_first_point : error.report_last_line_later_point)
                   : (first ? error.message_last_line_first_point : error.message_last_line_later_point);
        Write_Lines(file, {"", error.problem, where, "", solution, last});
    });
}

// True when the first abscissa is exactly 0 and every later one is greater than the one before; otherwise
// the error block of the first bad point is written and recorded. A curve without points has nothing to test.
bool Tip_Curve_Ascends_From_Zero(const Tip_Curve_Error& error, int points,
                                 const Table<double, Max_Tip_Curve_Points>& abscissa) {
    if (points < 1) return true;
    if (abscissa(1) != 0.0) {
        Write_Tip_Curve_Error(error, 1);
        return false;
    }
    for (int k = 2; k <= points; ++k) {
        if (abscissa(k) <= abscissa(k - 1)) {
            Write_Tip_Curve_Error(error, k);
            return false;
        }
    }
    return true;
}

void Write_Depth_Below_Tip_Error(int point, double depth, double tip) {
    const std::string unit(Trim_Right(Report_Unit_Labels.Depth_Unit));
    const std::string point_line =
        "Input Point " + Format_Integer(point, 0) + " at " + Format_Fixed_Trimmed(depth, 0, 2) + " " + unit +
        " was not printed because it is below the pile tip, at " + Format_Fixed_Trimmed(tip, 0, 2) + " " + unit;
    Record_Input_Error(30, {"", "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                            "Solution:  Specify printing depths only for depths above the pile tip.", "", point_line});
}

void Write_Depth_Above_Ground_Error() {
    Record_Input_Error(29, [](Text_Output& file) {
        if (&file == &Report_File)
            Write_Lines(file, {"", "Problem:  A depth above the ground surface was specified for the printing ",
                               "          of a p-y curve.", "",
                               "Solution: Specify a depth between the ground surface and pile tip.", ""});
        else
            Write_Lines(file, {"", "Problem:  A depth above the ground surface was specified for the printing",
                               "of a p-y curve.", "",
                               "Solution:  Specify a depth between the ground surface and pile tip.", ""});
    });
}

void Write_Output_Depth_Table(double ground) {
    const PY_Output_Depths_Record& depths = PY_Output_Depths;
    const std::string_view unit = Trim_Right(Report_Unit_Labels.Depth_Unit);
    std::string unit_line = " No.";
    Append_At_Column(unit_line, 22, unit);
    Append_At_Column(unit_line, 49, unit);
    Write_Lines(Report_File, {"Lateral load-transfer (p-y) curves are computed and output at " +
                                  Format_Integer(depths.Num_PY_Output_Depths, 0) + " depths.",
                              "(Note that load-transfer values are computeded at the specified depths and ",
                              "may differ from values computed at nodal points )", "", "",
                              "Depth      Depth Below Pile Head      Depth Below Ground Surface", unit_line,
                              "-----      ---------------------      --------------------------"});
    for (int k = 1; k <= depths.Num_PY_Output_Depths; ++k) {
        const double depth = depths.PY_Output_Depth(k);
        Report_File.Line(Format_Integer(k, 3) + Report_Fixed(depth, 22, 3) + Report_Fixed(depth - ground, 27, 3));
    }
    Write_Lines(Report_File, {"",
                              "Depth of ground surface below top of pile = " + Format_Fixed_Trimmed(ground, 15, 4) +
                                  " " + std::string(unit),
                              "", "", ""});
}

}  // namespace

void Echo_Tip_Shear_Curve() {
    const Tip_Resistance_Curves_Record& curves = Tip_Resistance_Curves;
    Write_Section_Heading("Shear Resistance Curve at Pile Tip");
    std::string unit_line = " No.";
    Append_At_Column(unit_line, 16, Trim_Right(Report_Unit_Labels.Length_Unit));
    Append_At_Column(unit_line, 36, Trim_Right(Report_Unit_Labels.Force_Unit));
    Write_Lines(Report_File, {"Point     Displacement     Tip Shear Force", unit_line,
                              "-----     ------------     ---------------"});
    for (int k = 1; k <= curves.Num_Tip_Shear_Points; ++k)
        Report_File.Line(Format_Integer(k, 4) + std::string(5, ' ') +
                         Report_Fixed(curves.Tip_Shear_Displacement(k), 10, 3) + std::string(10, ' ') +
                         Report_Fixed(curves.Tip_Shear_Force(k), 10, 3));
    if (!Tip_Curve_Ascends_From_Zero(Tip_Shear_Error, curves.Num_Tip_Shear_Points, curves.Tip_Shear_Displacement))
        return;
    Write_Lines(Report_File, {"", "", ""});
}

void Echo_Tip_Moment_Curve() {
    const Tip_Resistance_Curves_Record& curves = Tip_Resistance_Curves;
    Write_Section_Heading("Moment Resistance Curve at Pile Tip");
    std::string unit_line = " No.";
    Append_At_Column(unit_line, 15, "RAD");
    Append_At_Column(unit_line, 35, Trim_Right(Report_Unit_Labels.Moment_Unit));
    Write_Lines(Report_File, {"Point       Rotation             Tip Moment", unit_line,
                              "-----     ------------     ---------------"});
    for (int k = 1; k <= curves.Num_Tip_Moment_Points; ++k)
        Report_File.Line(Format_Integer(k, 4) + "  " + Report_Fixed(curves.Tip_Moment_Rotation(k), 13, 6) +
                         std::string(8, ' ') + Report_Fixed(curves.Tip_Moment_Resistance(k), 12, 3));
    if (!Tip_Curve_Ascends_From_Zero(Tip_Moment_Error, curves.Num_Tip_Moment_Points, curves.Tip_Moment_Rotation))
        return;
    Write_Lines(Report_File, {"", "", ""});
}

void Echo_Py_Output_Depths() {
    PY_Output_Depths_Record& depths = PY_Output_Depths;
    Write_Section_Heading("Specified Depths for Output of p-y Curves");
    const int requested = depths.Num_PY_Output_Depths;
    depths.PY_Print_Mode = 0;
    depths.Num_PY_Output_Depths = 0;
    const double tip = std::cos(Pile_Batter_And_Slope.Pile_Batter_Angle) * Pile_Sections.Pile_Length;
    const double ground = Solver_State.Ground_Surface_Depth;
    for (int k = 1; k <= requested; ++k) {
        const double depth = depths.PY_Output_Depth(k);
        if (ground <= depth && 0.0 <= depth && !Depth_Below(depth, tip)) {
            ++depths.Num_PY_Output_Depths;
            depths.PY_Output_Depth(depths.Num_PY_Output_Depths) = depth;
            depths.PY_Print_Mode = 1;
        } else if (Depth_Below(depth, tip)) {
            Write_Depth_Below_Tip_Error(k, depth, tip);
            return;
        } else {
            Write_Depth_Above_Ground_Error();
            return;
        }
    }
    Write_Output_Depth_Table(ground);
}
