#include "echo/rock_layer_echo.h"

#include <string>

#include "echo/echo_lines.h"
#include "echo/layer_echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/user_py_curves.h"

namespace {

constexpr int Rock_Type_Code_Error = 26;
constexpr int Listed_Rock_Types = 42;
constexpr int Last_Rock_Type_Code = 71;
constexpr int User_Defined_mi_Offset = 39;  // codes 43..71 give mi = 4..32

constexpr Rock_Type Listed_Rock_Type_Table[Listed_Rock_Types] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

// ---------------------------------------------------------------------------------------------------------
// Piedmont residual soil

void Echo_Piedmont(int layer) {
    Write_Layer_Title(layer, " is Piedmont residual soil");
    Write_Layer_Tags(layer, {Layer_Tag::Depth, Layer_Tag::Unit_Weight});
    switch (Layer_Top_Value(Soil_Property_Profile.Field_Test_Type, layer)) {
        case Field_Test_SPT:
            Report_File.Line("   The type of field test is the Standard Penetration Test (SPT)");
            Write_Layer_Tags(layer, {Layer_Tag::SPT_N60});
            break;
        case Field_Test_CPT:
            Report_File.Line("   The type of field test is the Cone Penetration Test (CPT)");
            Write_Layer_Tags(layer, {Layer_Tag::Cone_Tip_Resistance});
            break;
        case Field_Test_DMT:
            Report_File.Line("   The type of field test is the Dilatometer Test (DMT)");
            Write_Layer_Tags(layer, {Layer_Tag::Dilatometer_Modulus});
            break;
        case Field_Test_PMT:
            Report_File.Line("   The type of field test is the Pressuremeter Test (DMT)");
            Write_Layer_Tags(layer, {Layer_Tag::Pressuremeter_Modulus});
            break;
        default: break;
    }
    Report_File.Blank_Lines(2);
}

// ---------------------------------------------------------------------------------------------------------
// User-specified p-y curves

void Write_User_Py_Table(int curve) {
    Report_File.Line("Point                y                     p     ");
    if (US_Customary_Run())
        Report_File.Line(" No.              inches                lb/inch  ");
    else if (SI_Run())
        Report_File.Line(" No.              meters                  kN/m   ");
    Report_File.Line("-----          ------------          ------------");
    const int points = Bounded_Count(User_Py_Curves.User_Py_Count(curve), Max_User_Py_Points);
    for (int j = 1; j <= points; ++j) {
        Write_Int_Field(j, 3);
        Write_Blanks(12);
        Write_Real_Field(User_Py_Curves.User_Py_Y(j, curve), 12);
        Write_Blanks(10);
        Write_Real_Field(User_Py_Curves.User_Py_P(j, curve), 12);
        Write_End_Of_Line();
    }
}

void Echo_User_Py_Layer(int layer) {
    const std::string depth_unit = Unit_Text(Report_Unit_Labels.Depth_Unit);
    const int top_curve = 2 * layer - 1;
    const int bottom_curve = 2 * layer;
    Write_Layer_Title(layer, " is modelled using user-specified p-y curves");
    Write_Layer_Tags(layer, {Layer_Tag::Depth, Layer_Tag::Unit_Weight});
    Report_File.Blank_Lines(3);
    Report_File.Line("User-specified p-y curve at top of layer " + std::to_string(layer) + " at depth = " +
                     Format_Fixed_Trimmed(User_Py_Curves.User_Py_Depth(top_curve), 15, 4) + " " + depth_unit);
    Report_File.End_Line();
    Write_User_Py_Table(top_curve);
    Report_File.End_Line();
    Report_File.Line("User-specified p-y curve at bottom of layer " + std::to_string(layer) + " at depth = " +
                     Format_Fixed_Trimmed(User_Py_Curves.User_Py_Depth(bottom_curve), 0, 4) + " " + depth_unit);
    Report_File.End_Line();
    Write_User_Py_Table(bottom_curve);
    Report_File.Blank_Lines(2);
}

// ---------------------------------------------------------------------------------------------------------
// Massive rock

void Write_Rock_Type_Code_Error(int layer, int32_t code) {
    Record_Input_Error(Rock_Type_Code_Error,
                       {"",
                        "Problem:  The rock type code of massive rock layer " + std::to_string(layer) + " is " +
                            std::to_string(code) + ".",
                        "          Codes 1 to 42 name a rock type and codes 43 to 71 give user-defined ",
                        "          values of the Hoek-Brown material constant mi = 4 to 32.", "",
                        "Solution: Enter a rock type code from 1 to 71 for this layer.", ""},
                       {.blank_lines = 1});
}

// Writes the rock type line and gives both profile points of the layer their Hoek-Brown index. An unknown
// code is an input error, and the layer gets no index rather than one left by an earlier layer or call.
void Set_Hoek_Brown_Index(int layer) {
    Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const int32_t code = Layer_Top_Value(p.Rock_Type_Code, layer);
    Rock_Type type;
    double mi = 0.0;
    if (!Find_Rock_Type(code, type)) {
        Write_Rock_Type_Code_Error(layer, code);
    } else {
        mi = type.mi;
        if (type.name.empty())
            Report_File.Line("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                             std::to_string(type.mi));
        else
            Report_File.Line("   The rock type is (" + std::string(type.rock_class) + ") " + std::string(type.name) +
                             ", Hoek-Brown Material Constant mi = " + std::to_string(type.mi));
    }
    p.Hoek_Brown_mi(2 * layer - 1) = mi;
    p.Hoek_Brown_mi(2 * layer) = mi;
}

void Echo_Massive_Rock(int layer) {
    using T = Layer_Tag;
    Write_Layer_Title(layer, " is massive rock, p-y criteria by Liang et al., 2009");
    Write_Layer_Tags(layer, {T::Depth, T::Unit_Weight, T::Uniaxial_Strength, T::Poissons_Ratio, T::Intact_Rock_Modulus,
                             T::GSI, T::Rock_Mass_Modulus});
    if (Layer_Top_Value(Soil_Property_Profile.Rock_Mass_Modulus, layer) > 0.0)
        Write_Lines(Report_File, {"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                                  "            in massive rock."});
    else
        Write_Lines(Report_File, {"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                                  "            in massive rock."});
    Set_Hoek_Brown_Index(layer);
    Report_File.Blank_Lines(2);
}

}  // namespace

bool Find_Rock_Type(int code, Rock_Type& type) {
    if (code >= 1 && code <= Listed_Rock_Types) {
        type = Listed_Rock_Type_Table[code - 1];
        return true;
    }
    if (code > Listed_Rock_Types && code <= Last_Rock_Type_Code) {
        type = Rock_Type{"unclassified", {}, code - User_Defined_mi_Offset};
        return true;
    }
    return false;
}

void Echo_Rock_Or_Special_Layer(int layer) {
    using T = Layer_Tag;
    using N = Layer_Note;
    switch (Soil_Layers.i_SoilLayer_py_Type(layer)) {
        case Weak_Rock_Code:
            Write_Layer_Block(
                layer, " is weak rock, p-y criteria by Reese, 1997",
                {T::Depth, T::Unit_Weight, T::Uniaxial_Strength, T::Rock_Initial_Modulus, T::RQD, T::k_rm});
            break;
        case Vuggy_Limestone_Code:
            Write_Layer_Block(layer, " is strong rock (vuggy limestone)",
                              {T::Depth, T::Unit_Weight, T::Uniaxial_Strength});
            break;
        case Cemented_Silt_Code:
            Write_Layer_Block(layer, " is cemented silt with cohesion and friction",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Friction_Angle, T::Epsilon_50, T::Subgrade_K},
                              {N::Default_Epsilon_50, N::Default_Subgrade_K});
            Check_Subgrade_K_Not_Negative(layer);
            break;
        case Loess_Code:
            Write_Layer_Block(layer, " is loess silt", {T::Depth, T::Unit_Weight, T::Cone_Tip_Resistance});
            break;
        case Piedmont_Code: Echo_Piedmont(layer); break;
        case Elastic_Subgrade_Code:
            Write_Layer_Block(layer, " is modelled using an elastic subgrade modulus",
                              {T::Depth, T::Unit_Weight, T::Elastic_Subgrade});
            Check_Elastic_Subgrade_Not_Negative(layer);
            break;
        case User_Py_Code: Echo_User_Py_Layer(layer); break;
        case Massive_Rock_Code: Echo_Massive_Rock(layer); break;
        default: break;
    }
}
