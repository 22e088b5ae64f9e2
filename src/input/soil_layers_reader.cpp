#include "input/soil_layers_reader.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "input/input_lines.h"
#include "input/record_reset.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"

namespace {

using Real_Column = Table<double, Max_Profile_Points> Soil_Property_Profile_Record::*;
using Integer_Column = Table<int32_t, Max_Profile_Points> Soil_Property_Profile_Record::*;

// One value of a layer's top or bottom line: a profile column, or the layer's subgrade modulus k (the
// initial rock modulus of weak rock), which goes to Layer_K_Top or Layer_K_Bottom.
struct Layer_Value {
    Real_Column real = nullptr;
    Integer_Column integer = nullptr;
};
constexpr Layer_Value Subgrade_K{};
Layer_Value Profile(Real_Column column) { return {column, nullptr}; }
Layer_Value Profile(Integer_Column column) { return {nullptr, column}; }

using P = Soil_Property_Profile_Record;

// The values of each top and bottom line, by soil-model key, in the order the keys are compared.
struct Layer_Model {
    const char* key;
    std::vector<Layer_Value> values;
    // The model's curves are not defined without the weight of the soil: the sands' ultimate resistance is the
    // weight of a wedge of soil, and their curves divide by it. The other models keep a resistance without it:
    // the clays, the cemented c-phi soil (whose cohesion is above zero) and the hybrid liquefied sand their
    // strength, the liquefied sand a curve whose depth is the overburden's.
    bool curves_need_weight = false;
};
const std::vector<Layer_Model>& Layer_Models() {
    static const std::vector<Layer_Model> models = {
        {"SoftClay", {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Epsilon_50)}},
        {"SoftClyJ",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Epsilon_50),
          Profile(&P::J_Factor)}},
        {"StfClyBW",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Epsilon_50), Subgrade_K}},
        {"StfClyAW", {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Epsilon_50)}},
        {"StfClyAK",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Epsilon_50), Subgrade_K}},
        {"Sand", {Profile(&P::Effective_Unit_Weight), Profile(&P::Friction_Angle), Subgrade_K}, true},
        {"API Sand", {Profile(&P::Effective_Unit_Weight), Profile(&P::Friction_Angle), Subgrade_K}, true},
        {"Liq Sand", {Profile(&P::Effective_Unit_Weight)}},
        {"HyLiqSnd",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::SPT_Blowcount), Profile(&P::Residual_Strength),
          Profile(&P::Epsilon_50)}},
        {"WeakRock",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Subgrade_K, Profile(&P::RQD),
          Profile(&P::k_rm)}},
        {"Vuggy LS", {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion)}},
        {"Piedmont",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Field_Test_Type), Profile(&P::SPT_Blowcount),
          Profile(&P::Cone_Tip_Resistance), Profile(&P::Dilatometer_Modulus), Profile(&P::Pressuremeter_Modulus)}},
        {"Cem Silt",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Undrained_Cohesion), Profile(&P::Friction_Angle),
          Profile(&P::Epsilon_50), Subgrade_K}},
        {"KS Loess", {Profile(&P::Effective_Unit_Weight), Profile(&P::Cone_Tip_Resistance)}},
        {"Elast SG", {Profile(&P::Effective_Unit_Weight), Profile(&P::Elastic_Subgrade_Modulus)}},
        {"MassRock",
         {Profile(&P::Effective_Unit_Weight), Profile(&P::Intact_Strength), Profile(&P::Rock_Type_Code),
          Profile(&P::Poissons_Ratio), Profile(&P::GSI), Profile(&P::Intact_Rock_Modulus),
          Profile(&P::Rock_Mass_Modulus)}},
        {"Frz Soil", {}},  // a key without values: the layer has depths only
    };
    return models;
}

constexpr std::string_view User_Py_Key = "User p-y";
constexpr std::string_view Massive_Rock_Key = "MassRock";
constexpr std::string_view Weak_Rock_Key = "WeakRock";
constexpr std::string_view Vuggy_Limestone_Key = "Vuggy LS";
constexpr std::string_view Piedmont_Key = "Piedmont";

// Every line of a layer holds all its values: read on from the next line, a short line would put the rest of
// the block out of step, and the error found there would name another layer. Each read names its line.
constexpr int Code_Line_Values = 3;
constexpr int User_Py_Line_Values = 2;

std::string Soil_Layer_Text(int layer) { return "soil layer " + std::to_string(layer); }
std::string Top_Or_Bottom(bool top) { return top ? "top" : "bottom"; }
// "soil layer 2 (Sand)": the layer and its model.
std::string Layer_And_Model_Text(int a, std::string_view key) {
    return Soil_Layer_Text(a) + " (" + std::string(Trim_Right(key)) + ")";
}

std::string Code_Line_What(int layer) {
    return "the line of " + Soil_Layer_Text(layer) + " with its model code, top and bottom";
}
std::string Values_Line_What(int layer, bool top, std::string_view key) {
    return "the " + Top_Or_Bottom(top) + " line of " + Layer_And_Model_Text(layer, key);
}
std::string User_Py_Curve_Text(int layer, int curve) {
    return "the user p-y curve at the " + Top_Or_Bottom(curve % 2 == 1) + " of " + Soil_Layer_Text(layer);
}

// One top or bottom line of layer `layer` into profile point `point`.
bool Read_Layer_Values(const Layer_Model& model, int layer, int point, bool top) {
    if (model.values.empty()) return true;
    const std::string what = Values_Line_What(layer, top, model.key);
    Value_Line_Reader line(what, static_cast<int>(model.values.size()));
    for (const Layer_Value& value : model.values) {
        if (value.integer) {
            if (!line.Int((Soil_Property_Profile.*value.integer)(point))) return false;
            continue;
        }
        double& real = value.real ? (Soil_Property_Profile.*value.real)(point)
                                  : (top ? Soil_Layers.Layer_K_Top(layer) : Soil_Layers.Layer_K_Bottom(layer));
        if (!line.Real(real)) return false;
    }
    return true;
}

constexpr int User_Py_Curve_Error = 76;

// A user p-y curve needs two points or more, in order of strictly increasing deflection from y = 0 or more:
// its segments and its initial slope divide by the steps of y.
bool Check_User_Py_Curve(int layer, int curve) {
    const std::string where = Top_Or_Bottom(curve % 2 == 1) + " of layer " + std::to_string(layer);
    const int points = User_Py_Curves.User_Py_Count(curve);
    std::string problem;
    if (points < 2) {
        problem = "Problem:  The user p-y curve at the " + where + " has " + std::to_string(points) +
                  (points == 1 ? " point." : " points.");
    } else if (!(User_Py_Curves.User_Py_Y(1, curve) >= 0.0)) {
        problem = "Problem:  The deflection y of point 1 of the user p-y curve at the " + where + " is negative.";
    } else {
        for (int i = 2; i <= points; ++i) {
            if (User_Py_Curves.User_Py_Y(i, curve) > User_Py_Curves.User_Py_Y(i - 1, curve)) continue;
            problem = "Problem:  The deflection y of point " + std::to_string(i) + " of the user p-y curve at the " +
                      where + " is not greater than that of the point before.";
            break;
        }
    }
    if (problem.empty()) return true;
    Record_Input_Error(User_Py_Curve_Error,
                       {"", problem,
                        "Solution: Enter at least two points in order of strictly increasing deflection, the first "
                        "at y = 0 or more.",
                        ""},
                       {.blank_lines = 1});
    return false;
}

// A user p-y curve at the layer's top or bottom: the unit weight and the point count, then y and p per line.
bool Read_User_Py_Curve(int layer, int curve, double depth) {
    User_Py_Curves.User_Py_Depth(curve) = depth;
    const std::string curve_text = User_Py_Curve_Text(layer, curve);
    int32_t points = 0;
    const std::string head_what = "the first line of " + curve_text;
    Value_Line_Reader head(head_what, User_Py_Line_Values);
    double& unit_weight = Soil_Property_Profile.Effective_Unit_Weight(curve);
    if (!head.Real(unit_weight) || !head.Int(points) ||
        !Check_Count(points, Max_User_Py_Points, "points on a user p-y curve"))
        return false;
    User_Py_Curves.User_Py_Count(curve) = points;
    for (int i = 1; i <= points; ++i) {
        const std::string point = "point " + std::to_string(i) + " of " + curve_text;
        Value_Line_Reader line(point, User_Py_Line_Values);
        double& y = User_Py_Curves.User_Py_Y(i, curve);
        double& p = User_Py_Curves.User_Py_P(i, curve);
        if (!line.Real(y) || !line.Real(p)) return false;
    }
    return Check_User_Py_Curve(layer, curve);
}

// ---------------------------------------------------------------------------------------------------------
// Layers that no p-y model can work with

constexpr int Layer_Order_Error = 39;
constexpr int Unit_Weight_Error = 41;
constexpr int Friction_Angle_Error = 38;
constexpr int Weak_Rock_Modulus_Error = 59;
constexpr int Vuggy_Limestone_Strength_Error = 61;

// No soil stands at a friction angle of 90 degrees: its earth-pressure coefficients are not finite.
constexpr double Steepest_Friction_Angle = 90.0;

constexpr int First_Field_Test_Type = 1;  // SPT; then CPT, dilatometer and pressuremeter
constexpr int Last_Field_Test_Type = 4;

// A value with the unit of the input's unit system (none before the units line).
std::string With_Unit(double value, const char* us_unit, const char* si_unit) {
    const std::string text = Format_Fixed_Trimmed(value, 0, 3);
    switch (Program_Options.IUNITS) {
        case Units_Code_USCS: return text + " " + us_unit;
        case Units_Code_SI: return text + " " + si_unit;
        default: return text;
    }
}
std::string Depth_Text(double depth) { return With_Unit(depth, "ft", "m"); }

std::string Point_Text(int point, std::string_view layer) {
    return Top_Or_Bottom(point % 2 == 1) + " of " + std::string(layer);
}

// The layers are contiguous: each begins where the layer above it ends, whatever top its line gives, and the
// first at the top its line gives, the ground surface. What that cannot mend is a layer that does not end below
// the layer above it (the first: below its top).
bool Layer_Ends_Below_The_Layer_Above(int a, double top, double bottom) {
    if (bottom > top) return true;
    const std::string layer = std::to_string(a);
    const std::string problem =
        a == 1 ? "Problem:  Soil layer 1 has no thickness."
               : "Problem:  Soil layer " + layer + " does not end below soil layer " + std::to_string(a - 1) + ".";
    const std::string detail = a == 1 ? "          Layer 1 begins at a depth of " + Depth_Text(top) +
                                            " below the pile head and ends at " + Depth_Text(bottom) + "."
                                      : "          Layer " + std::to_string(a - 1) + " ends at a depth of " +
                                            Depth_Text(top) + " below the pile head and layer " + layer +
                                            " ends at " + Depth_Text(bottom) + ".";
    Record_Input_Error(Layer_Order_Error,
                       {"", problem, detail,
                        "Solution: Give the soil layers from the top down, each ending below the layer above it",
                        "          (each layer begins where the layer above it ends).", ""},
                       {.blank_lines = 1});
    return false;
}

// A unit weight is never negative, and above zero for the models whose curves need the weight of the soil; a
// clay without effective weight still has its strength.
bool Unit_Weights_Usable(int a, std::string_view key, bool curves_need_weight) {
    for (const int point : {2 * a - 1, 2 * a}) {
        const double gamma = Soil_Property_Profile.Effective_Unit_Weight(point);
        if (gamma > 0.0 || (gamma == 0.0 && !curves_need_weight)) continue;
        Record_Input_Error(Unit_Weight_Error,
                           {"",
                            "Problem:  The effective unit weight at the " +
                                Point_Text(point, Layer_And_Model_Text(a, key)) + " is " +
                                With_Unit(gamma, "pcf", "kN/m3") + ".",
                            gamma < 0.0 ? "          A unit weight cannot be negative."
                                        : "          The p-y curves of this model are not defined without the "
                                          "weight of the soil.",
                            "Solution: Enter the effective unit weight of the layer (the buoyant unit weight below",
                            "          the water table).", ""},
                           {.blank_lines = 1});
        return false;
    }
    return true;
}

bool Friction_Angles_Below_90_Degrees(int a) {
    for (const int point : {2 * a - 1, 2 * a}) {
        const double phi = Soil_Property_Profile.Friction_Angle(point);
        if (phi < Steepest_Friction_Angle) continue;
        Record_Input_Error(Friction_Angle_Error,
                           {"",
                            "Problem:  The friction angle at the " + Point_Text(point, Soil_Layer_Text(a)) + " is " +
                                Format_Fixed_Trimmed(phi, 0, 3) + " degrees.",
                            "          No soil has a friction angle of 90 degrees or more.",
                            "Solution: Enter the friction angle of the soil in degrees.", ""},
                           {.blank_lines = 1});
        return false;
    }
    return true;
}

constexpr int GSI_Error = 58;
constexpr double Largest_GSI = 100.0;

// The Geological Strength Index of a massive-rock layer is an index from 0 to 100; the rock mass strength of the
// Hoek-Brown criterion is not defined beyond.
bool GSI_Within_Its_Scale(int a) {
    const double gsi = Soil_Property_Profile.GSI(2 * a - 1);
    if (gsi >= 0.0 && gsi <= Largest_GSI) return true;
    Record_Input_Error(GSI_Error,
                       {"",
                        "Problem:  The Geological Strength Index GSI of massive-rock layer " + std::to_string(a) +
                            " is " + Format_Fixed_Trimmed(gsi, 0, 3) + ".",
                        "          The index runs from 0 to 100.",
                        "Solution: Enter the GSI of the rock mass, from 0 to 100.", ""},
                       {.blank_lines = 1});
    return false;
}

// A rock value that the layer's curves divide by, above zero at the layer's top and bottom (stress units).
bool Rock_Value_Above_Zero(int error, int a, std::string_view key, const char* quantity, double top, double bottom) {
    for (const int point : {2 * a - 1, 2 * a}) {
        const double value = point % 2 == 1 ? top : bottom;
        if (value > 0.0) continue;
        Record_Input_Error(error,
                           {"",
                            "Problem:  The " + std::string(quantity) + " at the " +
                                Point_Text(point, Layer_And_Model_Text(a, key)) + " is " +
                                With_Unit(value, "psi", "kPa") + ".",
                            "          The p-y curves of the rock are not defined unless it is above zero.",
                            "Solution: Correct the " + std::string(quantity) + " of the layer.", ""},
                           {.blank_lines = 1});
        return false;
    }
    return true;
}

// The field test whose values set the initial modulus of a Piedmont layer's curves (its top line gives it).
bool Field_Test_Type_Known(int a, std::string_view key) {
    const int32_t type = Soil_Property_Profile.Field_Test_Type(2 * a - 1);
    if (type >= First_Field_Test_Type && type <= Last_Field_Test_Type) return true;
    Write_Unsupported_Code_Error("field test type", type,
                                 "Soil layer " + std::to_string(a) + " (" + std::string(Trim_Right(key)) +
                                     ") needs one of 1 (SPT), 2 (CPT), 3 (dilatometer) and 4 (pressuremeter).");
    return false;
}

// The values of a layer that its model cannot work with.
bool Layer_Values_Usable(int a, std::string_view key, const Layer_Model* model) {
    // A frozen-soil layer gives its depths alone.
    if (model && model->values.empty()) return true;
    if (!Unit_Weights_Usable(a, key, model && model->curves_need_weight) || !Friction_Angles_Below_90_Degrees(a))
        return false;
    if (Same_Text(key, Weak_Rock_Key))
        return Rock_Value_Above_Zero(Weak_Rock_Modulus_Error, a, key, "initial rock modulus", Soil_Layers.Layer_K_Top(a),
                                     Soil_Layers.Layer_K_Bottom(a));
    if (Same_Text(key, Vuggy_Limestone_Key))
        return Rock_Value_Above_Zero(Vuggy_Limestone_Strength_Error, a, key, "uniaxial compressive strength",
                                     Soil_Property_Profile.Undrained_Cohesion(2 * a - 1),
                                     Soil_Property_Profile.Undrained_Cohesion(2 * a));
    if (Same_Text(key, Piedmont_Key)) return Field_Test_Type_Known(a, key);
    return true;
}

const Layer_Model* Find_Layer_Model(std::string_view key) {
    for (const Layer_Model& model : Layer_Models())
        if (Same_Text(key, model.key)) return &model;
    return nullptr;
}

bool Read_Layer(int a) {
    int32_t code = 0;
    double given_top = 0.0, bottom = 0.0;
    Value_Line_Reader layer_line(Code_Line_What(a), Code_Line_Values);
    if (!layer_line.Int(code) || !layer_line.Real(given_top) || !layer_line.Real(bottom)) return false;
    const std::string_view key = Soil_Model_Key(code);
    const bool user_py = Same_Text(key, User_Py_Key);
    const Layer_Model* model = user_py ? nullptr : Find_Layer_Model(key);
    if (!user_py && !model) {
        Write_Unsupported_Code_Error("soil model code", code, "The soil model codes are 1 to 18.");
        return false;
    }
    const double top = a == 1 ? given_top : Soil_Layers.XLayerBottom(a - 1);
    if (!Layer_Ends_Below_The_Layer_Above(a, top, bottom)) return false;
    Soil_Layers.i_SoilLayer_py_Type(a) = code;
    Soil_Layers.XLayerTop(a) = top;
    Soil_Layers.XLayerBottom(a) = bottom;

    const int top_point = 2 * a - 1, bottom_point = 2 * a;
    if (user_py) {
        if (!Read_User_Py_Curve(a, top_point, top) || !Read_User_Py_Curve(a, bottom_point, bottom)) return false;
    } else {
        if (!Read_Layer_Values(*model, a, top_point, true) || !Read_Layer_Values(*model, a, bottom_point, false))
            return false;
        if (Same_Text(key, Massive_Rock_Key)) {
            Soil_Property_Profile.Rock_Type_Code(bottom_point) = Soil_Property_Profile.Rock_Type_Code(top_point);
            Soil_Property_Profile.GSI(bottom_point) = Soil_Property_Profile.GSI(top_point);
            if (!GSI_Within_Its_Scale(a)) return false;
        }
    }
    if (!Layer_Values_Usable(a, key, model)) return false;
    Soil_Property_Profile.Profile_Depth(top_point) = top;
    Soil_Property_Profile.Unit_Weight_Depth(top_point) = top;
    Soil_Property_Profile.Profile_Depth(bottom_point) = bottom;
    Soil_Property_Profile.Unit_Weight_Depth(bottom_point) = bottom;
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Run_Message_File.Line("Reading soil layering data");
    int32_t layers = 0;
    if (!Read_Int(layers, "the number of layers of the SOIL LAYERS block") ||
        !Check_Count(layers, Max_Soil_Layers, "soil layers"))
        return;
    // The columns a layer's model does not use start at zero, whatever an earlier block left in them.
    Clear_Record(Soil_Layers);
    Clear_Record(Soil_Property_Profile);
    Clear_Record(User_Py_Curves);
    for (int a = 1; a <= layers; ++a)
        if (!Read_Layer(a)) return;
    Soil_Layers.i_Number_of_Layers = layers;
    Soil_Property_Profile.Num_Profile_Points = 2 * layers;
    Soil_Property_Profile.Num_Unit_Weight_Points = 2 * layers;
    Solver_State.Ground_Surface_Depth = Soil_Layers.XLayerTop(1);
}
