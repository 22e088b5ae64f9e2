#include "section/thrust_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/run_files.h"
#include "section/section_messages.h"
#include "state/axial_thrust_list.h"
#include "state/buckling_control.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"

namespace {

int Bounded(int count) { return std::clamp(count, 0, static_cast<int>(Max_Axial_Thrusts)); }

// Thrusts given as fractions of the capacities become forces (a tension with the tensile capacity, which is
// negative); only thrusts strictly between the capacities stay, in list order.
void Keep_Thrusts_Within_Capacities() {
    Section_Thrusts_Record& thrusts = Section_Thrusts;
    const Section_Axial_Capacities_Record& c = Section_Axial_Capacities;
    const int n = Bounded(Axial_Thrust_List.Num_Axial_Thrusts);
    if (Program_Options.Axial_Thrust_Loading_Mode <= 1) {
        for (int i = 1; i <= n; ++i) {
            const double t = thrusts.Section_Thrust(i);
            thrusts.Section_Thrust(i) =
                t >= 0.0 ? t * c.Axial_Compression_Capacity : std::abs(t) * c.Axial_Tension_Capacity;
        }
    }
    Table<double, Max_Axial_Thrusts> kept;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        const double t = thrusts.Section_Thrust(i);
        if (c.Axial_Tension_Capacity < t && t < c.Axial_Compression_Capacity) kept(++count) = t;
    }
    if (count != thrusts.Num_Section_Thrusts) {
        Report_File.End_Line();
        Report_File.Line("The following computations were performed only for the axial thrust values in the valid "
                         "range.");
    }
    thrusts.Section_Thrust = kept;
    thrusts.Num_Section_Thrusts = count;
    Axial_Thrust_List.Num_Axial_Thrusts = count;
    Report_File.Blank_Lines(2);
    Report_File.Line("Input Axial Thrust Forces:");
    Report_File.Line("--------------------------");
    Report_File.End_Line();
    Report_File.Line("Number of Axial Thrust Force Values Determined from Input Data = " + std::to_string(count));
    Report_File.End_Line();
    Write_Plot_Record(Plot_Int(count), "Line 3d : Number of axial thrusts for EI-only computations");
}

// Every thrust of the first `count` of the list within the capacities; false once an error is recorded.
bool Check_Thrusts(int count, Thrust_Limit compression, Thrust_Limit tension) {
    const Section_Axial_Capacities_Record& c = Section_Axial_Capacities;
    for (int i = 1; i <= Bounded(count); ++i) {
        const double t = Section_Thrusts.Section_Thrust(i);
        if (c.Axial_Compression_Capacity < t)
            Report_Thrust_Beyond_Capacity(compression, i, t, c.Axial_Compression_Capacity);
        else if (t < c.Axial_Tension_Capacity)
            Report_Thrust_Beyond_Capacity(tension, i, t, c.Axial_Tension_Capacity);
        if (Run_Has_Error()) return false;
    }
    return true;
}

// The count of the section's thrusts in the report, and the count of the run's list in the plot file.
void Report_Thrust_Count(const char* line, int list_count, const char* plot_label) {
    Report_File.Blank_Lines(2);
    Report_File.Line(line + std::to_string(Section_Thrusts.Num_Section_Thrusts));
    Report_File.End_Line();
    Write_Plot_Record(Plot_Int(list_count), plot_label);
}

void Check_LRFD_Thrusts() {
    if (!Check_Thrusts(Section_Thrusts.Num_Section_Thrusts, Thrust_Limit::LRFD_Compression,
                       Thrust_Limit::LRFD_Tension))
        return;
    Report_Thrust_Count("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ",
                        LRFD_Axial_Thrust_List.Num_LRFD_Thrusts,
                        "Line 3c : Number of axial thrusts for LRFD analyses");
}

// The buckling analysis loads the pile with compressions up to its largest load (pounds or kN).
bool Check_Buckling_Loads() {
    if (!Program_Options.ComputePileBuckling) return true;
    const double unit = Section_Kilo_Factor();
    const double smallest = Buckling_Control.Min_Buckling_Load / unit;
    const double largest = Buckling_Control.Max_Buckling_Load / unit;
    const double capacity = Section_Axial_Capacities.Axial_Compression_Capacity;
    if (smallest > capacity) Report_Buckling_Load_Beyond_Capacity(Buckling_Load::Minimum, smallest, capacity);
    else if (largest > capacity) Report_Buckling_Load_Beyond_Capacity(Buckling_Load::Maximum, largest, capacity);
    return !Run_Has_Error();
}

void Check_Load_Case_Thrusts() {
    if (!Check_Buckling_Loads()) return;
    if (!Check_Thrusts(Axial_Thrust_List.Num_Axial_Thrusts, Thrust_Limit::Compression, Thrust_Limit::Tension))
        return;
    Report_Thrust_Count("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ",
                        Axial_Thrust_List.Num_Axial_Thrusts,
                        "Line 3a : Number of axial thrusts for conventional analysis");
}

void Write_Thrust_List() {
    Report_File.Line("   Number     Axial Thrust Force");
    Report_File.Line(std::string(19, ' ') + Section_Unit_Labels.Force_Label);
    Report_File.Line("   ------     ------------------");
    for (int i = 1; i <= Bounded(Section_Thrusts.Num_Section_Thrusts); ++i)
        Report_File.Line(Format_Integer(i, 7) + std::string(9, ' ') +
                         Format_Fixed(Section_Thrusts.Section_Thrust(i), 12, 3, Report_File.Mark()));
}

}  // namespace

void Settle_Section_Thrusts() {
    if (Program_Options.i_Analysis_Type == Analysis_Type_EI_Only) {
        Keep_Thrusts_Within_Capacities();
    } else if (Program_Options.i_Analysis_Type == Analysis_Type_Lateral) {
        if (Program_Options.UseLRFD) Check_LRFD_Thrusts();
        else Check_Load_Case_Thrusts();
        if (Run_Has_Error()) return;
    }
    Write_Thrust_List();
}
