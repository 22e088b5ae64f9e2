#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "pile/node_depths.h"
#include "soil/computed_aside.h"
#include "soil/soil_messages.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"

namespace {

using Column = Table<double, Max_Profile_Points>;

// A depth within this distance of a profile point lies on it.
constexpr double Interface_Tolerance = 1.0e-6;
// A property value below this counts as not given on its side of an interface.
constexpr double Not_Given = 1.0e-20;

const Soil_Property_Profile_Record& Profile() { return Soil_Property_Profile; }
int Points() { return Soil_Property_Profile.Num_Profile_Points; }
double Depth(int k) { return Soil_Property_Profile.Profile_Depth(k); }
// The depth of the deepest profile point (0 for an empty profile, which every lookup reports as too shallow).
double Deepest_Depth() { return Points() >= 1 ? Depth(Points()) : 0.0; }

// Linear between points k - 1 and k; a zero-length interval takes point k, a depth on a point its value.
double Between_Points(const Column& column, int k, double x) {
    const double length = Depth(k) - Depth(k - 1);
    if (length == 0.0 || Same_Depth(x, Depth(k))) return column(k);
    if (Same_Depth(x, Depth(k - 1))) return column(k - 1);
    return column(k - 1) + (column(k) - column(k - 1)) * (x - Depth(k - 1)) / length;
}

// The point lookup of the friction angle, J, epsilon-50 and RQD; no value when x lies below the deepest point.
// On an interface a side whose value is not given yields to the other, else the two sides are averaged; at
// the pile tip the upper layer's value holds when `tip_takes_upper`.
std::optional<double> Point_Lookup(const Column& column, double x, bool tip_takes_upper) {
    const int n = Points();
    int j = 0;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Above(Depth(k), x)) {
            j = k;
            break;
        }
    }
    if (j == 0) return std::nullopt;
    if (Same_Depth(x, Depth(n))) return column(j);
    if (!Same_Depth(x, Depth(j))) return Between_Points(column, j, x);
    if (Depth(j + 1) != Depth(j)) return column(j);
    if (tip_takes_upper && Same_Depth(x, Pile_Sections.Pile_Length)) return column(j);
    if (column(j + 1) < Not_Given) return column(j);
    if (column(j) < Not_Given) return column(j + 1);
    return (column(j) + column(j + 1)) / 2.0;
}

Layer_Interface Find_Interface(double x, double upper_c, double lower_c) {
    Layer_Interface found;
    for (int t = 1; t + 1 <= Soil_Layers.i_Number_of_Layers; ++t) {
        if (std::fabs(x - Soil_Layers.XLayerBottom(t)) < Interface_Tolerance &&
            std::fabs(x - Soil_Layers.XLayerTop(t + 1)) < Interface_Tolerance) {
            found.upper = t;
            found.lower = t + 1;
            found.upper_kind = Layer_Soil_Kind(t, upper_c);
            found.lower_kind = Layer_Soil_Kind(t + 1, lower_c);
            return found;
        }
    }
    return found;
}

bool Is_Cohesionless_Or_Beyond(Soil_Kind kind) {
    return kind == Soil_Kind::Cohesionless || kind == Soil_Kind::User_Curves || kind == Soil_Kind::Elastic_Subgrade;
}
bool Is_User_Or_Subgrade(Soil_Kind kind) {
    return kind == Soil_Kind::User_Curves || kind == Soil_Kind::Elastic_Subgrade;
}

// Strength on an interface: a cohesive layer meeting rock takes the mean expressed as compressive strength
// (the clay side counts twice its c); a side without strength yields to the other.
std::optional<double> Interface_Cohesion(Soil_Kind upper, Soil_Kind lower, double cu, double cl) {
    using K = Soil_Kind;
    if (upper == K::Cohesive) {
        if (lower == K::Cohesive) return (cu + cl) / 2.0;
        if (lower == K::Rock) return (2.0 * cu + cl) / 2.0;
        if (Is_Cohesionless_Or_Beyond(lower)) return cu;
    } else if (upper == K::Rock) {
        if (lower == K::Cohesive) return (cu + 2.0 * cl) / 2.0;
        if (lower == K::Rock) return (cu + cl) / 2.0;
        if (Is_Cohesionless_Or_Beyond(lower)) return cu;
    } else if (upper == K::Cohesionless) {
        if (lower == K::Cohesive || lower == K::Rock) return cl;
        if (lower == K::Cohesionless) return 0.0;
    } else if (Is_User_Or_Subgrade(upper)) {
        if (lower == K::Cohesive || lower == K::Rock) return cl;
    }
    return std::nullopt;
}

// Compressive strength of massive rock on an interface, from qu and c of the two points.
std::optional<double> Interface_Rock_Strength(Soil_Kind upper, Soil_Kind lower, int k) {
    using K = Soil_Kind;
    const Column& qu = Profile().Intact_Strength;
    const Column& c = Profile().Undrained_Cohesion;
    if (upper == K::Rock) {
        if (lower == K::Cohesive) return (qu(k) + 2.0 * c(k + 1)) / 2.0;
        if (lower == K::Rock) return (qu(k) + qu(k + 1)) / 2.0;
        if (Is_Cohesionless_Or_Beyond(lower)) return qu(k);
    } else if (upper == K::Cohesive) {
        if (lower == K::Rock) return (2.0 * c(k) + qu(k + 1)) / 2.0;
        // Two cohesive layers never meet in a massive-rock profile; the upper value serves.
        if (lower == K::Cohesive || Is_Cohesionless_Or_Beyond(lower)) return qu(k);
    } else if (upper == K::Cohesionless || Is_User_Or_Subgrade(upper)) {
        if (lower == K::Cohesive || lower == K::Rock) return qu(k + 1);
    }
    return std::nullopt;
}

bool On_Interior_Point(double x) {
    for (int k = 2; k <= Points() - 1; ++k)
        if (std::fabs(x - Depth(k)) <= Interface_Tolerance) return true;
    return false;
}

// The first point at or below x (within the tolerance), 0 when x lies below every point.
int First_Point_At_Or_Below(double x) {
    for (int k = 2; k <= Points(); ++k)
        if (x <= Depth(k) + Interface_Tolerance) return k;
    return 0;
}

// The average from the top of `depths` down to x over the depth of x below the ground surface, for profiles
// given as (depth, value) points; `tolerance_depth` is the deepest depth that still counts as inside.
struct Average_Result {
    double value = 0.0;
    bool beyond_data = false;
};

Average_Result Average_To_Depth(const Column& depths, const Column& values, int n, double x, double tolerance_depth) {
    Average_Result result;
    const double t = x - Solver_State.Ground_Surface_Depth;
    for (int k = 2; k <= n; ++k) {
        if (depths(k) <= x) {
            result.value += (values(k - 1) + values(k)) / 2.0 * (depths(k) - depths(k - 1)) / t;
            continue;
        }
        const double length = depths(k) - depths(k - 1);
        if (length < Interface_Tolerance) return result;
        const double at_x = values(k - 1) + (values(k) - values(k - 1)) * (x - depths(k - 1)) / length;
        result.value += (values(k - 1) + at_x) / 2.0 * (x - depths(k - 1)) / t;
        return result;
    }
    result.beyond_data = !(x == tolerance_depth || x - tolerance_depth < Interface_Tolerance * Solver_State.h);
    return result;
}

// The value at each depth, kept while the pile stays as it is (see depth_memo.h). A lookup that reports an error keeps
// nothing, so the report comes again at every call as it always has.
Depth_Memo<> Cohesion_Memo, Rock_Strength_Memo, Friction_Angle_Memo, J_Factor_Memo, Eps50_Memo, RQD_Memo,
    Unit_Weight_Memo;
[[maybe_unused]] const bool Variables_Named =
    Name_Engine_Variable("Cohesion_Memo", Cohesion_Memo) &&
    Name_Engine_Variable("Rock_Strength_Memo", Rock_Strength_Memo) &&
    Name_Engine_Variable("Friction_Angle_Memo", Friction_Angle_Memo) &&
    Name_Engine_Variable("J_Factor_Memo", J_Factor_Memo) && Name_Engine_Variable("Eps50_Memo", Eps50_Memo) &&
    Name_Engine_Variable("RQD_Memo", RQD_Memo) && Name_Engine_Variable("Unit_Weight_Memo", Unit_Weight_Memo);

// In the checking mode of kept values: `find` at x, made again, gives the kept value (and, `with_flag`, the kept
// point flag) without an error.
template <typename Find>
void Check_Kept_Depth_Value(std::string_view what, double x, const Depth_Value& kept, Find find, bool with_flag) {
    if constexpr (Check_Kept_Values) {
        const int32_t error = Run_Control.Error_Number;
        bool flag = false;
        const std::optional<double> value = Computed_Aside([&] {
            const std::optional<double> found = find(x);
            flag = Py_Curve_Context.b_AtNode;
            return found;
        });
        Compare_Kept_Values(
            what, x,
            {{"value", kept.value, value.value_or(NAN)},
             {"point flag", with_flag && kept.flag ? 1.0 : 0.0, with_flag && flag ? 1.0 : 0.0},
             {"error number", static_cast<double>(error), static_cast<double>(Run_Control.Error_Number)}});
    }
}

// The value of `find` at x (none: it reported an error, and the value is 0), kept when found.
template <typename Find>
double Kept_Value(std::string_view what, Depth_Memo<>& memo, double x, Find find) {
    if (const Depth_Value* kept = memo.Find(x)) {
        Check_Kept_Depth_Value(what, x, *kept, find, false);
        return kept->value;
    }
    const std::optional<double> value = find(x);
    if (!value) return 0.0;
    memo.Keep(x, {*value, false});
    return *value;
}

// The same for a lookup that also tells, in Py_Curve_Context.b_AtNode, whether x lies on a profile point.
template <typename Find>
double Kept_Value_And_Point_Flag(std::string_view what, Depth_Memo<>& memo, double x, Find find) {
    if (const Depth_Value* kept = memo.Find(x)) {
        Check_Kept_Depth_Value(what, x, *kept, find, true);
        Py_Curve_Context.b_AtNode = kept->flag;
        return kept->value;
    }
    const std::optional<double> value = find(x);
    if (!value) return 0.0;
    memo.Keep(x, {*value, Py_Curve_Context.b_AtNode});
    return *value;
}

std::optional<double> Cohesion_At(double x) {
    const Column& c = Profile().Undrained_Cohesion;
    Py_Curve_Context.b_AtNode = On_Interior_Point(x);
    const bool tip = Same_Depth(x, Pile_Sections.Pile_Length);
    const int k = First_Point_At_Or_Below(x);
    if (k == 0) {
        Report_Shear_Strength_Below_Profile(x, Deepest_Depth());
        return std::nullopt;
    }
    if (std::fabs(x - Depth(Points())) <= Interface_Tolerance) return c(Points());
    if (!Py_Curve_Context.b_AtNode) {
        if (Depth(k) - Depth(k - 1) <= 0.0) {
            Report_Strength_Layer_Without_Thickness(x, false);
            return std::nullopt;
        }
        return Between_Points(c, k, x);
    }
    const Layer_Interface at = Find_Interface(x, c(k), c(k + 1));
    if (at.upper == 0) {
        Report_Interface_Not_Found(x, tip, false);
        return std::nullopt;
    }
    if (tip) return c(k);
    const std::optional<double> value = Interface_Cohesion(at.upper_kind, at.lower_kind, c(k), c(k + 1));
    if (!value) Report_Interface_Kinds_Not_Covered(x, at, k, tip, false);
    return value;
}

std::optional<double> Rock_Strength_At(double x) {
    const Column& qu = Profile().Intact_Strength;
    const Column& c = Profile().Undrained_Cohesion;
    Py_Curve_Context.b_AtNode = On_Interior_Point(x);
    const bool tip = Same_Depth(x, Pile_Sections.Pile_Length);
    int k = First_Point_At_Or_Below(x);
    if (k == 0) k = Points();
    if (Points() < 1 || x > Depth(Points()) + Interface_Tolerance) {
        Report_Rock_Strength_Below_Profile(x, Deepest_Depth());
        return std::nullopt;
    }
    if (std::fabs(x - Depth(Points())) <= Interface_Tolerance) return qu(Points());
    if (!Py_Curve_Context.b_AtNode) {
        if (k < 2 || Depth(k) - Depth(k - 1) <= 0.0) {
            Report_Strength_Layer_Without_Thickness(x, true);
            return std::nullopt;
        }
        return Between_Points(qu, k, x);
    }
    const Layer_Interface at = Find_Interface(x, c(k), c(k + 1));
    if (at.upper == 0) {
        Report_Interface_Not_Found(x, tip, true);
        return std::nullopt;
    }
    if (tip) return qu(k);
    const std::optional<double> value = Interface_Rock_Strength(at.upper_kind, at.lower_kind, k);
    if (!value) Report_Interface_Kinds_Not_Covered(x, at, k, tip, true);
    return value;
}

std::optional<double> Friction_Angle_Lookup(double x) {
    const std::optional<double> value = Point_Lookup(Profile().Friction_Angle, x, true);
    if (!value) Report_Friction_Angle_Below_Profile(x);
    return value;
}

std::optional<double> Eps50_Lookup(double x) {
    const Column& eps50 = Profile().Epsilon_50;
    if (Points() < 1) return 0.0;
    if (Same_Depth(x, Deepest_Depth())) return eps50(Points());
    // Below the data no caller asks (nodes lie within their layers); the deepest value serves.
    return Point_Lookup(eps50, x, true).value_or(eps50(Points()));
}

std::optional<double> RQD_Lookup(double x) {
    const std::optional<double> value = Point_Lookup(Profile().RQD, x, false);
    if (!value) {
        Report_RQD_Below_Profile(x);
        return std::nullopt;
    }
    if (*value < 0.0 || *value > 100.0) {
        Report_RQD_Out_Of_Range(*value);
        return std::nullopt;
    }
    return value;
}

// The average unit weight from the ground surface down to x, and whether it may be kept: an average over the
// profile below the surface is, unless it reaches below the data (which is reported).
struct Unit_Weight_Average {
    double value = 0.0;
    bool keep = false;
};
Unit_Weight_Average Average_Unit_Weight_Found(double x) {
    if (Depth_Above(x, Solver_State.Ground_Surface_Depth)) return {0.0, false};
    const int m = Profile().Num_Unit_Weight_Points;
    const Column& gamma = Profile().Effective_Unit_Weight;
    if (x - Solver_State.Ground_Surface_Depth < Interface_Tolerance && m >= 2) {
        for (int k = 1; k <= m; ++k)
            if (gamma(k) > 0.0) return {gamma(k), false};
        return {gamma(m), false};
    }
    const double last_depth = m >= 1 ? Depth(m) : 0.0;
    const Average_Result average = Average_To_Depth(Profile().Unit_Weight_Depth, gamma, m, x, last_depth);
    if (average.beyond_data) Report_Unit_Weight_Below_Profile(x);
    return {average.value, !average.beyond_data};
}

}  // namespace

Soil_Kind Layer_Soil_Kind(int layer, double c_at_interface) {
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (!info) return Soil_Kind::None;
    if (Soil_Layers.i_SoilLayer_py_Type(layer) == Cemented_Silt_Code) return c_at_interface > 0.0 ? Soil_Kind::Cohesive : Soil_Kind::Cohesionless;
    return info->kind;
}

double fn_c(double x) { return Kept_Value_And_Point_Flag("cohesion", Cohesion_Memo, x, Cohesion_At); }

double fn_HB_qu_at_Depth_X(double x) {
    return Kept_Value_And_Point_Flag("rock strength", Rock_Strength_Memo, x, Rock_Strength_At);
}

double Friction_Angle_At_Depth(double x) {
    return Kept_Value("friction angle", Friction_Angle_Memo, x, Friction_Angle_Lookup);
}

double Soil_Property_At_Depth(double x) {
    return Kept_Value("J factor", J_Factor_Memo, x, [](double depth) {
        return std::optional<double>(Point_Lookup(Profile().J_Factor, depth, true).value_or(0.0));
    });
}

double Eps50_At_Depth(double x) { return Kept_Value("epsilon-50", Eps50_Memo, x, Eps50_Lookup); }

double RQD_At_Depth(double x) { return Kept_Value("RQD", RQD_Memo, x, RQD_Lookup); }

double Krm_At_Depth(double x, int layer) {
    const Column& krm = Profile().k_rm;
    const int n = Points();
    if (n < 1) return 0.0;
    if (Same_Depth(x, Depth(n))) return krm(n);
    int j = n;
    for (int k = 2; k <= n; ++k) {
        if (Depth_Below(x, Depth(k - 1)) && !Depth_Below(x, Depth(k))) {
            j = k;
            break;
        }
    }
    if (Same_Depth(x, Depth(j))) {
        if (Depth(j + 1) == Depth(j) && !Same_Depth(x, Pile_Sections.Pile_Length) && krm(j + 1) > 0.0)
            return krm(j + 1);
        return krm(j);
    }
    return Layer_Profile_Value(krm, layer, x);
}

double Layer_Value_At_Depth(int layer, double x) {
    return Layer_Profile_Value(Profile().Intact_Rock_Modulus, layer, x);
}

double Layer_Profile_Value(const Column& column, int layer, double x) {
    const int top = 2 * layer - 1;
    const int bottom = 2 * layer;
    return Linear_In_Depth(x, Depth(top), Depth(bottom), column(top), column(bottom));
}

double Linear_In_Depth(double x, double x1, double x2, double v1, double v2) {
    if (x2 == x1) return v1;
    return v1 + (v2 - v1) * (x - x1) / (x2 - x1);
}

double Average_Shear_Strength_To_Depth(double x) {
    if (Depth_Above(x, Solver_State.Ground_Surface_Depth)) return 0.0;
    const int n = Points();
    if (x - Solver_State.Ground_Surface_Depth < Interface_Tolerance && n >= 2) return fn_c(x);
    const Average_Result average =
        Average_To_Depth(Profile().Profile_Depth, Profile().Undrained_Cohesion, n, x, Deepest_Depth());
    if (average.beyond_data) Report_Strength_Below_Profile(x, Deepest_Depth());
    return average.value;
}

double Average_Unit_Weight_To_Depth(double x) {
    if (const Depth_Value* kept = Unit_Weight_Memo.Find(x)) {
        const auto found_again = [](double depth) {
            const Unit_Weight_Average average = Average_Unit_Weight_Found(depth);
            return average.keep ? std::optional<double>(average.value) : std::nullopt;
        };
        Check_Kept_Depth_Value("average unit weight", x, *kept, found_again, false);
        return kept->value;
    }
    const Unit_Weight_Average average = Average_Unit_Weight_Found(x);
    if (average.keep) Unit_Weight_Memo.Keep(x, {average.value, false});
    return average.value;
}
