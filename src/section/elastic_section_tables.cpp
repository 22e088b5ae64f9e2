#include "section/elastic_section_tables.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/pi_value.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "section/section_messages.h"
#include "section/section_plot_records.h"
#include "state/axial_thrust_list.h"
#include "state/node_sections.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"

namespace {

constexpr int Elastic_Points = 100;     // points up to the plastic moment
constexpr double Negligible_Moment = 9.9999e-99;

// The top or the bottom set of a section's tables.
struct Curve_Tables {
    Section_Curve_Table<double>& moment;
    Section_Curve_Table<double>& stiffness;
    Section_Curve_Table<double>& curvature;
    Section_Thrust_Table<int32_t>& count;
    Section_Thrust_Table<double>& capacity;
};

Curve_Tables Top_Tables() {
    Section_EI_Tables_Record& t = Section_EI_Tables;
    return {t.Moment_Table, t.EI_Table, t.Curvature_Table, t.Curve_Point_Count, t.Nominal_Moment_Capacity};
}

Curve_Tables Bottom_Tables() {
    Section_EI_Tables_Record& t = Section_EI_Tables;
    return {t.Moment_Table_Bottom, t.EI_Table_Bottom, t.Curvature_Table_Bottom, t.Curve_Point_Count_Bottom,
            t.Nominal_Moment_Capacity_Bottom};
}

bool Has_Bottom_Tables(int32_t shape) {
    return shape == Elastic_Shape_Rectangular || shape == Elastic_Shape_Circular_Pile ||
           shape == Elastic_Shape_Circular_Pipe || shape == Elastic_Shape_Embedded_Pole ||
           shape == Elastic_Shape_General;
}

void Store_Point(const Curve_Tables& tables, int p, int t, int s, double curvature, double moment, double stiffness) {
    const double unit = Section_Kilo_Factor();
    tables.curvature(p, t, s) = curvature;
    tables.moment(p, t, s) = std::fabs(moment) < Negligible_Moment ? 0.0 : moment / unit;
    tables.stiffness(p, t, s) = stiffness / unit;
}

void Close_Curve(const Curve_Tables& tables, int t, int s) {
    tables.count(t, s) = Max_Curve_Points;
    tables.capacity(t, s) = tables.moment(Max_Curve_Points, t, s);
}

// A straight line of stiffness EI at the curvatures 10, 20, ... 1500.
void Fill_Elastic_Curve(const Curve_Tables& tables, int t, int s, double EI) {
    for (int p = 1; p <= Max_Curve_Points; ++p) {
        const double curvature = 10.0 * p;
        Store_Point(tables, p, t, s, curvature, curvature * EI, EI);
    }
    Close_Curve(tables, t, s);
}

// Elastic up to Mp in 100 equal curvature steps, then 50 steps twenty times as long on which the moment
// rises by 2e-8 Mp each, so that the curve keeps increasing.
void Fill_Elastic_Plastic_Curve(const Curve_Tables& tables, int t, int s, double EI, double Mp) {
    const double step = Mp / EI / Elastic_Points;
    for (int p = 1; p <= Elastic_Points; ++p) {
        const double curvature = p * step;
        Store_Point(tables, p, t, s, curvature, curvature * EI, EI);
    }
    for (int j = 1; j <= Max_Curve_Points - Elastic_Points; ++j) {
        const double curvature = Elastic_Points * step + 20.0 * j * step;
        const double moment = (1.0 + 2e-8 * j) * Mp;
        Store_Point(tables, Elastic_Points + j, t, s, curvature, moment, moment / curvature);
    }
    Close_Curve(tables, t, s);
}

// The plot labels of one kind of table, for the unit system of the run.
struct Plot_Labels {
    std::string_view count_record;  // "Line 3e" / "Line 3f"
    std::string_view top_us, top_si;
    std::string_view rows_us, rows_si;
    std::string_view bottom_us, bottom_si;
    std::string_view bottom_rows_us, bottom_rows_si;
    std::string_view point_word;    // ", CurvPnt#=" / ", Pnt#="
};

constexpr Plot_Labels Elastic_Labels = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile "
    "at top of section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at "
    "top of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile "
    "at bottom of section",
    "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at "
    "bottom of section",
    "Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", CurvPnt#=",
};

constexpr Plot_Labels Elastic_Plastic_Labels = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
    "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at bottom of section",
    "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at bottom of section",
    "Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", Pnt#=",
};

// The curve's count record and its rows. The stored capacity is turned into the nodes' moment unit (lb-in
// in US customary runs) and printed in table units.
void Write_Curve_Records(const Curve_Tables& tables, int t, int s, std::string_view count_label,
                         std::string_view row_label, std::string_view point_word) {
    const double printed_capacity = tables.capacity(t, s);
    tables.capacity(t, s) *= Section_Kilo_Factor();
    const int points = tables.count(t, s);
    Write_Plot_Record(Plot_Int(points) + std::string(10, ' ') + Plot_Real(Axial_Thrust_List.Axial_Thrust(t)) +
                          Plot_Real(printed_capacity),
                      count_label);
    Write_Curve_Point_Records({tables.moment, tables.stiffness, tables.curvature}, s, t, points, row_label,
                              point_word);
}

void Write_Plot_Records(int s, bool bottom_tables, const Plot_Labels& labels) {
    const bool us = Section_In_US_Units();
    Write_Plot_Record(Plot_Int(Axial_Thrust_List.Num_Axial_Thrusts), labels.count_record);
    for (int t = 1; t <= Section_Thrusts.Num_Section_Thrusts; ++t) {
        Write_Curve_Records(Top_Tables(), t, s, us ? labels.top_us : labels.top_si,
                            us ? labels.rows_us : labels.rows_si, labels.point_word);
        if (bottom_tables)
            Write_Curve_Records(Bottom_Tables(), t, s, us ? labels.bottom_us : labels.bottom_si,
                                us ? labels.bottom_rows_us : labels.bottom_rows_si, labels.point_word);
    }
}

void Write_Closing_Line(std::string_view line) {
    Report_File.Line(line);
    Report_File.Blank_Lines(2);
}

// ---------------------------------------------------------------------------------------------------------
// Capacities of the nodes of an elastic-plastic section

// A quantity that varies linearly along the section from its top to its bottom value. A section of no
// length holds no node strictly inside it; its line is level.
struct Along_Section {
    double slope = 0.0;
    double intercept = 0.0;
    Along_Section(const Pile_Section& s, double top, double bottom) {
        slope = s.Section_Length > 0.0 ? (bottom - top) / s.Section_Length : 0.0;
        intercept = bottom - slope * s.Section_Bottom_Depth;
    }
    double At(double x) const { return slope * x + intercept; }
    bool Varies() const { return slope != 0.0; }
};

// The node's moment capacity: where the shape changes along the section, the capacity follows its elastic
// section modulus at the fibre stress the top capacity gives; a constant shape keeps the top capacity, and
// the tabulated shapes the interpolated one.
double Node_Moment_Capacity(const Pile_Section& s, double x, double interpolated) {
    const double Mp = s.Plastic_Moment_Top;
    const int32_t shape = s.Elastic_Shape_Code;
    const bool rectangle = shape == Elastic_Shape_Rectangular;
    const bool pipe = shape == Elastic_Shape_Circular_Pipe;
    const Along_Section h(s, rectangle ? s.Second_Dimension_Top : s.Width_Top,
                          rectangle ? s.Second_Dimension_Bottom : s.Width_Bottom);
    const Along_Section b(s, s.Width_Top, s.Width_Bottom);
    const Along_Section w(s, s.Second_Dimension_Top, s.Second_Dimension_Bottom);
    bool varies = false;
    switch (shape) {
        case Elastic_Shape_Rectangular: varies = b.Varies() || h.Varies(); break;
        case Elastic_Shape_Circular_Pile:
        case Elastic_Shape_Embedded_Pole: varies = h.Varies(); break;
        case Elastic_Shape_Circular_Pipe: varies = h.Varies() || w.Varies(); break;
        case Elastic_Shape_H_Strong_Axis:
        case Elastic_Shape_H_Weak_Axis: return Mp;
        default: return interpolated;  // the AISC shapes and the general section
    }
    if (!varies) return Mp;
    const double c_top = (rectangle ? s.Second_Dimension_Top : s.Width_Top) / 2.0;
    const double hx = h.At(x), c = hx / 2.0;
    // Without depth or inertia there is no fibre stress to carry down the section: the top capacity holds.
    if (s.Inertia_Top <= 0.0 || c <= 0.0) return Mp;
    const double fibre_stress = Mp * c_top / s.Inertia_Top;
    double inertia = 0.0;
    if (rectangle) {
        inertia = b.At(x) * hx * hx * hx / 12.0;
    } else if (pipe) {
        const double inner = hx - 2.0 * w.At(x);
        inertia = Pi_Value * (std::pow(hx, 4) - std::pow(inner, 4)) / 64.0;
    } else {
        inertia = Pi_Value * std::pow(hx, 4) / 64.0;
    }
    return fibre_stress * inertia / c;
}

void Write_Node_Line(int node, double capacity, double stiffness) {
    const Decimal_Mark mark = Run_Message_File.Mark();
    Run_Message_File.Line("Node " + Format_Integer(node, 3) + "   Mom. Cap. = " + Format_Fixed(capacity, 15, 1, mark) +
                          "   EI = " + Format_Scientific(stiffness, 15, 6, mark));
}

void Set_Node_Capacities(const Pile_Section& s, int section) {
    const double E = s.Elastic_Modulus;
    const Along_Section EI(s, E * s.Inertia_Top, E * s.Inertia_Bottom);
    const Along_Section Mp(s, s.Plastic_Moment_Top, s.Plastic_Moment_Bottom);
    const Along_Section Vn(s, s.Shear_Capacity_Top, s.Is_Tapered ? s.Shear_Capacity_Bottom : s.Shear_Capacity_Top);
    const int first = Node_Sections.Section_First_Node(section);
    const int last = Node_Sections.Section_Last_Node(section);
    for (int n = first; n <= last; ++n) {
        if (n == 1) {
            Pile_Nodes.Mp_Node(1) = s.Plastic_Moment_Top;
            Pile_Nodes.Vn_Node(1) = Vn.At(0.0);
            Write_Node_Line(1, s.Plastic_Moment_Top, E * s.Inertia_Top);
            continue;
        }
        const double x = Pile_Nodes.X(n);
        if (!Depth_Below(x, s.Section_Top_Depth) || Depth_Below(x, s.Section_Bottom_Depth)) continue;
        Pile_Nodes.Vn_Node(n) = Vn.At(x);
        Pile_Nodes.Mp_Node(n) = Node_Moment_Capacity(s, x, Mp.At(x));
        Write_Node_Line(n, Pile_Nodes.Mp_Node(n), EI.At(x));
    }
}

// The tables divide by the stiffness and by the plastic moment of each end they are built for.
bool Has_Positive_Capacity(const Pile_Section& s, bool bottom_tables) {
    const double E = s.Elastic_Modulus;
    const bool top = E * s.Inertia_Top > 0.0 && s.Plastic_Moment_Top > 0.0;
    const bool bottom = !bottom_tables || (E * s.Inertia_Bottom > 0.0 && s.Plastic_Moment_Bottom > 0.0);
    return top && bottom;
}

}  // namespace

void Write_Elastic_Section_MEI(int section) {
    const Pile_Section& s = Pile_Sections.Section(section);
    const bool bottom_tables = Has_Bottom_Tables(s.Elastic_Shape_Code);
    const double E = s.Elastic_Modulus;
    for (int t = 1; t <= Section_Thrusts.Num_Section_Thrusts; ++t) {
        Fill_Elastic_Curve(Top_Tables(), t, section, E * s.Inertia_Top);
        if (bottom_tables) Fill_Elastic_Curve(Bottom_Tables(), t, section, E * s.Inertia_Bottom);
    }
    Write_Plot_Records(section, bottom_tables, Elastic_Labels);
    Write_Closing_Line("Moment-curvature properties were derived from elastic section properties");
}

void Compute_Elastic_Plastic_EI(int section) {
    const Pile_Section& s = Pile_Sections.Section(section);
    const bool bottom_tables = Has_Bottom_Tables(s.Elastic_Shape_Code);
    if (!Has_Positive_Capacity(s, bottom_tables)) {
        Report_Elastic_Plastic_Data_Error(section);
        return;
    }
    Run_Message_File.Line("Start of computing elastic-plastic stiffness and moment capacity of Section " +
                          std::to_string(section));
    // A run for bending properties only has no nodes.
    if (Program_Options.i_Analysis_Type != Analysis_Type_EI_Only) Set_Node_Capacities(s, section);
    const double E = s.Elastic_Modulus;
    for (int t = 1; t <= Section_Thrusts.Num_Section_Thrusts; ++t) {
        Fill_Elastic_Plastic_Curve(Top_Tables(), t, section, E * s.Inertia_Top, s.Plastic_Moment_Top);
        if (bottom_tables)
            Fill_Elastic_Plastic_Curve(Bottom_Tables(), t, section, E * s.Inertia_Bottom, s.Plastic_Moment_Bottom);
    }
    Write_Plot_Records(section, bottom_tables, Elastic_Plastic_Labels);
    Write_Closing_Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Run_Message_File.Line("Completed computing elastic-plastic stiffness of Section " + std::to_string(section));
}
