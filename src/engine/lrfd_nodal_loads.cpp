#include "engine/lrfd_nodal_loads.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/lrfd_nodal_loads.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"
#include "state/solver_state.h"

namespace {

// By LRFD load type 1..13.
constexpr std::string_view Load_Type_Names[Number_Of_LRFD_Load_Types] = {
    "Dead Loads",  "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads",  "Water Loads",  "Ice Loads",
    "Horizontal Soil Pressures", "Live Roof Loads",  "Rain Loads",   "Snow Loads",  "Temperature Loads",
    "Special Loads"};

// The part of one profile segment (d1, w1)-(d2, w2) that lies in [a, b], integrated exactly: the trapezoid
// between the ends of the overlap. A segment of zero length (a step in the profile) holds no load.
double Segment_Integral(double d1, double w1, double d2, double w2, double a, double b) {
    const double from = std::max(a, d1);
    const double to = std::min(b, d2);
    if (!(to > from)) return 0.0;
    const double slope = (w2 - w1) / (d2 - d1);  // d2 > d1: the overlap is not empty
    const double w_from = w1 + slope * (from - d1);
    const double w_to = w1 + slope * (to - d1);
    return 0.5 * (w_from + w_to) * (to - from);
}

// The integral over [a, b] of group j's profile, which is zero above its first and below its last point.
double Profile_Integral(int j, double a, double b) {
    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    const int points = std::min(g.Num_LRFD_Dist_Load_Points(j), Max_LRFD_Dist_Load_Points);
    double sum = 0.0;
    for (int k = 1; k < points; ++k)
        sum += Segment_Integral(g.LRFD_Dist_Load_Depth(k, j), g.LRFD_Dist_Load(k, j), g.LRFD_Dist_Load_Depth(k + 1, j),
                                g.LRFD_Dist_Load(k + 1, j), a, b);
    return sum;
}

// Adds group j's load over every node's tributary interval to the sums of load type t.
void Add_Group_To_Nodes(int j, int t) {
    const Solver_State_Record& s = Solver_State;
    const double half = 0.5 * s.h;
    const double length = Pile_Sections.Pile_Length;
    for (int i = 1; i <= s.Num_Nodes; ++i) {
        const double x = Pile_Nodes.X(i);
        LRFD_Nodal_Loads.LRFD_Type_Node_Load(i, t) += Profile_Integral(j, std::max(0.0, x - half), std::min(length, x + half));
    }
}

// Sums over the tributary lengths become loads per length of pile: h/2 at the head and the tip, h between.
void Divide_By_Tributary_Lengths() {
    const Solver_State_Record& s = Solver_State;
    for (int i = 1; i <= s.Num_Nodes; ++i) {
        const double tributary = i == 1 || i == s.Num_Nodes ? 0.5 * s.h : s.h;
        for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t) {
            double& load = LRFD_Nodal_Loads.LRFD_Type_Node_Load(i, t);
            // A pile without length carries no distributed load.
            load = tributary > 0.0 ? load / tributary : 0.0;
        }
    }
}

bool Type_Has_Load(int t) {
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
        if (LRFD_Nodal_Loads.LRFD_Type_Node_Load(i, t) != 0.0) return true;
    return false;
}

void Report_Type_Loads(int t) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const Decimal_Mark mark = Report_File.Mark();
    Write_Lines(Report_File, {"", "", "Distributed Lateral Loads for LRFD:", std::string(35, '-'), "", ""});
    Report_File.Line("Sums of Distributed Lateral Load Per Unit Length due to " +
                     LRFD_Nodal_Loads.LRFD_Load_Type_Names(t));
    Write_Lines(Report_File, {"", "   Depth     Distributed Load"});
    // The length unit from column 5, the load unit from column 19.
    Report_File.Line("    " + Pad_Text(units.Length_Unit, 14) + std::string(Trim_Right(units.Force_Per_Length_Unit)));
    Report_File.Line("----------   ----------------");
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        const double load = LRFD_Nodal_Loads.LRFD_Type_Node_Load(i, t);
        if (load != 0.0)
            Report_File.Line(Format_Fixed(Pile_Nodes.X(i), 10, 2, mark) + "   " + Format_Fixed(load, 10, 2, mark));
    }
    Write_Lines(Report_File, {"", ""});
}

}  // namespace

void LRFD_Distributed_Loads() {
    LRFD_Nodal_Loads_Record& loads = LRFD_Nodal_Loads;
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        loads.LRFD_Load_Type_Names(t) = Pad_Text(Load_Type_Names[t - 1], LRFD_Load_Type_Name_Length);
    loads.LRFD_Type_Node_Load.Fill(0.0);

    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    const int groups = std::clamp(g.Num_LRFD_Load_Groups, 0, Max_LRFD_Load_Groups);
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        for (int j = 1; j <= groups; ++j)
            if (g.LRFD_Load_Type(j) == t && g.Num_LRFD_Dist_Load_Points(j) >= 1) Add_Group_To_Nodes(j, t);
    Divide_By_Tributary_Lengths();

    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        if (Type_Has_Load(t)) Report_Type_Loads(t);
}

double Factored_Load_Value(int32_t node, int32_t combination) {
    double load = 0.0;
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        load += LRFD_Factors.Load_Factor(t, combination) * LRFD_Nodal_Loads.LRFD_Type_Node_Load(node, t);
    return load;
}
