// The layering correction after Georgiadis' method of equivalent depths: a layer under other soils starts its
// resistance law at the depth where its own resistance, integrated from the ground surface, equals what the
// layers above offer.

#include "soil/layering_correction.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "pile/section_properties_at_depth.h"
#include "soil/py_api_sand.h"
#include "soil/soil_properties.h"
#include "soil/ultimate_resistance_integral.h"
#include "state/current_section_properties.h"
#include "state/layering_correction_results.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

// Input Data Error 10: neither point of layer `layer` gives the friction angle that its equivalent-depth search
// needs.
enum class Friction_Search_Soil { Reese_Sand, API_Sand, C_Phi };
void Report_Search_Without_Friction_Angle(int layer, Friction_Search_Soil soil) {
    const std::string what = soil == Friction_Search_Soil::Reese_Sand ? "Reese sand criteria."
                             : soil == Friction_Search_Soil::API_Sand ? "API Sand criteria."
                                                                      : "a silt.";
    const std::string problem = "Problem:  A negative or zero value was input for the friction angle for " + what;
    const std::string layer_line = "          Layer = " + Format_Integer(layer, 10);
    Record_Input_Error(10, [&](Text_Output& file) {
        Write_Lines(file, {"", problem, layer_line, "", "Solution:  Please revise and correct the input data. "});
        if (soil == Friction_Search_Soil::C_Phi)
            file.Line("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
    });
}

constexpr double Smallest_Friction_Angle = 1.0e-10;  // degrees: below it no friction angle was given
// The march gives up this many pile lengths below the layer top: far beyond any depth a real soil needs.
constexpr double Search_Depth_Limit_In_Pile_Lengths = 100.0;

// Keys that end the correction: such a layer and every layer below it keep their true depths.
constexpr std::string_view Rock_Like_Keys[] = {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"};

std::string_view Layer_Key(int layer) { return Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(layer)); }

bool Is_Rock_Like(int layer) {
    for (std::string_view key : Rock_Like_Keys)
        if (Same_Text(Layer_Key(layer), key)) return true;
    return false;
}

double True_Depth(int layer) { return Soil_Layers.XLayerTop(layer) - Solver_State.Ground_Surface_Depth; }

// The soil data of the layer top, fetched once per search.
struct Layer_Top_Data {
    double b = 0.0;
    double gamma = 0.0;
    double c = 0.0;
};
Layer_Top_Data Top_Data(int layer) {
    const double x_top = Soil_Layers.XLayerTop(layer);
    Layer_Top_Data data;
    Section_Properties_At_Depth(x_top);
    data.b = Current_Section_Properties.Current_Width;
    data.gamma = Average_Unit_Weight_To_Depth(x_top);
    data.c = Soil_Property_Profile.Undrained_Cohesion(2 * layer - 1);
    return data;
}

// Runs the march for layer `layer` and keeps its result; a march that ends without reaching F0 leaves a note.
template <typename Law>
void Search_Equivalent_Depth(int layer, Law law) {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    const double limit =
        Soil_Layers.XLayerTop(layer) + Search_Depth_Limit_In_Pile_Lengths * Pile_Sections.Pile_Length;
    const double f0 = results.F0(layer);
    const Equivalent_Depth_Search search =
        March_To_Equivalent_Depth(f0, True_Depth(layer), Equivalent_Depth_Step(Program_Options.IUNITS), limit, law);
    results.Equivalent_Top_Depth(layer) = search.depth;
    if (!search.reached && f0 > 1.0e-14)
        Run_Message_File.Line("The resistance of layer " + std::to_string(layer) +
                              " does not reach the F0 integral of the layers above it within " +
                              Format_Fixed_Trimmed(limit, 20, 3) + " " +
                              std::string(Trim_Right(Report_Unit_Labels.Length_Unit)) +
                              " of the ground surface; the layer keeps its true depth.");
}

void Soft_Clay_Search(int layer) {
    const Layer_Top_Data top = Top_Data(layer);
    double J = Py_Curve_Context.Default_J;
    if (Same_Text(Layer_Key(layer), "SoftClyJ")) J = Soil_Property_At_Depth(Soil_Layers.XLayerTop(layer));
    if (J <= 0.0) J = Default_J;
    const bool cyclic = Program_Options.Cyclic_Loading;
    Search_Equivalent_Depth(layer, [&](double z, double) {
        return Soft_Clay_Search_Resistance(top.c, top.gamma, z, top.b, J, cyclic);
    });
}

void Stiff_Clay_Free_Water_Search(int layer) {
    const Layer_Top_Data top = Top_Data(layer);
    const double ca = Average_Shear_Strength_To_Depth(Soil_Layers.XLayerTop(layer));
    const bool cyclic = Program_Options.Cyclic_Loading;
    Search_Equivalent_Depth(layer, [&](double z, double) {
        return Stiff_Clay_Water_Layer_Resistance(top.c, ca, top.gamma, z, top.b, cyclic);
    });
}

void Stiff_Clay_No_Water_Search(int layer) {
    const Layer_Top_Data top = Top_Data(layer);
    Search_Equivalent_Depth(
        layer, [&](double z, double) { return Stiff_Clay_Dry_Layer_Resistance(top.c, top.gamma, z, top.b); });
}

// The friction angle of a sand or c-phi search: the top value, else the bottom value; false after the error
// when neither is given.
bool Search_Friction_Angle(int layer, Friction_Search_Soil soil, double& phi) {
    for (int point : {2 * layer - 1, 2 * layer}) {
        phi = Soil_Property_Profile.Friction_Angle(point);
        if (phi >= Smallest_Friction_Angle) return true;
    }
    Report_Search_Without_Friction_Angle(layer, soil);
    return false;
}

// A sand or c-phi search: the layer keeps its true depth when it has no friction angle (after the error).
template <typename Law>
void Friction_Search(int layer, Friction_Search_Soil soil, Law law) {
    Layering_Correction_Results.Equivalent_Top_Depth(layer) = True_Depth(layer);
    double phi = 0.0;
    if (!Search_Friction_Angle(layer, soil, phi)) return;
    const Layer_Top_Data top = Top_Data(layer);
    Search_Equivalent_Depth(layer, [&](double z, double z_deep) { return law(phi, top, z, z_deep); });
}

void Search_Clay_Or_Sand(int layer) {
    const std::string_view key = Layer_Key(layer);
    if (Same_Text(key, "SoftClay") || Same_Text(key, "SoftClyJ")) Soft_Clay_Search(layer);
    else if (Same_Text(key, "StfClyBW")) Stiff_Clay_Free_Water_Search(layer);
    else if (Same_Text(key, "StfClyAW") || Same_Text(key, "StfClyAK")) Stiff_Clay_No_Water_Search(layer);
    else if (Same_Text(key, "Sand")) Equivalent_Depth_Reese_Sand(layer);
    else if (Same_Text(key, "API Sand")) Equivalent_Depth_API_Sand(layer);
    else if (Same_Text(key, "Cem Silt")) Equivalent_Depth_C_Phi(layer);
    else Layering_Correction_Results.Equivalent_Top_Depth(layer) = True_Depth(layer);
}

void Clear_Results() {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    results.F0.Fill(0.0);
    results.F1.Fill(0.0);
    results.Same_Type_As_Above.Fill(false);
    results.Rock_Or_Below_Rock.Fill(false);
}

void Mark_Rock_And_Below(int layers) {
    for (int a = 1; a <= layers; ++a) {
        if (!Is_Rock_Like(a)) continue;
        for (int below = a; below <= layers; ++below) Layering_Correction_Results.Rock_Or_Below_Rock(below) = true;
        return;
    }
}

// Sums F1 of `layer` into F0 of the layer below; the last layer has no F1 of its own.
void Add_Layer_Integral(int layer, int layers) {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    if (layer < layers) Compute_F1(layer);
    results.F0(layer + 1) = results.F0(layer) + results.F1(layer);
}

void Correct_Layer(int a, int layers) {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    if (results.Rock_Or_Below_Rock(a) || !Depth_Above(Soil_Layers.XLayerTop(a), Pile_Sections.Pile_Length)) {
        results.Equivalent_Top_Depth(a) = True_Depth(a);
        return;
    }
    if (Soil_Layers.i_SoilLayer_py_Type(a) == Soil_Layers.i_SoilLayer_py_Type(a - 1)) {
        results.Same_Type_As_Above(a) = true;
        if (!Program_Options.UseinSoilsofSameType) {
            // The two layers act as one: this one continues the law of the layer above.
            results.Equivalent_Top_Depth(a) =
                results.Equivalent_Top_Depth(a - 1) + (Soil_Layers.XLayerBottom(a - 1) - Soil_Layers.XLayerTop(a - 1));
            if (a < layers) Add_Layer_Integral(a, layers);
            return;
        }
    }
    Search_Clay_Or_Sand(a);
    Add_Layer_Integral(a, layers);
}

// A depth column of the report: feet in US customary runs, metres otherwise.
double Report_Depth(double depth) { return US_Customary_Run() ? depth / Inches_Per_Foot : depth; }

void Write_Report_Row(int a, int layers) {
    const Layering_Correction_Results_Record& results = Layering_Correction_Results;
    Write_Int_Field(a, 3);
    Write_Blanks(4);
    Write_Real_Field(Report_Depth(Soil_Layers.XLayerTop(a)), 10);
    Write_Blanks(2);
    Write_Real_Field(Report_Depth(results.Equivalent_Top_Depth(a)), 10);
    Write_Blanks(2);
    Report_File.Write(a == 1 ? "    N.A.  " : results.Same_Type_As_Above(a) ? "    Yes   " : "    No    ");
    Write_Blanks(2);
    if (results.Rock_Or_Below_Rock(a)) {
        Report_File.Write("    Yes   ");
        Write_Blanks(2);
        Report_File.Write("    N.A.    ");
        Write_Blanks(2);
        Report_File.Line("    N.A.    ");
        return;
    }
    Report_File.Write("    No      ");
    Write_Real_Field(results.F0(a), 10);
    Write_Blanks(2);
    if (a == layers) Report_File.Write("    N.A.  ");
    else Write_Real_Field(results.F1(a), 10);
    Write_End_Of_Line();
}

}  // namespace

double Equivalent_Depth_Step(int unit_code) {
    constexpr double Centimetre_In_Inches = 0.39370078740157477;
    constexpr double Centimetre_In_Metres = 0.01;
    return unit_code == Units_Code_USCS ? Centimetre_In_Inches : Centimetre_In_Metres;
}

double Soft_Clay_Search_Resistance(double c, double gamma, double z, double b, double J, bool cyclic) {
    // Without strength or width there is no resistance (and no transition depth to scale by).
    if (c <= 0.0 || b <= 0.0) return 0.0;
    const double pu = Soft_Clay_Layer_Resistance(c, gamma, z, 0.0, b, J, false);
    if (!cyclic) return pu;
    // 0.7211 pu z / xr with xr = 6 c b / (gamma b + J c), written without dividing by the growth of the law.
    constexpr double Cyclic_Fraction = 0.7211247851537042;
    return Cyclic_Fraction * pu * z * (gamma * b + J * c) / (6.0 * c * b);
}

double API_Sand_Search_Resistance(double phi, double gamma, double z, double z_deep, double b) {
    // A depends on z / b: a pile without width has no resistance.
    if (b <= 0.0) return 0.0;
    return API_Sand_Factor(false, z, b) * API_Sand_Ultimate_Resistance(phi, gamma, z, z_deep, b);
}

void Equivalent_Depth_Reese_Sand(int layer) {
    const bool cyclic = Program_Options.Cyclic_Loading;
    Friction_Search(layer, Friction_Search_Soil::Reese_Sand,
                    [cyclic](double phi, const Layer_Top_Data& top, double z, double z_deep) {
                        return Reese_Sand_Layer_Resistance(phi, top.gamma, z, z_deep, top.b, cyclic);
                    });
}

void Equivalent_Depth_API_Sand(int layer) {
    Friction_Search(layer, Friction_Search_Soil::API_Sand,
                    [](double phi, const Layer_Top_Data& top, double z, double z_deep) {
                        return API_Sand_Search_Resistance(phi, top.gamma, z, z_deep, top.b);
                    });
}

void Equivalent_Depth_C_Phi(int layer) {
    const bool cyclic = Program_Options.Cyclic_Loading;
    Friction_Search(layer, Friction_Search_Soil::C_Phi,
                    [cyclic](double phi, const Layer_Top_Data& top, double z, double z_deep) {
                        return C_Phi_Layer_Resistance(phi, top.gamma, z, z_deep, top.b, cyclic);
                    });
}

void Write_Layering_Correction_Report(int layers) {
    const bool us = US_Customary_Run();
    Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Lines(Report_File,
                {"         Top of    Equivalent                                                ",
                 "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
                 "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
                 " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
                 us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                    : "         meters      meters       Above    Rock Layer      kN          kN    ",
                 "-----  ----------  ----------  ----------  ----------  ----------  ----------"});
    for (int a = 1; a <= layers; ++a) Write_Report_Row(a, layers);
    Write_Lines(Report_File, {"", "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
                              "       for Layer n. Layering correction equivalent depths are computed only ",
                              "       for soil types with both shallow-depth and deep-depth expressions for ",
                              "       peak lateral load transfer. These soil types are soft and stiff clays, ",
                              "       non-liquefied sands, and cemented c-phi soil. ", "", ""});
}

void Layering_Correction() {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    const int layers = Soil_Layers.i_Number_of_Layers;
    Write_Lines(Run_Message_File, {"Starting computations of layering depth corrections", ""});
    if (layers <= 1) {
        results.Equivalent_Top_Depth(1) = 0.0;
        return;
    }
    for (int a = 2; a <= layers; ++a) results.Equivalent_Top_Depth(a) = True_Depth(a);
    Clear_Results();
    Mark_Rock_And_Below(layers);
    results.F0(1) = 0.0;
    Compute_F1(1);
    results.F0(2) = results.F1(1);
    // Without the correction every layer's law starts at its true depth below the ground surface.
    if (!Program_Options.UseLayeringCorrection) return;
    for (int a = 2; a <= layers; ++a) Correct_Layer(a, layers);
    Write_Layering_Correction_Report(layers);
}
