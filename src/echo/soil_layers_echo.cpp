#include "echo/soil_layers_echo.h"

#include <string>
#include <string_view>

#include "echo/echo_lines.h"
#include "echo/layer_echo_lines.h"
#include "echo/rock_layer_echo.h"
#include "echo/soil_properties_summary.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

constexpr int32_t Deep_Liquefied_Sand_Warning = -354;
constexpr double Liquefied_Sand_Depth_Limit_SI = 6.0;                // m below the ground surface
constexpr double Liquefied_Sand_Depth_Limit_US = 19.68503937007874;  // the same 6 m in feet

void Write_Layering_Heading() {
    const std::string rule(80, '-');
    Report_File.Line(rule);
    Report_File.Line(std::string(23, ' ') + "Soil and Rock Layering Information");
    Report_File.Line(rule);
    Report_File.End_Line();
}

// ---------------------------------------------------------------------------------------------------------
// Liquefiable sands

// The recommended depth limit of the liquefied-sand criteria, tested in the layer's own unit system only.
bool Liquefied_Sand_Too_Deep(int layer) {
    const double depth_below_ground = Soil_Layers.XLayerBottom(layer) - Solver_State.Ground_Surface_Depth;
    switch (Program_Options.IUNITS) {
        case Units_Code_USCS: return depth_below_ground > Liquefied_Sand_Depth_Limit_US;
        case Units_Code_SI: return depth_below_ground > Liquefied_Sand_Depth_Limit_SI;
        default: return false;
    }
}

void Echo_Liquefied_Sand(int layer) {
    Write_Layer_Title(layer, " is liquefiable sand, by Rollins et al., 2004");
    Write_Layer_Tags(layer, {Layer_Tag::Depth, Layer_Tag::Unit_Weight});
    Report_File.End_Line();
    if (Liquefied_Sand_Too_Deep(layer)) {
        if (US_Customary_Run())
            Write_Lines(Report_File,
                        {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                         "             for using the p-y criteria for liquefied sand.", "",
                         "   Please consult the Ramlo Technical Manual for additional background ",
                         "   information regarding limitations on the use of the liquefied sand criteria.", ""});
        else
            Write_Lines(Report_File,
                        {"   Warning : The depth of this layer is deeper than the recommended depth ",
                         "             limit for using the p-y criteria for liquefied sand.", "",
                         "   Please consult the Ramlo Technical Manual for additional background ",
                         "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
        Record_Warning(Deep_Liquefied_Sand_Warning);
    }
    Report_File.End_Line();
}

void Write_Hybrid_Sand_Notes(int layer) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const double spt_top = Layer_Top_Value(p.SPT_Blowcount, layer);
    const double spt_bottom = Layer_Bottom_Value(p.SPT_Blowcount, layer);
    const double residual_top = Layer_Top_Value(p.Residual_Strength, layer);
    const double residual_bottom = Layer_Bottom_Value(p.Residual_Strength, layer);
    if (spt_top <= 0.0 && spt_bottom <= 0.0)
        Write_Lines(Report_File, {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                                  "          so values of residual strength and epsilon-50 will be computed ",
                                  "          from the correlations documented in the Ramlo Technical Manual. ", ""});
    if (spt_top > 0.0 && spt_bottom > 0.0 && residual_top > 0.0 && residual_bottom > 0.0)
        Write_Lines(Report_File, {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                                  "          shear strength. In this case, the input values for residual shear ",
                                  "          will be used in lieu of the values of SPT blowcount in computation ",
                                  "          of the hybrid p-y curves for the liquefied sand. ", ""});
    if (Layer_Top_Value(p.Epsilon_50, layer) > 0.0)
        Write_Lines(Report_File, {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                                  "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                                  "          computing the hybrid p-y curves for liquefied sand. ", ""});
}

void Echo_Hybrid_Liquefied_Sand(int layer) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    Write_Layer_Title(layer, " is hybrid liquefied sand, by Franke & Rollins, 2013");
    Write_Layer_Tags(layer, {Layer_Tag::Depth, Layer_Tag::Unit_Weight});
    const bool residual_given =
        Layer_Top_Value(p.Residual_Strength, layer) != 0.0 || Layer_Bottom_Value(p.Residual_Strength, layer) != 0.0;
    Write_Layer_Tags(layer,
                     {residual_given ? Layer_Tag::Residual_Strength : Layer_Tag::SPT_N1_60_cs, Layer_Tag::Epsilon_50});
    Report_File.End_Line();
    if (Liquefied_Sand_Too_Deep(layer)) {
        Write_Lines(Report_File,
                    {"   Warning: The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Ramlo Technical Manual for additional background ",
                     "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""});
        Record_Warning(Deep_Liquefied_Sand_Warning);
    }
    Write_Hybrid_Sand_Notes(layer);
    Report_File.End_Line();
}

// ---------------------------------------------------------------------------------------------------------
// Layer blocks

void Echo_Layer_Block(int layer) {
    using T = Layer_Tag;
    using N = Layer_Note;
    switch (Soil_Layers.i_SoilLayer_py_Type(layer)) {
        case Soft_Clay_Code:
            Write_Layer_Block(layer, " is soft clay, p-y criteria by Matlock, 1970",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Epsilon_50},
                              {N::Default_Epsilon_50_Then_Blank});
            break;
        case Soft_Clay_J_Code:
            Write_Layer_Block(layer, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Epsilon_50, T::J_Factor},
                              {N::Default_Epsilon_50_Then_Blank});
            break;
        case Stiff_Clay_Free_Water_Code:
            Write_Layer_Block(layer, " is stiff clay with water-induced erosion",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Epsilon_50, T::Subgrade_K},
                              {N::Default_Epsilon_50_Then_Blank, N::Default_Subgrade_K});
            Check_Subgrade_K_Not_Negative(layer);
            break;
        case Stiff_Clay_No_Water_Code:
            Write_Layer_Block(layer, " is stiff clay without free water",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Epsilon_50}, {N::Default_Epsilon_50});
            break;
        case Stiff_Clay_No_Water_K_Code:
            Write_Layer_Block(layer, " is stiff clay with user-defined k-value",
                              {T::Depth, T::Unit_Weight, T::Cohesion, T::Epsilon_50, T::Subgrade_K},
                              {N::Default_Epsilon_50, N::Default_Subgrade_K});
            Check_Subgrade_K_Not_Negative(layer);
            break;
        case Reese_Sand_Code:
            Write_Layer_Block(layer, " is sand, p-y criteria by Reese et al., 1974",
                              {T::Depth, T::Unit_Weight, T::Friction_Angle, T::Subgrade_K}, {N::Default_Subgrade_K});
            Check_Sand_Subgrade_K_Not_Negative(layer);
            break;
        case API_Sand_Code:
            Write_Layer_Block(layer, " is sand, p-y criteria by API RP-2A, 1987",
                              {T::Depth, T::Unit_Weight, T::Friction_Angle, T::Subgrade_K}, {N::Default_Subgrade_K});
            Check_Sand_Subgrade_K_Not_Negative(layer);
            break;
        case Liquefied_Sand_Code: Echo_Liquefied_Sand(layer); break;
        case Hybrid_Liquefied_Sand_Code: Echo_Hybrid_Liquefied_Sand(layer); break;
        case Weak_Rock_Code:
        case Vuggy_Limestone_Code:
        case Piedmont_Code:
        case Massive_Rock_Code:
        case Loess_Code:
        case Cemented_Silt_Code:
        case Elastic_Subgrade_Code:
        case User_Py_Code: Echo_Rock_Or_Special_Layer(layer); break;
        default: break;  // "Frz Soil" and undefined codes have no block
    }
}

// ---------------------------------------------------------------------------------------------------------
// Lowest layer and unit weights

void Write_Lowest_Layer_Line(int layers) {
    const double below_tip = Soil_Layers.XLayerBottom(layers) - Pile_Sections.Pile_Length;
    Report_File.Line(" (Depth of the lowest soil layer extends " + Format_Fixed_Trimmed(below_tip, 15, 3) + " " +
                     Unit_Text(Report_Unit_Labels.Depth_Unit) + " below the pile tip)");
    Report_File.End_Line();
}

bool Is_Rock_Layer(int layer) {
    const int32_t code = Soil_Layers.i_SoilLayer_py_Type(layer);
    return code == Massive_Rock_Code || code == Vuggy_Limestone_Code || code == Weak_Rock_Code;
}

// The smallest and largest effective unit weight over the layers of one class, each with the first layer
// that reaches it.
struct Unit_Weight_Range {
    double minimum = 0.0, maximum = 0.0;
    int minimum_layer = 0, maximum_layer = 0;
};

Unit_Weight_Range Scan_Unit_Weights(int first, int layers, bool rock) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    Unit_Weight_Range range{Layer_Top_Value(p.Effective_Unit_Weight, first),
                            Layer_Top_Value(p.Effective_Unit_Weight, first), first, first};
    for (int layer = first; layer <= layers; ++layer) {
        if (Is_Rock_Layer(layer) != rock) continue;
        for (double value :
             {Layer_Top_Value(p.Effective_Unit_Weight, layer), Layer_Bottom_Value(p.Effective_Unit_Weight, layer)}) {
            if (value > range.maximum) {
                range.maximum = value;
                range.maximum_layer = layer;
            }
            if (value < range.minimum) {
                range.minimum = value;
                range.minimum_layer = layer;
            }
        }
    }
    return range;
}

struct Unit_Weight_Limits {
    double lower, upper;
    std::string_view message_first_line;  // the runtime message file's wording
    std::string_view report_first_line;
    std::string_view message_limits;
    std::string_view report_limits;
};

const Unit_Weight_Limits Soil_Limits_US = {
    20.0,
    140.0,
    "Values entered for effective unit weights of soil were outside the limits of ",
    "Values entered for effective unit weights of soil were outside the limits of ",
    "20 pcf or 140 pcf.",
    "20 pcf to 140 pcf."};
const Unit_Weight_Limits Soil_Limits_SI = {
    3.15,
    22.0,
    "Values entered for effective unit weight of soil were outside the limits of ",
    "Values entered for effective unit weights of soil were outside the limits of ",
    "3.15 kN/m3 to 22 kN/m3.",
    "3.15 kN/m3 to 22 kN/m3."};
const Unit_Weight_Limits Rock_Limits_US = {
    50.0,
    150.0,
    "Values entered for effective unit weight of rock were outside the limits of ",
    "Values entered for effective unit weight of rock were outside the limits of ",
    "50 pcf or 150 pcf.",
    "50 pcf to 150 pcf."};
const Unit_Weight_Limits Rock_Limits_SI = {
    7.9,
    23.6,
    "Values entered for effective unit weight of rock were outside the limits of ",
    "Values entered for effective unit weight of rock were outside the limits of ",
    "7.9 kN/m3 to 23.6 kN/m3.",
    "7.9 kN/m3 to 23.6 kN/m3."};

// The minimum and the maximum lines, each only when it lies at or beyond its limit, each followed by a blank.
void Write_Extreme_Lines(const Unit_Weight_Range& range, const Unit_Weight_Limits& limits, bool us_units) {
    const std::string unit = us_units ? " pcf" : " kN/m3";
    auto line = [&](std::string_view which, int layer, double value) {
        Report_File.Line("The " + std::string(which) + " input value, in layer " + Format_Integer(layer, 3) +
                         ", for effective unit weight = " + Format_Fixed_Trimmed(value, 0, 2) + unit);
        Report_File.End_Line();
    };
    if (range.minimum <= limits.lower) line("minimum", range.minimum_layer, range.minimum);
    if (range.maximum >= limits.upper) line("maximum", range.maximum_layer, range.maximum);
}

void Write_Unit_Weight_Warning(const Unit_Weight_Range& range, const Unit_Weight_Limits& limits, bool us_units) {
    constexpr std::string_view Title = "**** Warning - Possible Input Data Error ****";
    if (us_units) {
        Write_Lines(Run_Message_File, {"", Title, "", limits.message_first_line, limits.message_limits, "",
                                       "This data may be erroneous. Please check your data.", ""});
        Write_Lines(Report_File, {"", Title, "", limits.report_first_line, limits.report_limits, ""});
        Write_Extreme_Lines(range, limits, us_units);
        Write_Lines(Report_File, {"This data may be erroneous. Please check your data.", ""});
    } else {
        Write_Lines(Run_Message_File, {"", Title, "", limits.message_first_line, limits.message_limits,
                                       "The input data may be erroneous. Please check your data.", ""});
        Write_Lines(Report_File, {"", Title, "", limits.report_first_line, limits.report_limits,
                                  "The input data may be erroneous. Please check your data.", ""});
        Write_Extreme_Lines(range, limits, us_units);
    }
}

// Unit weights outside the usual range of soil, or of rock, are most often typing errors or a mix-up of
// unit systems: warn, but go on.
void Check_Unit_Weights(int layers) {
    const int32_t units = Program_Options.IUNITS;
    if (units != Units_Code_USCS && units != Units_Code_SI) return;
    const bool us_units = units == Units_Code_USCS;
    for (bool rock : {false, true}) {
        int first = 0;
        for (int layer = 1; layer <= layers && first == 0; ++layer)
            if (Is_Rock_Layer(layer) == rock) first = layer;
        if (first == 0) continue;
        const Unit_Weight_Limits& limits =
            rock ? (us_units ? Rock_Limits_US : Rock_Limits_SI) : (us_units ? Soil_Limits_US : Soil_Limits_SI);
        const Unit_Weight_Range range = Scan_Unit_Weights(first, layers, rock);
        if (range.minimum <= limits.lower || range.maximum >= limits.upper)
            Write_Unit_Weight_Warning(range, limits, us_units);
    }
}

}  // namespace

void Echo_Soil_Layers() {
    Write_Layering_Heading();
    Report_File.Line("The soil profile is modelled using " + std::to_string(Soil_Layers.i_Number_of_Layers) +
                     " layers");
    Report_File.End_Line();
    const int layers = Bounded_Count(Soil_Layers.i_Number_of_Layers, Max_Soil_Layers);
    for (int layer = 1; layer <= layers; ++layer) {
        Soil_Layers.XLayerTop(layer + 1) = Soil_Layers.XLayerBottom(layer);
        Echo_Layer_Block(layer);
    }
    if (layers > 0) Write_Lowest_Layer_Line(layers);
    Check_Unit_Weights(layers);
    if (!Program_Options.PrintNarrowReport) Write_Soil_Properties_Summary();
    Report_File.End_Line();
}
