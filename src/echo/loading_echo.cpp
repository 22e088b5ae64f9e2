#include "echo/loading_echo.h"

#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/report_unit_labels.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"

namespace {

constexpr double Fewest_Cycles = 2.0;
constexpr double Most_Cycles = 5000.0;

// A table without rows keeps one blank line in their place.
void Write_Blank_Line_For_No_Rows(int rows) {
    if (rows <= 0) Report_File.End_Line();
}

void Write_Soil_Movement_Table(int profile) {
    const Soil_Movement_Profiles_Record& movements = Soil_Movement_Profiles;
    std::string unit_line = " No.";
    Append_At_Column(unit_line, 16, Report_Unit_Labels.Depth_Unit);
    Append_At_Column(unit_line, 31, Report_Unit_Labels.Length_Unit);
    Write_Lines(Report_File,
                {"Point       Depth X     Soil Movement", unit_line, "-----     ----------    -------------"});
    const int points = movements.Soil_Movement_Points(profile);
    Write_Blank_Line_For_No_Rows(points);
    for (int k = 1; k <= points; ++k)
        Report_File.Line(Format_Integer(k, 3) + "  " + Report_Fixed(movements.Soil_Movement_Depth(k, profile), 15, 5) +
                         Report_Fixed(movements.Soil_Movement(k, profile), 15, 5));
}

void Write_Distributed_Load_Table(int profile) {
    const Distributed_Load_Profiles_Record& loads = Distributed_Load_Profiles;
    std::string unit_line = " No.";
    Append_At_Column(unit_line, 20, Trim_Right(Report_Unit_Labels.Length_Unit));
    Append_At_Column(unit_line, 38, Trim_Right(Report_Unit_Labels.Force_Per_Length_Unit));
    Write_Lines(Report_File, {"Point           Depth X            Dist. Load", unit_line,
                              "-----          ----------          ----------"});
    const int points = loads.Num_Dist_Load_Points(profile);
    Write_Blank_Line_For_No_Rows(points);
    for (int k = 1; k <= points; ++k)
        Report_File.Line(Format_Integer(k, 3) + Report_Fixed(loads.Dist_Load_Depth(k, profile), 20, 3) +
                         Report_Fixed(loads.Dist_Load_Intensity(k, profile), 20, 3));
}

std::string Points_Text(int count) { return Format_Integer(count, 0) + " points"; }

}  // namespace

void Echo_PY_Modifiers() {
    const PY_Modifier_Table_Record& table = PY_Modifier_Table;
    Write_Section_Heading("p-y Modification Factors for Group Action");
    Write_Lines(Report_File,
                {"Distribution of p-y modifiers with depth defined using " + Points_Text(table.Num_PY_Modifiers), "",
                 "Point      Depth X         p-mult         y-mult",
                 " No.          " + std::string(Trim_Right(Report_Unit_Labels.Depth_Unit)),
                 "-----     ----------     ----------     ----------"});
    Write_Blank_Line_For_No_Rows(table.Num_PY_Modifiers);
    for (int r = 1; r <= table.Num_PY_Modifiers; ++r)
        Report_File.Line(Format_Integer(r, 3) + Report_Fixed(table.PY_Modifier_Depth(r), 17, 3) +
                         Report_Fixed(table.P_Multiplier(r), 15, 4) + Report_Fixed(table.Y_Multiplier(r), 15, 4));
    Write_Lines(Report_File, {"", "", ""});
}

void Echo_Soil_Movements() {
    const Soil_Movement_Profiles_Record& movements = Soil_Movement_Profiles;
    if (Program_Options.Soil_Movement_One) {
        Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
        Write_Lines(Report_File, {"Profile of soil movement with depth defined using " +
                                      Points_Text(movements.Soil_Movement_Points(0)),
                                  ""});
        Write_Soil_Movement_Table(0);
        Write_Lines(Report_File, {"", "", ""});
    }
    if (Program_Options.Soil_Movement_All) {
        Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
        for (int c = 1; c <= Load_Cases.Num_Load_Cases; ++c) {
            Write_Lines(Report_File, {"Profile of soil movement with depth for load case " + Format_Integer(c, 0) +
                                          " defined using " + Points_Text(movements.Soil_Movement_Points(c)),
                                      ""});
            Write_Soil_Movement_Table(c);
            Report_File.End_Line();
        }
        Report_File.End_Line();
    }
}

void Echo_Static_Loading() {
    Write_Section_Heading("Static Loading Type");
    Write_Lines(Report_File, {"Static loading criteria were used when computing p-y curves for all analyses.", "", ""});
}

void Echo_Cyclic_Loading() {
    const double cycles = Solver_State.Number_Of_Cycles;
    const std::string cycles_line = "Number of cycles of loading = " + Format_Integer(Truncated_Count(cycles), 0);
    Write_Section_Heading("Cyclic Loading Type");
    Write_Lines(Report_File, {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                              cycles_line, ""});
    if (!(cycles < Fewest_Cycles || cycles > Most_Cycles)) return;
    Record_Input_Error(28,
                       {"", "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                        "are outside the valid range of 2 to 5,000.", "",
                        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                        "or specify static loading.", cycles_line, "", ""},
                       {.blank_lines = 2});
}

void Echo_Distributed_Loads() {
    const Distributed_Load_Profiles_Record& loads = Distributed_Load_Profiles;
    if (Program_Options.Distributed_Loading_One) {
        Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
        Write_Lines(
            Report_File,
            {"Distributed lateral load intensity defined using " + Points_Text(loads.Num_Dist_Load_Points(0)), ""});
        Write_Distributed_Load_Table(0);
        Write_Lines(Report_File, {"", "", ""});
    }
    if (Program_Options.Distributed_Loading_All) {
        Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
        for (int c = 1; c <= Load_Cases.Num_Load_Cases; ++c) {
            const int points = loads.Num_Dist_Load_Points(c);
            Write_Lines(Report_File, {"Distributed lateral load intensity for Load Case " + Format_Integer(c, 0) +
                                          " defined using " + Points_Text(points),
                                      ""});
            if (points > 2) {
                Write_Distributed_Load_Table(c);
                Write_Lines(Report_File, {"", ""});
            }
        }
        Write_Lines(Report_File, {"", ""});
    }
}
