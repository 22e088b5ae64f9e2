#include "echo/layer_echo_lines.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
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

namespace {

constexpr int Negative_Subgrade_K_Error = 32;
constexpr double Not_Given_Limit = 1e-10;  // an input value this close to zero was left out

// The lines of one tag: a top line and a bottom line (a single line when the bottom label is empty).
struct Tag_Lines {
    std::string_view top_label;
    std::string_view bottom_label;
    double top = 0.0;
    double bottom = 0.0;
    std::optional<std::string> unit;  // written after one blank; no unit: the line ends with the value
};

template <typename Column>
Tag_Lines Profile_Lines(std::string_view top_label, std::string_view bottom_label, const Column& column, int layer,
                        std::optional<std::string> unit) {
    return {top_label, bottom_label, Layer_Top_Value(column, layer), Layer_Bottom_Value(column, layer),
            std::move(unit)};
}

std::string Blow_Count_Unit() { return US_Customary_Run() ? "blows/ft" : "blows/0.3 m"; }

Tag_Lines Describe(Layer_Tag tag, int i) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const std::string stress = Unit_Text(units.Stress_Unit);
    const std::string pressure = Unit_Text(units.Pressure_Unit);
    const std::string blank_unit;  // the value is followed by one blank only
    switch (tag) {
        case Layer_Tag::Depth:
            return {"   Distance from top of pile to top of layer", "   Distance from top of pile to bottom of layer",
                    Soil_Layers.XLayerTop(i), Soil_Layers.XLayerBottom(i), Unit_Text(units.Depth_Unit)};
        case Layer_Tag::Unit_Weight:
            return Profile_Lines("   Effective unit weight at top of layer",
                                 "   Effective unit weight at bottom of layer", p.Effective_Unit_Weight, i,
                                 Unit_Text(units.Unit_Weight_Unit));
        case Layer_Tag::Cohesion:
            return Profile_Lines("   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer",
                                 p.Undrained_Cohesion, i, pressure);
        case Layer_Tag::Epsilon_50:
            return Profile_Lines("   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer", p.Epsilon_50, i,
                                 blank_unit);
        case Layer_Tag::J_Factor:
            return Profile_Lines("   p-y J factor at top of layer", "   p-y J factor at bottom of layer", p.J_Factor, i,
                                 blank_unit);
        case Layer_Tag::Subgrade_K:
            return {"   Subgrade k at top of layer", "   Subgrade k at bottom of layer", Soil_Layers.Layer_K_Top(i),
                    Soil_Layers.Layer_K_Bottom(i), Unit_Text(units.Subgrade_Modulus_Unit)};
        case Layer_Tag::Friction_Angle:
            return Profile_Lines("   Friction angle at top of layer", "   Friction angle at bottom of layer",
                                 p.Friction_Angle, i, "deg.");
        case Layer_Tag::Residual_Strength:
            return Profile_Lines("   Residual Strength at top of layer", "   Residual Strength at bottom of layer",
                                 p.Residual_Strength, i, pressure);
        case Layer_Tag::SPT_N1_60_cs:
            return Profile_Lines("   SPT (N1)60-cs at top of layer", "   SPT (N1)60-cs at bottom of layer",
                                 p.SPT_Blowcount, i, Blow_Count_Unit());
        case Layer_Tag::Uniaxial_Strength:
            // Weak rock and vuggy limestone keep their strength in the cohesion column.
            return Profile_Lines(
                "   Uniaxial compressive strength at top of layer",
                "   Uniaxial compressive strength at bottom of layer",
                Soil_Layers.i_SoilLayer_py_Type(i) == Massive_Rock_Code ? p.Intact_Strength : p.Undrained_Cohesion, i,
                stress);
        case Layer_Tag::Rock_Initial_Modulus:
            return {"   Initial modulus of rock at top of layer", "   Initial modulus of rock at bottom of layer",
                    Soil_Layers.Layer_K_Top(i), Soil_Layers.Layer_K_Bottom(i), stress};
        case Layer_Tag::RQD:
            return Profile_Lines("   RQD of rock at top of layer", "   RQD of rock at bottom of layer", p.RQD, i, "%");
        case Layer_Tag::k_rm:
            return Profile_Lines("   k rm of rock at top of layer", "   k rm of rock at bottom of layer", p.k_rm, i,
                                 std::nullopt);
        case Layer_Tag::Cone_Tip_Resistance:
            return Profile_Lines("   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer",
                                 p.Cone_Tip_Resistance, i, stress);
        case Layer_Tag::SPT_N60:
            return Profile_Lines("   SPT N60 at top of layer", "   SPT N60 at bottom of layer", p.SPT_Blowcount, i,
                                 Blow_Count_Unit());
        case Layer_Tag::Dilatometer_Modulus:
            return Profile_Lines("   Dilatometer modulus at top of layer", "   Dilatometer modulus at bottom of layer",
                                 p.Dilatometer_Modulus, i, stress);
        case Layer_Tag::Pressuremeter_Modulus:
            return Profile_Lines("   Pressuremeter modulus at top of layer",
                                 "   Pressuremeter modulus at bottom of layer", p.Pressuremeter_Modulus, i, stress);
        case Layer_Tag::Elastic_Subgrade:
            return Profile_Lines("   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer",
                                 p.Elastic_Subgrade_Modulus, i, Unit_Text(units.Subgrade_Modulus_Unit));
        case Layer_Tag::Poissons_Ratio:
            return Profile_Lines("   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer",
                                 p.Poissons_Ratio, i, std::nullopt);
        case Layer_Tag::Intact_Rock_Modulus:
            return Profile_Lines("   Option 1: Intact rock modulus at top of layer",
                                 "             Intact rock modulus at bottom of layer", p.Intact_Rock_Modulus, i,
                                 stress);
        case Layer_Tag::GSI:
            return {"   Option 1: Geologic Strength Index for layer", {}, Layer_Top_Value(p.GSI, i), 0.0, std::nullopt};
        case Layer_Tag::Rock_Mass_Modulus:
            return Profile_Lines("   Option 2: Rock mass modulus at top of layer",
                                 "             Rock mass modulus at bottom of layer", p.Rock_Mass_Modulus, i, stress);
    }
    return {};
}

void Write_Property_Line(std::string_view label, double value, const std::optional<std::string>& unit) {
    if (unit)
        Write_Labelled_Value(label, value, *unit);
    else
        Write_Value_Line_Without_Unit(label, value);
}

bool Epsilon_50_Not_Given(int layer) {
    return std::fabs(Layer_Top_Value(Soil_Property_Profile.Epsilon_50, layer)) <= Not_Given_Limit;
}

bool Subgrade_K_Not_Given(int layer) {
    return std::fabs(Soil_Layers.Layer_K_Top(layer)) <= Not_Given_Limit &&
           std::fabs(Soil_Layers.Layer_K_Bottom(layer)) <= Not_Given_Limit;
}

}  // namespace

void Write_Layer_Title(int layer, std::string_view title) {
    Report_File.Line("Layer " + std::to_string(layer) + std::string(title));
    Report_File.End_Line();
}

void Write_Layer_Tags(int layer, std::initializer_list<Layer_Tag> tags) {
    for (Layer_Tag tag : tags) {
        const Tag_Lines lines = Describe(tag, layer);
        Write_Property_Line(lines.top_label, lines.top, lines.unit);
        if (!lines.bottom_label.empty()) Write_Property_Line(lines.bottom_label, lines.bottom, lines.unit);
    }
}

void Write_Layer_Notes(int layer, std::initializer_list<Layer_Note> notes) {
    for (Layer_Note note : notes) {
        if (note == Layer_Note::Default_Subgrade_K) {
            if (Subgrade_K_Not_Given(layer))
                Report_File.Line("   NOTE: Default values for subgrade k will be computed for this layer.");
        } else if (Epsilon_50_Not_Given(layer)) {
            Report_File.Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
            if (note == Layer_Note::Default_Epsilon_50_Then_Blank) Report_File.End_Line();
        }
    }
}

void Write_Layer_Block(int layer, std::string_view title, std::initializer_list<Layer_Tag> tags,
                       std::initializer_list<Layer_Note> notes) {
    Write_Layer_Title(layer, title);
    Write_Layer_Tags(layer, tags);
    Report_File.End_Line();
    Write_Layer_Notes(layer, notes);
    Report_File.End_Line();
}

namespace {

// The block of a subgrade modulus below zero, then the lines of `solution`.
void Write_Negative_Subgrade_K_Error(int layer, double top, double bottom, Error_Lines solution) {
    const std::string unit = Unit_Text(Report_Unit_Labels.Subgrade_Modulus_Unit);
    const std::string problem = "Problem:  A negative subgrade modulus k was entered for layer " +
                                std::to_string(layer) + " (" +
                                std::string(Trim_Right(Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(layer)))) + ").";
    const std::string values = "          k at top of layer = " + Format_Fixed_Trimmed(top, 0, 3) + " " + unit +
                               ", k at bottom of layer = " + Format_Fixed_Trimmed(bottom, 0, 3) + " " + unit;
    Record_Input_Error(
        Negative_Subgrade_K_Error,
        [&](Text_Output& file) {
            Write_Lines(file, {"", problem, values, ""});
            Write_Lines(file, solution);
            file.End_Line();
        },
        {.blank_lines = 1});
}

void Write_Negative_Subgrade_K_Error(int layer, double top, double bottom) {
    Write_Negative_Subgrade_K_Error(
        layer, top, bottom,
        {"Solution: Enter values of k of zero or more. With zero at the top and the bottom of ",
         "          the layer, default values of k are computed for the layer."});
}

}  // namespace

void Check_Subgrade_K_Not_Negative(int layer) {
    const double top = Soil_Layers.Layer_K_Top(layer);
    const double bottom = Soil_Layers.Layer_K_Bottom(layer);
    if (top < 0.0 || bottom < 0.0) Write_Negative_Subgrade_K_Error(layer, top, bottom);
}

void Check_Sand_Subgrade_K_Not_Negative(int layer) {
    const double top = Soil_Layers.Layer_K_Top(layer);
    const double bottom = Soil_Layers.Layer_K_Bottom(layer);
    if (top > 0.0 && bottom < -Not_Given_Limit) Write_Negative_Subgrade_K_Error(layer, top, bottom);
}

void Check_Elastic_Subgrade_Not_Negative(int layer) {
    const auto& modulus = Soil_Property_Profile.Elastic_Subgrade_Modulus;
    const double top = Layer_Top_Value(modulus, layer);
    const double bottom = Layer_Bottom_Value(modulus, layer);
    if (top < 0.0 || bottom < 0.0)
        Write_Negative_Subgrade_K_Error(layer, top, bottom,
                                        {"Solution: Enter values of the elastic subgrade modulus of zero or more."});
}
