#include "soil/py_helpers.h"

#include <cmath>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/pi_value.h"
#include "pile/depth_memo.h"
#include "pile/distributed_load.h"
#include "pile/node_depths.h"
#include "pile/section_properties_at_depth.h"
#include "soil/computed_aside.h"
#include "soil/py_dispatcher.h"
#include "soil/soil_properties.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/node_soil_movement.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

// The pile width at each depth, kept while the pile stays as it is (see depth_memo.h).
Depth_Memo<> Pile_Width_Memo;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Pile_Width_Memo", Pile_Width_Memo);

// One column of the multiplier table at depth x; a step in the table (two rows at one depth) takes the value
// below the step.
double Multiplier_At_Depth(double x, const Table<double, Max_PY_Modifiers>& values) {
    const PY_Modifier_Table_Record& table = PY_Modifier_Table;
    const int n = table.Num_PY_Modifiers;
    if (!Program_Options.UsePYModifiers || n < 2) return 1.0;
    if (Depth_Above(x, table.PY_Modifier_Depth(1)) || Depth_Below(x, table.PY_Modifier_Depth(n))) return 1.0;
    int j = n;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Above(table.PY_Modifier_Depth(k), x)) {
            j = k;
            break;
        }
    }
    const double depth = table.PY_Modifier_Depth(j);
    if (Same_Depth(x, table.PY_Modifier_Depth(n))) return values(j);
    if (Same_Depth(x, depth)) return j < n && table.PY_Modifier_Depth(j + 1) == depth ? values(j + 1) : values(j);
    const double above = table.PY_Modifier_Depth(j - 1);
    if (Same_Depth(x, above)) return values(j - 1);
    return values(j - 1) + (values(j) - values(j - 1)) * (x - above) / (depth - above);
}

}  // namespace

double P_Multiplier_At_Depth(double x) { return Multiplier_At_Depth(x, PY_Modifier_Table.P_Multiplier); }
double Y_Multiplier_At_Depth(double x) { return Multiplier_At_Depth(x, PY_Modifier_Table.Y_Multiplier); }

double Interpolate_Table_10(double num, double den, const Table_10& y_table, const Table_10& x_table) {
    const double r = num / den;
    if (r > x_table[9]) return y_table[9];
    std::size_t j = 9;
    for (std::size_t k = 1; k <= 9; ++k) {
        if (x_table[k] > r) {
            j = k;
            break;
        }
    }
    return y_table[j - 1] + (r - x_table[j - 1]) * (y_table[j] - y_table[j - 1]) / (x_table[j] - x_table[j - 1]);
}

Py_Point Py_Point_At(int index, Py_Mode mode) {
    Py_Point point;
    point.index = index;
    if (mode == Py_Mode::Compute) {
        point.x = Pile_Nodes.X(index);
        point.depth = Pile_Nodes.X_Vertical(index);
    } else {
        // A printed curve lies at its vertical depth on the battered pile.
        point.depth = PY_Output_Depths.PY_Output_Depth_Vertical(index);
        point.x = point.depth / std::cos(Pile_Batter_And_Slope.Pile_Batter_Angle);
    }
    point.below_ground = point.depth - Solver_State.Ground_Surface_Depth;
    return point;
}

std::span<const Curve_Direction> Curve_Directions(Py_Mode mode) {
    static constexpr Curve_Direction Computed[] = {Curve_Direction::Of_Deflection};
    static constexpr Curve_Direction Printed[] = {Curve_Direction::Only};
    static constexpr Curve_Direction Both[] = {Curve_Direction::Positive, Curve_Direction::Negative};
    switch (mode) {
        case Py_Mode::Print: return Printed;
        case Py_Mode::Print_Both_Directions: return Both;
        case Py_Mode::Compute:
        default: return Computed;
    }
}

double Pile_Width_At(double x) {
    if (const Depth_Value* kept = Pile_Width_Memo.Find(x)) {
        if constexpr (Check_Kept_Values) {
            const double width = Computed_Aside([x] { return Section_Properties_At_Depth(x).Current_Width; });
            Compare_Kept_Values("pile width", x, {{"width", kept->value, width}});
        }
        Py_Curve_Context.Current_Diameter = kept->value;
    } else {
        Py_Curve_Context.Current_Diameter = Section_Properties_At_Depth(x).Current_Width;
        Pile_Width_Memo.Keep(x, {Py_Curve_Context.Current_Diameter, false});
    }
    return Py_Curve_Context.Current_Diameter;
}

bool Read_Py_Point_Basics(const Py_Point& point, Py_Point_Basics& basics) {
    basics.pm = P_Multiplier_At_Depth(point.depth);
    basics.ym = Y_Multiplier_At_Depth(point.depth);
    basics.b = Pile_Width_At(point.x);
    basics.gamma = Average_Unit_Weight_To_Depth(point.depth);
    return !Run_Has_Error();
}

bool Soil_Movement_On() { return Program_Options.Soil_Movement_One || Program_Options.Soil_Movement_All; }

// Without a soil-movement option the soil stands still: values left in Y_Soil by an earlier case or call
// never enter the curves.
double Soil_Movement_At(int index) { return Soil_Movement_On() ? Node_Soil_Movement.Y_Soil(index) : 0.0; }

double Relative_Deflection(int index, double y_multiplier) {
    return std::fabs(Pile_Nodes.Y(index) - Soil_Movement_At(index)) / y_multiplier;
}

double Movement_Direction(int index, Curve_Direction direction) {
    if (direction == Curve_Direction::Only || direction == Curve_Direction::Positive) return 1.0;
    if (direction == Curve_Direction::Negative) return -1.0;
    const double deflection = Pile_Nodes.Y(index);
    if (Program_Options.UseOpppositeDirectionLoadforBatterandSoilMovement) return deflection - Soil_Movement_At(index);
    return deflection;
}

void Set_Soil_Movement_Load(const Py_Point& point) {
    if (!Soil_Movement_On()) return;
    Pile_Nodes.W(point.index) = Pile_Nodes.Es(point.index) * Soil_Movement_At(point.index) +
                                Distributed_Load_At_Depth(point.x, Run_Control.Distributed_Load_Profile);
}

double Layering_Depth(int layer, double depth, double below_ground, double tolerance) {
    if (layer == 1) return below_ground;
    double z = below_ground;
    if (Layer_Node_Ranges.Rock_Layer_Count == 0)
        z = Layering_Correction_Results.Equivalent_Top_Depth(layer) + depth - Soil_Layers.XLayerTop(layer);
    if (Soil_Layers.XLayerBottom(1) < -tolerance || Soil_Layers.XLayerBottom(2) < -tolerance)
        z = depth - Soil_Layers.XLayerTop(1);
    return z;
}

double Layer_K_At_Depth(int layer, double depth) {
    const double top = Soil_Layers.Layer_K_Top(layer);
    const double bottom = Soil_Layers.Layer_K_Bottom(layer);
    const double thickness = Soil_Layers.XLayerBottom(layer) - Soil_Layers.XLayerTop(layer);
    if (top == bottom || thickness == 0.0) return top;
    return top + (bottom - top) * (depth - Soil_Layers.XLayerTop(layer)) / thickness;
}

double Down_Slope_Factor(double slope) { return 1.0 / (1.0 + std::tan(std::fabs(slope))); }

double Up_Slope_Factor(double slope, double root_half) {
    const double theta = std::fabs(slope);
    return std::cos(theta) * root_half / std::cos(theta + Quarter_Pi);
}

double Stiff_Clay_Slope_Factor(double slope, double movement, double root_half) {
    constexpr double Flat = 1.0e-20;
    if (std::fabs(slope) <= Flat) return 1.0;
    const bool with_slope = (slope > Flat) == (movement > Flat);
    return with_slope ? Down_Slope_Factor(slope) : Up_Slope_Factor(slope, root_half);
}

std::optional<int> Strength_Class(double c, const Strength_Limits& limits) {
    if (std::isnan(c)) return std::nullopt;
    const std::array<double, 3>* bounds = nullptr;
    if (US_Customary_Run()) bounds = &limits.us;
    else if (SI_Run()) bounds = &limits.si;
    if (!bounds) return std::nullopt;
    int class_index = 0;
    while (class_index < 3 && c >= (*bounds)[static_cast<std::size_t>(class_index)]) ++class_index;
    return class_index;
}

double Clay_Eps50(const Clay_Defaults& defaults, double c, double given) {
    if (given > 0.0) return given;
    const std::optional<int> strength_class = Strength_Class(c, defaults.classes);
    return strength_class ? defaults.eps50[static_cast<std::size_t>(*strength_class)] : given;
}

std::optional<double> Clay_Default_K(const Clay_Defaults& defaults, double c) {
    const std::optional<int> strength_class = Strength_Class(c, defaults.classes);
    if (!strength_class) return std::nullopt;
    const bool cyclic = Program_Options.Cyclic_Loading;
    const bool us = US_Customary_Run();
    const std::array<double, 4>& k = us ? (cyclic ? defaults.k_cyclic_us : defaults.k_static_us)
                                        : (cyclic ? defaults.k_cyclic_si : defaults.k_static_si);
    return k[static_cast<std::size_t>(*strength_class)];
}

double Stiff_Clay_Layer_K(int layer, double depth) {
    Soil_Layers_Record& layers = Soil_Layers;
    if (layers.Layer_K_Bottom(layer) <= 0.0) layers.Layer_K_Bottom(layer) = layers.Layer_K_Top(layer);
    return Layer_K_At_Depth(layer, depth);
}
