#include "section/capacity_summary.h"

#include <algorithm>
#include <string>

#include "engine/output/messages.h"
#include "engine/output/number_format.h"
#include "engine/output/report_primitives.h"
#include "engine/output/run_files.h"
#include "state/active_section.h"
#include "state/m_ei_curvature_tables.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_thrusts.h"

namespace {

void Write_Heading() {
    const std::string rule(80, '-');
    Report_File.Blank_Lines(2);
    Report_File.Line(rule);
    Report_File.Line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " +
                     std::to_string(Run_Control.Current_Section_Number));
    Report_File.Line(rule);
    Report_File.End_Line();
}

void Write_Steel_Summary() {
    Write_Lines(Report_File, {"                                            Nominal    ",
                              "Load               Axial                    Moment     ",
                              " No.              Thrust                   Capacity    "});
    if (Program_Options.IUNITS == Units_Code_USCS)
        Report_File.Line("                   kips                     in-kips    ");
    else if (Program_Options.IUNITS == Units_Code_SI)
        Report_File.Line("                    kN                       kN-m      ");
    Report_File.Line("----         ----------------          ----------------");
    const Decimal_Mark mark = Report_File.Mark();
    const int n = std::clamp(Section_Thrusts.Num_Section_Thrusts, 0, static_cast<int>(Max_Axial_Thrusts));
    for (int t = 1; t <= n; ++t)
        Report_File.Line(Format_Integer(t, 3) + std::string(10, ' ') +
                         Real_Field_Text(Section_Thrusts.Section_Thrust(t), 16, mark) + std::string(10, ' ') +
                         Real_Field_Text(M_EI_Curvature_Tables.MC_Moment_Capacity(t), 16, mark));
    Write_Lines(Report_File,
                {"", "Note that the values in the above table are not factored by a strength",
                 "reduction factor for LRFD.", "",
                 "The value of the strength reduction factor depends on the provisions of the ",
                 "LRFD code being followed.", "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to the LRFD structural ",
                 "design standard being followed.", "", ""});
    Report_File.Blank_Lines(2);
}

}  // namespace

void Write_Moment_Capacity_Summary() {
    Write_Heading();
    if (Active_Section.Section_Material_Code == Section_Material_Steel) Write_Steel_Summary();
}
