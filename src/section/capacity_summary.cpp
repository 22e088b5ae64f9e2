#include "section/capacity_summary.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/active_section.h"
#include "state/m_ei_curvature_tables.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_thrusts.h"
#include "state/section_unit_labels.h"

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

int Summary_Rows() { return std::clamp(Section_Thrusts.Num_Section_Thrusts, 0, static_cast<int>(Max_Axial_Thrusts)); }

// A text from a given column (1-based) of a line, the line blank-padded up to it.
void Append_At_Column(std::string& line, std::size_t column, std::string_view text) {
    if (line.size() < column - 1) line.resize(column - 1, ' ');
    line += text;
}

void Write_Concrete_Capacities() {
    Write_Lines(Report_File, {"Moment values interpolated at maximum compressive strain = 0.003",
                              "or maximum developed moment if pile fails at smaller strains.", "",
                              " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."});
    std::string units = "  No.";
    Append_At_Column(units, 20, Trim_Right(Section_Unit_Labels.Force_Label));
    Append_At_Column(units, 41, Trim_Right(Report_Unit_Labels.Moment_Unit_Wide));
    Append_At_Column(units, 62, "Strain");
    Report_File.Line(units);
    Report_File.Line(" ----         ----------------     ------------------     ------------");
    const Decimal_Mark mark = Report_File.Mark();
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    for (int i = 1; i <= Summary_Rows(); ++i)
        Report_File.Line(Format_Integer(i, 4) + Format_Fixed(Section_Thrusts.Section_Thrust(i), 22, 3, mark) +
                         Format_Fixed(t.MC_Moment_Capacity(i), 22, 3, mark) +
                         Format_Fixed(t.MC_Capacity_Strain(i), 21, 8, mark));
    Write_Lines(Report_File,
                {"", "Note that the values of moment capacity in the table above are not ",
                 "factored by a strength reduction factor (phi-factor).", "",
                 "In ACI 318, the value of the strength reduction factor depends on whether ",
                 "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to ACI 318, Section ",
                 "9.3.2.2 or the value required by the design standard being followed.", "",
                 "The following table presents factored moment capacities and corresponding ",
                 "bending stiffnesses computed for common resistance factor values used for ",
                 "reinforced concrete sections."});
}

// The resistance factor for moment and the factor of the thrust of the three common cases.
struct Resistance_Group {
    double moment_factor;
    double thrust_factor;
};
constexpr Resistance_Group Resistance_Groups[] = {{0.65, 0.65}, {0.75, 0.70}, {0.90, 0.75}};

// The units line of a table, as the unit system of the run words it (none for another system).
void Write_Units_Line(const char* us_customary, const char* si) {
    if (US_Customary_Run()) Report_File.Line(us_customary);
    else if (SI_Run()) Report_File.Line(si);
}

void Write_Factored_Table() {
    Write_Lines(Report_File, {"", "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
                              "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "});
    Write_Units_Line(" No.    for Moment      in-kips        kips         in-kips      kip-in^2  ",
                     " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    Report_File.Line("-----  ------------  ------------  ------------  ------------  ------------");
    const Decimal_Mark mark = Report_File.Mark();
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const std::string gap(2, ' ');
    for (const Resistance_Group& group : Resistance_Groups) {
        for (int i = 1; i <= Summary_Rows(); ++i) {
            const double capacity = t.MC_Moment_Capacity(i);
            const double ultimate = group.moment_factor * capacity;
            const double stiffness = Interpolate_EI_At_Moment(i, ultimate, t.MC_Point_Count(i));
            Report_File.Line(Format_Integer(i, 4) + std::string(6, ' ') +
                             Format_Fixed(group.moment_factor, 5, 2, mark) + std::string(6, ' ') +
                             Real_Field_Text(capacity, 12, mark) + gap +
                             Real_Field_Text(group.thrust_factor * Section_Thrusts.Section_Thrust(i), 12, mark) +
                             gap + Real_Field_Text(ultimate, 12, mark) + gap + Real_Field_Text(stiffness, 12, mark));
        }
        if (&group != &Resistance_Groups[2]) Report_File.Line(" ");
    }
    Report_File.Blank_Lines(2);
}

void Write_Steel_Summary() {
    Write_Lines(Report_File, {"                                            Nominal    ",
                              "Load               Axial                    Moment     ",
                              " No.              Thrust                   Capacity    "});
    Write_Units_Line("                   kips                     in-kips    ",
                     "                    kN                       kN-m      ");
    Report_File.Line("----         ----------------          ----------------");
    const Decimal_Mark mark = Report_File.Mark();
    for (int t = 1; t <= Summary_Rows(); ++t)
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

double Interpolate_EI_At_Moment(int curve, double moment, int points) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const int n = std::clamp(points, 1, static_cast<int>(Max_Curve_Points));
    if (n < 2) return t.MC_EI(1, curve);  // one point: its stiffness is the curve's
    auto m = [&](int k) { return t.MC_Moment(k, curve); };
    int j = 1;
    while (moment > m(j + 1) && j + 2 <= n) ++j;
    if (j + 1 == n) return t.MC_EI(n, curve);
    // Two points of one moment (a softening curve held level) give no slope: the first of them stands.
    if (m(j + 1) == m(j)) return t.MC_EI(j, curve);
    return t.MC_EI(j, curve) + (moment - m(j)) * (t.MC_EI(j + 1, curve) - t.MC_EI(j, curve)) / (m(j + 1) - m(j));
}

void Write_Moment_Capacity_Summary() {
    Write_Heading();
    if (Active_Section.Section_Material_Code == Section_Material_Steel) {
        Write_Steel_Summary();
        return;
    }
    Write_Concrete_Capacities();
    Write_Factored_Table();
}
