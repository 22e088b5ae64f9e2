// Hybrid liquefied sand p-y curves after the published hybrid model of Franke and Rollins (2013): the lower envelope of
// the dilative curve of Rollins et al. (2005) for blast-liquefied sand and a residual-strength curve of the soft-clay
// form, whose residual strength comes from the input or from the SPT blowcount.

#include "soil/py_hybrid_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "soil/computed_aside.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

constexpr double Diameter_Factor_At_0_3_m = 1.0128636155181834;  // 3.81 ln(0.3) + 5.6
constexpr double Residual_Strength_Above_16 = 742.485337;        // psf
constexpr double Third = 1.0 / 3.0;

}  // namespace

double Hybrid_Diameter_Factor(double b_m) {
    if (b_m < 0.3) return b_m / 0.3 * Diameter_Factor_At_0_3_m;
    return 3.81 * std::log(b_m) + 5.6;
}

double Blowcount_Residual_Strength_Psf(double n160) {
    if (n160 < 5.0) return 0.0;
    if (n160 > 16.0) return Residual_Strength_Above_16;
    return ((0.083467 * n160 + 2.000777) * n160 - 12.642774) * n160 + 90.689977;
}

double Eps50_From_Blowcount(double n160) { return std::clamp(0.1537 * std::exp(-0.229 * n160), 0.0005, 0.05); }

double Residual_Ultimate_Resistance(double sr, double gamma, double x, double b) {
    if (!(sr > 0.0)) return 0.0;
    // (3 + gamma x / sr + 0.5 x / b) sr b, written without dividing by the strength.
    return std::fmin(3.0 * sr * b + gamma * x * b + 0.5 * x * sr, 9.0 * sr * b);
}

Hybrid_Curve Make_Hybrid_Curve(const Liquefied_Sand_Curve& dilative, double pu_res, double b_m, double eps50) {
    Hybrid_Curve curve;
    curve.dilative = dilative;
    curve.pu_dil = dilative.pu;
    curve.yu_dil = dilative.yu / 1000.0;
    curve.pu_res = pu_res;
    curve.y50 = 2.5 * b_m * eps50;
    curve.yu_res = 8.0 * curve.y50;
    // Pd A (1000 B y)^C = 0.5 pu_res (y / y50)^(1/3) solved for y. With C = 1/3 the two rising branches are
    // proportional and never cross.
    const double PdA = dilative.Pd * dilative.A;
    const double exponent = dilative.C - Third;
    const double ratio =
        pu_res / (2.0 * PdA * std::pow(1000.0 * dilative.B, dilative.C)) * std::pow(1.0 / curve.y50, Third);
    curve.y_int = exponent != 0.0 ? std::pow(ratio, 1.0 / exponent) : std::numeric_limits<double>::infinity();
    curve.p_int = PdA * std::pow(1000.0 * dilative.B * curve.y_int, dilative.C);
    return curve;
}

double Dilative_Resistance(const Hybrid_Curve& curve, double y) {
    return Liquefied_Sand_Resistance(curve.dilative, 1000.0 * y);
}

double Residual_Resistance(const Hybrid_Curve& curve, double y) {
    if (y > curve.yu_res) return curve.pu_res;
    return 0.5 * curve.pu_res * std::cbrt(y / curve.y50);
}

double Hybrid_Resistance(const Hybrid_Curve& curve, double y) {
    return std::fmin(Dilative_Resistance(curve, y), Residual_Resistance(curve, y));
}

namespace {

Hybrid_Arrangement Arrangement_Of(const Hybrid_Curve& curve) {
    const bool E = curve.yu_res > curve.yu_dil;
    const bool P = curve.pu_dil > curve.pu_res;
    const bool I = curve.y_int > curve.yu_dil;
    if (E && !P && I) return Hybrid_Arrangement::Dilative_Below;
    if (E && P && !I) return Hybrid_Arrangement::Residual_Above;
    if (!E && P && I) return Hybrid_Arrangement::Meets_Plateau;
    if (E && !P && !I) return Hybrid_Arrangement::Cross_Twice;
    // (no, no, yes) and the combinations the shapes of the curves leave unsettled.
    return Hybrid_Arrangement::Dilative_Below_Quiet;
}

// T(1..16) evenly from 0 to `last`, T(17) = 1.5 last.
void Even_Deflections(Py_Point_Values& T, double last) {
    for (std::size_t i = 0; i < 16; ++i) T[i] = static_cast<double>(i) * last / 15.0;
    T[16] = 1.5 * last;
}

// The number of printed points up to the intersection, from the share of the residual plateau reached there:
// at least 2 so that the curve starts at 0 and shows the intersection, at most 15 so that points remain above.
int Points_To_Intersection(const Hybrid_Curve& curve) {
    // Without residual strength both curves meet at the origin.
    const double share = curve.pu_res > 0.0 ? curve.p_int / curve.pu_res : 0.0;
    double nf = std::trunc(17.0 * share) - 1.0;
    if (!(nf >= 2.0)) nf = 2.0;
    if (nf > 15.0) nf = 15.0;
    return static_cast<int>(nf);
}

}  // namespace

Hybrid_Layout Arrange_Hybrid_Curve(const Hybrid_Curve& curve) {
    Hybrid_Layout layout;
    layout.arrangement = Arrangement_Of(curve);
    Py_Point_Values& T = layout.deflections;
    switch (layout.arrangement) {
    case Hybrid_Arrangement::Dilative_Below:
    case Hybrid_Arrangement::Dilative_Below_Quiet:
        Even_Deflections(T, curve.yu_dil);
        break;
    case Hybrid_Arrangement::Residual_Above: {
        layout.intersections = 1;
        layout.y1 = curve.y_int;
        layout.p1 = curve.p_int;
        const int nf = Points_To_Intersection(curve);
        T[0] = 0.0;
        for (int j = 1; j <= nf - 1; ++j) T[static_cast<std::size_t>(j)] = j * curve.y_int / (nf - 1);
        for (int k = 1; k <= 15 - nf; ++k)
            T[static_cast<std::size_t>(nf + k - 1)] = curve.y_int + k * (curve.yu_res - curve.y_int) / (16 - nf);
        T[15] = std::fmax(curve.yu_dil, curve.yu_res);
        T[16] = 1.5 * T[15];
        break;
    }
    case Hybrid_Arrangement::Meets_Plateau: {
        // Where the dilative curve reaches the residual plateau: Pd A (B y)^C = pu_res, y in mm.
        const Liquefied_Sand_Curve& d = curve.dilative;
        layout.intersections = 1;
        layout.y1 = std::pow(curve.pu_res / (d.Pd * d.A * std::pow(d.B, d.C)), 1.0 / d.C) / 1000.0;
        layout.p1 = curve.pu_res;
        Even_Deflections(T, layout.y1);
        break;
    }
    case Hybrid_Arrangement::Cross_Twice: {
        // Where the residual parabola reaches the dilative limit; pu_res >= pu_dil > 0 here.
        layout.intersections = 2;
        layout.y1 = curve.y_int;
        layout.p1 = curve.p_int;
        layout.y2 = curve.y50 * std::pow(2.0 * curve.pu_dil / curve.pu_res, 3);
        layout.p2 = curve.pu_dil;
        T[0] = 0.0;
        for (int j = 1; j <= 7; ++j) T[static_cast<std::size_t>(j)] = j * curve.y_int / 8.0;
        T[8] = curve.y_int;
        for (int k = 1; k <= 6; ++k) T[static_cast<std::size_t>(8 + k)] = curve.y_int + k * (layout.y2 - curve.y_int) / 7.0;
        T[15] = layout.y2;
        T[16] = 1.5 * layout.y2;
        break;
    }
    }
    return layout;
}

// The model entry: the curve at every point of the layer in the run's units, the moduli of the nodes or the
// printed curves with the note on how the two curves meet.

namespace {

// pci to kN/m^3 as this model has always converted unit weights (the sand criteria use 271.4471378).
constexpr double Kilonewtons_Per_Cubic_Metre_Per_Pci = 271.4471312;
constexpr double Deepest_Recommended_Depth = 6.0;  // m

const Py_Curve_Labels Labels = {
    "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    {},
    {},
    {},
    "): y(in), p(lb/in), hybrid model for liquefied sand",
    "): y(m), p(kN/m), hybrid model for liquefied sand"};

// The curve at a point, with what its report shows.
struct Point_Curve : Py_Point_Basics {
    bool us = false;
    double b_m = 0.0, z = 0.0;
    double n160 = 0.0;
    bool sr_from_blowcount = false;
    double sr = 0.0;  // psi or kPa
    double eps50 = 0.0;
    bool eps50_given = false;
    Hybrid_Curve curve;
};

// Deflections and resistances between the curve's metres and kN/m and the run's units.
double To_Length(const Point_Curve& v, double metres) { return v.us ? metres / Metres_Per_Inch : metres; }
double To_Force_Per_Length(const Point_Curve& v, double kn_per_m) {
    return v.us ? kn_per_m * Pounds_Per_Inch_Per_Kilonewton_Per_Metre : kn_per_m;
}

// p (force/length) at deflection y >= 0 (length).
double Resistance(const Point_Curve& v, double y) {
    return To_Force_Per_Length(v, Hybrid_Resistance(v.curve, v.us ? y * Metres_Per_Inch : y));
}

bool Read_Point(int layer, const Py_Point& point, Point_Curve& v) {
    const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    v.us = US_Customary_Run();
    if (!Read_Py_Point_Basics(point, v)) return false;
    const double eps50 = Eps50_At_Depth(point.depth);
    if (Run_Has_Error()) return false;

    v.b_m = v.us ? v.b * Metres_Per_Inch : v.b;
    v.n160 = Layer_Profile_Value(profile.SPT_Blowcount, layer, point.depth);
    v.sr_from_blowcount =
        profile.Residual_Strength(2 * layer - 1) <= 0.0 && profile.Residual_Strength(2 * layer) <= 0.0;
    if (v.sr_from_blowcount) {
        const double sr_psf = Blowcount_Residual_Strength_Psf(v.n160);
        v.sr = sr_psf / (v.us ? Square_Inches_Per_Square_Foot : Psf_Per_Kpa);
    } else {
        v.sr = Layer_Profile_Value(profile.Residual_Strength, layer, point.depth);
    }
    // An eps50 of 0 or less gives no y50: the blowcount's correlation stands in.
    v.eps50_given = eps50 > 0.0;
    v.eps50 = v.eps50_given ? eps50 : Eps50_From_Blowcount(v.n160);

    // The residual resistance in the run's units, at the depth below the ground surface, then in kN/m.
    const double pu_res = Residual_Ultimate_Resistance(v.sr, v.gamma, point.below_ground, v.b);
    const double x_m = v.us ? point.below_ground * Metres_Per_Inch : point.below_ground;
    const double gamma_si = v.us ? v.gamma * Kilonewtons_Per_Cubic_Metre_Per_Pci : v.gamma;
    v.z = Liquefied_Sand_Normalized_Depth(layer == 1, x_m, gamma_si);
    const Liquefied_Sand_Curve dilative = Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(v.b_m), v.z);
    v.curve = Make_Hybrid_Curve(dilative, v.us ? pu_res / Pounds_Per_Inch_Per_Kilonewton_Per_Metre : pu_res, v.b_m,
                                v.eps50);
    return true;
}

void Write_Intersection(const Point_Curve& v, std::string_view y_label, double y, std::string_view p_label, double p) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    Write_Py_Value(y_label, To_Length(v, y), 5, units.Length_Unit);
    Write_Py_Value(p_label, To_Force_Per_Length(v, p), 3, units.Force_Per_Length_Unit);
}

void Write_Report_Block(int layer, const Py_Point& point, const Point_Curve& v, const Hybrid_Layout& layout) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const Hybrid_Curve& c = v.curve;
    Write_Py_Title({"p-y Curve Computed Using the Hybrid Model for Liquefied Sand", std::string(60, '-')});
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    if (layer > 1) Write_Py_Value("Normalized depth below ground surface in meters", v.z, 3, "m");
    Write_Py_Pile_Diameter("Pile Diameter", v.b);
    Write_Py_Value("Pile Diameter in meters", v.b_m, 3, "m");
    if (v.us) {
        Write_Py_Value("Average Effective Unit Weight", v.gamma, 5, "pci");
        Write_Py_Value("Average Effective Unit Weight", Pcf_Of_Pci(v.gamma), 3, "pcf");
    } else {
        Write_Py_Value("Average Effective Unit Weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
    }
    if (v.sr_from_blowcount) {
        Write_Py_Value("Input value for SPT blowcount (N1)60-cs", v.n160, 1, v.us ? "bl/ft" : "bl/0.3 m");
        Write_Py_Value("Computed value for residual shear strength",
                       v.sr * (v.us ? Square_Inches_Per_Square_Foot : 1.0), 4, v.us ? "psf" : "kPa");
    }
    Write_Py_Value(v.eps50_given ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                   v.eps50, 4);
    if (c.dilative.A <= 1.0e-4) Write_Py_Scientific("A Coefficient", c.dilative.A, 5);
    else Write_Py_Value("A Coefficient", c.dilative.A, 6);
    Write_Py_Value("B Coefficient", c.dilative.B, 6);
    Write_Py_Value("C Coefficient", c.dilative.C, 6);
    Write_Py_Value("Diameter Factor Pd", c.dilative.Pd, 6);
    Write_Py_Value("Y50 on Residual Curve", To_Length(v, c.y50), 5, units.Length_Unit);
    Write_Py_Value("Yu on Residual Curve", To_Length(v, c.yu_res), 5, units.Length_Unit);
    Write_Py_Value("Pu on Residual Curve", To_Force_Per_Length(v, c.pu_res), 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Yu on Dilative Curve", To_Length(v, c.yu_dil), 5, units.Length_Unit);
    Write_Py_Value("Pu on Dilative Curve", To_Force_Per_Length(v, c.pu_dil), 3, units.Force_Per_Length_Unit);
    Write_Py_Integer("Number of intersection points between curves", layout.intersections, 12);
    if (layout.intersections == 1) {
        Write_Intersection(v, "Intersection point y_i", layout.y1, "Intersection point p_i", layout.p1);
    } else if (layout.intersections == 2) {
        Write_Intersection(v, "First intersection point y_1i", layout.y1, "First intersection point p_1i", layout.p1);
        Write_Intersection(v, "Second intersection point y_2i", layout.y2, "Second intersection point p_2i",
                           layout.p2);
    }
    Write_Py_Value("Upper limit for Pu", To_Force_Per_Length(v, c.pu_dil), 3, units.Force_Per_Length_Unit);
    Write_Py_Multipliers(v.pm, v.ym, 5);
    Report_File.End_Line();
    if (layer > 1) {
        Report_File.Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (v.us) Write_Lines(Report_File, {"by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)", ""});
        else Report_File.Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
    if (v.z > Deepest_Recommended_Depth) {
        Report_File.Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (v.us) Write_Lines(Report_File, {"of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)", ""});
        else Report_File.Line("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
}

void Print_Curve(int layer, const Py_Point& point, const Point_Curve& v, const Hybrid_Layout& layout) {
    Write_Report_Block(layer, point, v, layout);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);
    Py_Point_Values y{};
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = To_Length(v, layout.deflections[i]);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Resistance(v, y[j]);
    Write_Py_Points(y, p, v.pm, v.ym, Labels);
    Write_End_Of_Line();
}

void Write_Note(Hybrid_Arrangement arrangement) {
    switch (arrangement) {
    case Hybrid_Arrangement::Dilative_Below:
        Write_Lines(Report_File, {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                                  "because it underlies the residual stress curve."});
        break;
    case Hybrid_Arrangement::Residual_Above:
        Write_Lines(Report_File, {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                                  "liquefied sand and the upper section is defined by residual stress curve.",
                                  "The intersection point of the two curves is detailed above."});
        break;
    case Hybrid_Arrangement::Meets_Plateau:
        Write_Lines(Report_File, {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                                  US_Customary_Run() ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                                              : "curve at a pile displacement less than 0.150 meters (150 mm).",
                                  "The intersection point of the two curves is detailed above."});
        break;
    case Hybrid_Arrangement::Cross_Twice:
        Write_Lines(Report_File,
                    {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                     "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                     "two curves. The first section of the p-y curve is defined by the dilative ",
                     "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                     "the parabolic section of the residual strength curve, and the upper section ",
                     "of the p-y curve is defined by the peak strength of the dilative curve for ",
                     "liquefied sand. The intersection points of the two curves are detailed above."});
        break;
    case Hybrid_Arrangement::Dilative_Below_Quiet:
        break;
    }
}

// A node's curve, kept by the node's depth along the pile (see depth_memo.h). It is built from the layer, the
// depth and the point's basics, which a kept curve must share.
struct Node_Curve {
    int layer = 0;
    double depth = 0.0;
    Point_Curve v;
};
Depth_Memo<Node_Curve> Hybrid_Node_Curves;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Hybrid_Node_Curves", Hybrid_Node_Curves);

bool Same_Basics(const Py_Point_Basics& a, const Py_Point_Basics& b) {
    return a.pm == b.pm && a.ym == b.ym && a.b == b.b && a.gamma == b.gamma;
}

// In the checking mode of kept values: the curve of the point read again is the kept one, without an error.
[[maybe_unused]] void Check_Kept_Node_Curve(int layer, const Py_Point& point, const Point_Curve& kept) {
    const int32_t error = Run_Control.Error_Number;
    Point_Curve read;
    Computed_Aside([&] { return Read_Point(layer, point, read); });
    const Hybrid_Curve& a = kept.curve;
    const Hybrid_Curve& b = read.curve;
    Compare_Kept_Values("hybrid liquefied sand curve at depth", point.x,
                        {{"width (m)", kept.b_m, read.b_m},
                         {"normalized depth", kept.z, read.z},
                         {"(N1)60-cs", kept.n160, read.n160},
                         {"residual strength", kept.sr, read.sr},
                         {"eps50", kept.eps50, read.eps50},
                         {"pu_dil", a.pu_dil, b.pu_dil},
                         {"yu_dil", a.yu_dil, b.yu_dil},
                         {"pu_res", a.pu_res, b.pu_res},
                         {"y50", a.y50, b.y50},
                         {"yu_res", a.yu_res, b.yu_res},
                         {"y_int", a.y_int, b.y_int},
                         {"p_int", a.p_int, b.p_int},
                         {"error number", static_cast<double>(error), static_cast<double>(Run_Control.Error_Number)}});
}

// The curve of a node; false after an error, which has been recorded.
bool Read_Node(int layer, const Py_Point& point, Point_Curve& v) {
    const Node_Curve* kept = Hybrid_Node_Curves.Find(point.x);
    if (kept && kept->layer == layer && kept->depth == point.depth) {
        // Read again: they are cheap, and reading keeps the pile width in the context as building does.
        Py_Point_Basics basics;
        if (!Read_Py_Point_Basics(point, basics)) return false;
        if (Same_Basics(basics, kept->v)) {
            if constexpr (Check_Kept_Values) Check_Kept_Node_Curve(layer, point, kept->v);
            v = kept->v;
            return true;
        }
    }
    if (!Read_Point(layer, point, v)) return false;
    Hybrid_Node_Curves.Keep(point.x, {layer, point.depth, v});
    return true;
}

void Set_Node_Modulus(const Py_Point& point, const Point_Curve& v) {
    const double y = Relative_Deflection(point.index, v.ym);
    // At rest the dilative branch, which leaves the origin level, gives no resistance.
    Pile_Nodes.Es(point.index) = y == 0.0 ? 0.0 : Resistance(v, y) / y * v.pm / v.ym;
    Set_Soil_Movement_Load(point);
}

}  // namespace

void Py_Hybrid_Liquefied_Sand(int layer, Py_Mode mode, Node_Range nodes) {
    std::optional<Hybrid_Arrangement> last_printed;
    // One curve per point, whatever the slope of the ground.
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        Point_Curve v;
        if (!(mode == Py_Mode::Compute ? Read_Node(layer, point, v) : Read_Point(layer, point, v))) return;
        if (mode != Py_Mode::Compute) {
            const Hybrid_Layout layout = Arrange_Hybrid_Curve(v.curve);
            Print_Curve(layer, point, v, layout);
            last_printed = layout.arrangement;
        } else {
            Set_Node_Modulus(point, v);
        }
    }
    // One note, on the last curve printed in the call.
    if (last_printed) Write_Note(*last_printed);
}
