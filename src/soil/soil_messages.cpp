#include "soil/soil_messages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/pi_value.h"
#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "soil/py_report.h"
#include "soil/py_sand.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"

namespace {

bool Is_Report(const Text_Output& file) { return &file == &Report_File; }
std::string Length_Word() { return std::string(Trim_Right(Report_Unit_Labels.Length_Unit)); }
std::string Fixed(double value, int decimals) { return Format_Fixed(value, 0, decimals, Report_File.Mark()); }
std::string Scientific_12(double value) { return Format_Scientific(value, 12, 4, Report_File.Mark()); }
std::string Logical(bool value) { return value ? "T" : "F"; }
std::string Scientific_10(double value) { return Format_Scientific(value, 10, 3, Report_File.Mark()); }
// "text" followed by the layer number and a period.
std::string Layer_Sentence(std::string_view text, int layer) { return std::string(text) + std::to_string(layer) + "."; }
// "label", the depth with 3 decimals and the length unit.
std::string Depth_Value(std::string_view label, double depth) {
    return std::string(label) + Fixed(depth, 3) + " " + Length_Word();
}

// The form of the massive rock's own input errors: two empty lines, "***** Input Error No. n *****", and the
// number recorded without a code.
constexpr Error_Form Massive_Rock_Error = {.blank_lines = 2, .title = Error_Title::Short, .record_code = false};

std::string Layer_Type_Text(int layer) {
    return Soil_Layers.i_SoilLayer_py_Type.Contains(layer) ? std::to_string(Soil_Layers.i_SoilLayer_py_Type(layer))
                                                           : "0";
}

// The estimated number of increments that puts a node into a layer of thickness t: the pile length over t.
// A layer without thickness, or an estimate beyond any integer, gets no number.
std::string Increments_Needed_Text(double thickness) {
    constexpr double Largest_Count = 2147483647.0;
    const double estimate = thickness > 0.0 ? Pile_Sections.Pile_Length / thickness : NAN;
    if (!std::isfinite(estimate) || estimate < 0.0 || estimate > Largest_Count) return "more than 500";
    return std::to_string(static_cast<long long>(std::trunc(estimate)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Soil properties at a depth

void Report_Strength_Below_Profile(double x, double deepest) {
    Record_Input_Error(
        3, {"", "An error was detected that is related to an incompatibility",
            "between the input data defining the embedment of the pile and",
            "the maximum depth of the soil shear strength data.", "",
            "Problem:  The value for a pile station depth is " + Scientific_12(x),
            "          This depth is " + Scientific_12(x - deepest) + " below the deepest extent of the ",
            "          input data for soil shear strength versus depth.", "",
            "Solution: Please revise the input data by either extending the maximum",
            "          depth for soil shear strength or shorten the pile to correct", "          this problem.", ""});
}

void Report_Friction_Angle_Below_Profile(double x) {
    const std::string depth = US_Customary_Run() ? Fixed(x / Inches_Per_Foot, 3) : Fixed(x, 3);
    const std::string unit = US_Customary_Run() ? " feet" : " meters";
    const std::string intro = "An error was detected that is related to an incompatibility";
    Record_Input_Error(
        4,
        [&](Text_Output& file) {
            const bool report = Is_Report(file);
            Write_Lines(
                file,
                {"", report ? intro + std::string(17, ' ') : intro,
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is " + depth + unit + (report ? "." : ""),
                 "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                 "", "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""});
        },
        {.blank_lines = 1});
}

void Report_Shear_Strength_Below_Profile(double x, double deepest) {
    Record_Input_Error(
        5, {"", "An error was detected that is related to an incompatibility between ",
            "the input data defining pile embedment depth and values of shear ", "strength of soil versus depth.", "",
            "Problem:  The value for a pile station depth is " + Fixed(x, 4) + " " + Length_Word(),
            "          This depth is below the deepest extent of the input curve for ",
            "          shear strength of soil versus depth at " + Fixed(deepest, 4) + " " + Length_Word(), "",
            "Solution: Please revise the input data by either extending the ",
            "          maximum depth for shear strength of soil or shorten the ",
            "          pile to be entirely within the defined soil layers.", ""});
}

void Report_Rock_Strength_Below_Profile(double x, double deepest) {
    const std::string problem = "Problem:  The value for a pile station depth is " + Fixed(x, 4) + " " + Length_Word();
    const std::string deepest_line =
        "uniaxial compressive strength versus depth at " + Fixed(deepest, 4) + " " + Length_Word();
    Record_Input_Error(5, [&](Text_Output& file) {
        if (Is_Report(file))
            Write_Lines(file, {"", "An error was detected that is related to an incompatibility between ",
                               "the input data defining pile embedment depth and values of uniaxial ",
                               "compressive strength of rock versus depth.", "", problem,
                               "This depth is below the deepest extent of the input curve for ", deepest_line, "",
                               "Solution:  Please revise the input data by either extending the ",
                               "maximum depth for uniaxial compressive strength or shorten the ",
                               "pile to be entirely within the defined soil layers.", ""});
        else
            Write_Lines(file, {"", "An error was detected that is related to an incompatibility ",
                               "between the input data defining pile embedment depth and rock ",
                               "uniaxial compressive strength values versus depth.", "", problem,
                               "This depth is below the deepest extent of the input curve for ", deepest_line, "",
                               "Solution:  Please revise the input data by either extending ",
                               "the maximum depth for uniaxial compressive strength or shorten the ",
                               "pile to be entirely within the defined soil layers.", ""});
    });
}

void Report_Unit_Weight_Below_Profile(double x) {
    const std::string depth = US_Customary_Run() ? Fixed(x / Inches_Per_Foot, 4) : Fixed(x, 4);
    Record_Input_Error(
        15,
        [&](Text_Output& file) {
            const bool report = Is_Report(file);
            const bool us = US_Customary_Run();
            const std::string unit = report ? (us ? " ft" : " m ") : (us ? " feet." : " meters. ");
            Write_Lines(file, {"", "An error was encountered due to an incompatibility between the data ",
                               "defining pile penetration depth and effective unit weights versus depth. ", "",
                               "Problem:  The value for a pile nodal depth is " + depth + unit,
                               report ? "          The pile penetration depth is below the deepest extent of the input "
                                      : "          This depth is below the deepest extent of the input data for",
                               report ? "          data for effective unit weight versus depth."
                                      : "          effective unit weight versus depth.",
                               "", "Solution: Please revise the input data by either extending the maximum",
                               "          depth for effective unit weight or shorten the length of pile",
                               "          to be within the range of defined soil layers.", ""});
        },
        {.blank_lines = 1});
}

void Report_RQD_Below_Profile(double x) {
    Record_Input_Error(31, {"", "An error was detected that is related to an incompatibility",
                            "between the input data defining the embedment of the pile and",
                            "the maximum depth of the soil shear strength data.", "",
                            "Problem:  The value for a pile station depth is " + Scientific_12(x),
                            "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                            "Solution:  Revise the input data by either extending the ",
                            "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
}

void Report_RQD_Out_Of_Range(double rqd) {
    Record_Input_Error(49, {"", "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                            "was found to be invalid because it was either less than zero or more than ",
                            "100 percent.", "", "Solution:  Check your input data and revise in the data for RQD.", "",
                            "The interpolated value of RQD = " + Scientific_12(rqd) + " %", ""});
}

void Report_Strength_Layer_Without_Thickness(double x, bool rock) {
    const std::string depth =
        rock ? "layer is zero. The depth of computation is " + Fixed(x, 3)
             : "          layer is zero. The depth of computation is " + Fixed(x, 3) + " " + Length_Word();
    Record_Input_Error(
        60, {"", "An error was found in the strength of soil input data when interpolating ",
             "to obtain values of cohesion or uniaxial compressive strength.", "",
             "Problem:  The depth increment between the upper and lower soil depths in a ", depth, "",
             rock ? "Solution:  Examine the program output file to find the depth in question"
                  : "Solution: Examine the program output file to find the depth in question",
             rock ? "and correct the soil layer depth values. " : "          and correct the soil layer depth values. ",
             ""});
}

void Report_Interface_Not_Found(double x, bool tip, bool rock) {
    const bool at_node = Py_Curve_Context.b_AtNode;
    const int above = std::max(Soil_Layers.i_Number_of_Layers - 1, 1);
    const int below = above + 1;
    const auto body = [&](Text_Output& file) {
        Write_Lines(file,
                    {"Internal error in function C (undrained shear strength)", "The layer interface cannot be located",
                     "Please contact Varnek for support", "", "Elevation             = " + Fixed(x, 4)});
        if (rock)
            Write_Lines(file, {"b_XElevAtLayerInterface         = " + Logical(at_node),
                               "b_XElevInPileMiddle            = " + Logical(!at_node),
                               "b_XElevAtPileTip               = " + Logical(tip),
                               "b_AtNode              = " + Logical(at_node)});
        else
            Write_Lines(file,
                        {"b_AtInterface         = " + Logical(at_node), "b_InMiddle            = " + Logical(!at_node),
                         "b_AtTip               = " + Logical(tip), "b_AtNode              = " + Logical(at_node)});
        Write_Lines(
            file,
            {"Layer index above     = " + std::to_string(above), "Layer index below     = " + std::to_string(below),
             "DABS(X-XLayerBottom(KTOP))    = " + Fixed(std::fabs(x - Soil_Layers.XLayerBottom(above)), 4),
             "DABS(X-XLayerTop(KBOT))    = " + Fixed(std::fabs(x - Soil_Layers.XLayerTop(below)), 4)});
    };
    Record_Internal_Error(body, {.blank_lines = 2, .title = Error_Title::None, .files = Error_Files::Report});
}

void Report_Interface_Kinds_Not_Covered(double x, const Layer_Interface& at, int k, bool tip, bool rock) {
    const std::string upper = std::to_string(static_cast<int>(at.upper_kind));
    const std::string lower = std::to_string(static_cast<int>(at.lower_kind));
    const std::string jbot = std::to_string(k) + " = index number of strength value below depth in question";
    const auto body = [&](Text_Output& file) {
        // Free-form lines: each text line begins with one blank.
        const auto free_form = [&file](std::string_view text) {
            file.Line(text.empty() || text.front() == ' ' ? std::string(text) : " " + std::string(text));
        };
        free_form("");
        if (rock) {
            free_form(
                " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
                "Ramlo technical support");
            free_form("");
            free_form(" X value for f(qu) = " + Fixed(x, 4));
            free_form(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
            free_form(" Soil type above        = " + upper);
            free_form(" Soil type below        = " + lower);
            free_form(" cohesionless           = 2");
            free_form(" cohesive               = 1");
            free_form(" JBOT index             = " + jbot);
            free_form(" At tip condition       = " + Logical(tip) + ", T = true, F = false");
            free_form(" i_SoilLayer_py_Type(JBOT/2)          = " + Layer_Type_Text(k / 2));
            free_form(" i_SoilLayer_py_Type(JBOT/2+1)        = " + Layer_Type_Text(k / 2 + 1));
        } else {
            free_form("Error in fn_c, please report by email to Ramlo technical support");
            free_form("");
            free_form("X depth value for f(c) = " + Format_Fixed(x, 6, 2, Report_File.Mark()) +
                      " inches = " + Format_Fixed(x / Inches_Per_Foot, 6, 2, Report_File.Mark()) + " ft");
            free_form("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
            free_form("Soil type above        = " + upper + " = " +
                      std::string(Trim_Right(Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(at.upper)))));
            free_form("Soil type below        = " + lower + " = " +
                      std::string(Trim_Right(Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(at.lower)))));
            free_form("cohesionless           = 2");
            free_form("cohesive               = 1");
            free_form("JBOT index             = " + jbot);
            free_form("At tip condition       = " + Logical(tip) + ", T = true, F = false");
            free_form("i_SoilLayer_py_Type(JBOT/2)   = " + Layer_Type_Text(k / 2));
            free_form("i_SoilLayer_py_Type(JBOT/2+1) = " + Layer_Type_Text(k / 2 + 1));
        }
    };
    Record_Runtime_Error(30, body,
                         {.blank_lines = 2, .title = Error_Title::Indented_Wide, .files = Error_Files::Report});
}

// ---------------------------------------------------------------------------------------------------------
// The layering correction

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

// ---------------------------------------------------------------------------------------------------------
// The p-y models

void Report_Layer_Without_Nodes(int layer, Layer_Without_Nodes_Text text) {
    const Decimal_Mark mark = Report_File.Mark();
    const std::string unit(Trim_Right(Report_Unit_Labels.Length_Unit));
    const std::string a = std::to_string(layer);
    const double thickness = Soil_Layers.XLayerBottom(layer) - Soil_Layers.XLayerTop(layer);
    const int increments = Solver_State.Num_Nodes - 1;
    // A pile without increments has no increment length to show: the whole pile stands for it.
    const double increment_length = Pile_Sections.Pile_Length / (increments > 0 ? increments : 1);
    const std::string problem = "Problem:  The thickness of layer " + a + " was too thin to contain a nodal point.";
    const std::string sizes = "          The thickness of layer " + a + " is " + Format_Fixed(thickness, 0, 3, mark) +
                              " " + unit + " and the pile increment length is " +
                              Format_Fixed(increment_length, 0, 3, mark) + " " + unit;
    const std::string increments_text = std::to_string(increments);
    const std::string needed = Increments_Needed_Text(thickness);
    const auto body = [&](Text_Output& file) {
        if (text == Layer_Without_Nodes_Text::Update_Pass && Is_Report(file)) {
            Write_Lines(
                file,
                {"", problem, "          This layer lacks a nodal point and this prevents the correct computation ",
                 "          of p-y curves for the layer. ", sizes,
                 "          The number of pile increments is " + increments_text + ".",
                 "          The estimated minimum number of increments needed to get at least one ",
                 "          nodal point in the layer is " + needed + ".", "",
                 "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed ",
                 "          in Ramlo. If this error occurs with the maximum number of pile increments, ",
                 "          you will need to combine the thinnest soil layer with an adjacent layer.", "", ""});
            return;
        }
        const bool curves_report = text == Layer_Without_Nodes_Text::Curves_Pass && Is_Report(file);
        Write_Lines(file, {"", problem,
                           curves_report ? "          This layer lacks a nodal point and this prevents the correct "
                                           "computation of p-y curves for the layer . "
                                         : "          This layer lacks a nodal point and this prevents the correct "
                                           "computation of the layer's p-y curves. ",
                           sizes, "          The current number of pile increments is " + increments_text + ".",
                           "          The estimated minimum number of increments needed to get at least one nodal "
                           "point in the layer is " +
                               needed + ".",
                           "",
                           "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
                           "in Ramlo.",
                           "          If this error occurs with the maximum number of pile increments, you will need "
                           "to combine the thinnest",
                           "          soil layer with an adjacent layer.", "", ""});
    };
    Record_Runtime_Error(29, body, {.blank_lines = 2, .record_code = false});
}

void Report_Soft_Clay_Zero_Strength(bool layer_j) {
    if (!layer_j) {
        Record_Input_Error(12, [](Text_Output& file) {
            Write_Lines(file, {"", "An error was detected that is related to an incompatibility between the input ",
                               "data defining soil layering and soil shear strength values when computing a ",
                               Is_Report(file) ? "p-y curve using the soft clay criteria."
                                               : "p-y curve using the Matlock soft clay criteria.",
                               "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                               "Solution:  Please check the depth values for soil layering and soil shear ",
                               "strength values and revise the input data.", ""});
        });
        return;
    }
    Record_Input_Error(71, {"", "An error was detected that is related to an incompatibility between the input ",
                            "data defining soil layering and soil shear strength values when computing a ",
                            "p-y curve using the API soft clay criteria.",
                            "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                            "Solution: Please compare the depth values for soil layering and soil shear ",
                            "          strength values and revise the input data.", ""});
}

void Report_Soft_Clay_Modulus_Not_A_Number(bool layer_j, bool default_modulus, int node) {
    const std::string kind = default_modulus ? "The default value" : "The computed value";
    const int number = layer_j ? (default_modulus ? 35 : 36) : (default_modulus ? 33 : 34);
    const Error_Title title = number == 36 ? Error_Title::Period_After_Number : Error_Title::Standard;
    Record_Runtime_Error(
        number,
        {"",
         kind + " of soil modulus computed in " + (layer_j ? "API soft clay" : "soft clay") +
             " is not-a-number for node number " + std::to_string(node),
         "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
        {.title = title, .files = Error_Files::Report, .record_code = false});
}

void Report_Soft_Clay_Without_Eps50_Class(bool layer_j) {
    Record_Runtime_Error(layer_j ? 38 : 37, {}, {.record_code = false});
}

void Report_Stiff_Clay_Free_Water_Zero_Strength() {
    Record_Input_Error(
        14, {"", "An error was detected in the input data used to compute p-y curves in ",
             "stiff clay with free water.", "", "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
             "Solution:  Check and compare the values of shear strength and revise the ",
             "input so that the strength values are correct for the soil type specified.", ""});
}

void Report_Stiff_Clay_No_Water_Zero_Strength(bool with_k) {
    if (with_k)
        Record_Input_Error(
            13, {"", "An error was detected in the input data.",
                 "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                 "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""});
    else
        Record_Input_Error(13,
                           {"", "An error was detected in the input data.",
                            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                            "Solution: Please check the values of soil shear strength and revise the input data.", ""});
}

void Report_Reese_Sand_Zero_Friction() {
    Record_Input_Error(8,
                       {"", "An error was detected in the input data for friction angle.",
                        "Problem:  Zero was input for the friction angle for a sand when computing ",
                        "          a p-y curve using the Reese et al. criteria.", "",
                        "Solution: Check values of soil strength values and revise the input data.", ""});
}

void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_degrees) {
    const Decimal_Mark mark = Report_File.Mark();
    const auto body = [&](Text_Output& file) {
        Write_Lines(file, {"", "An error was found in the input data when computing a p-y curve using the ",
                           "Reese sand criteria for layer " + std::to_string(layer) + ".", "",
                           "Problem:  The angle of the ground slope can not be greater than the ",
                           "          friction angle of the sand because the slope would be unstable.", "",
                           "Solution: Set the value for slope angle to be less than the angle of friction.", ""});
        if (Ground_Slope_Degrees() <= phi_degrees) return;
        Write_Lines(file, {"In this case, the ground slope angle for layer " + std::to_string(layer) + " is " +
                               Format_Fixed(Ground_Slope_Degrees(), 0, 2, mark) + " degrees ",
                           "and is greater than the sand's friction angle of " + Format_Fixed(phi_degrees, 0, 2, mark) +
                               " degrees. ",
                           "", "The friction angle of this sand must be higher than the ground slope angle."});
    };
    Record_Input_Error(9, body);
}

void Report_Reese_Sand_Modulus_Not_A_Number(int layer, int node, double depth, double phi_degrees,
                                            bool initial_modulus) {
    const bool us = US_Customary_Run();
    const double shown_depth = us ? depth / Inches_Per_Foot : depth;
    const std::string unit(Trim_Right(us ? Report_Unit_Labels.Depth_Unit : Report_Unit_Labels.Length_Unit));
    const auto body = [&](Text_Output& file) {
        Write_Lines(file,
                    {"", "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                     "node number " + std::to_string(node) +
                         (initial_modulus ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") +
                         Format_Fixed(shown_depth, 0, 3, Report_File.Mark()) + " " + unit,
                     "", "This problem is usually due to a required soil property being left equal to zero ",
                     "or the combined effect of pile batter and ground slope exceeding the friction ",
                     "angle of one of the sand layers.", ""});
        if (Ground_Slope_Degrees() > phi_degrees)
            for (const std::string& line : Slope_Steeper_Than_Friction_Lines(layer, phi_degrees)) file.Line(line);
    };
    Record_Runtime_Error(initial_modulus ? 32 : 31, body, {.files = Error_Files::Report, .record_code = false});
}

void Warn_Reese_Sand_Unreasonable_Friction() {
    Write_Lines(Run_Message_File, {"", "**** Warning ****", "",
                                   "An unreasonable value for friction angle was input for a Reese sand layer. ",
                                   "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                                   "The input data should be checked for correctness.", "",
                                   "The input value for friction angle was used in computations.", ""});
    Record_Warning(-302);
}

void Report_API_Sand_Zero_Friction(int layer) {
    Record_Input_Error(
        1, {"", "An error was detected in the input data when computing a p-y.",
            "curve using the API sand criteria for layer " + std::to_string(layer) + ".", "",
            "Problem:  A zero was input for the friction angle for sand.", "",
            "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""});
}

void Report_API_Sand_Slope_Too_Steep(int layer, double phi_degrees) {
    const auto body = [&](Text_Output& file) {
        Write_Lines(file, {"", "An error was detected in the input data when computing a p-y curve using the ",
                           "API criteria for sand for layer " + std::to_string(layer) + ".", "",
                           "Problem:  The combined angles of pile batter and ground slope can not be ",
                           "          greater than the internal friction angle of the sand.", "",
                           "Solution: Set the combined values for pile batter and ground slope angle to ",
                           "          be less than the angle of friction.", ""});
        if (Ground_Slope_Degrees() > phi_degrees)
            for (const std::string& line : Slope_Steeper_Than_Friction_Lines(layer, phi_degrees)) file.Line(line);
    };
    Record_Input_Error(2, body);
}

void Report_Default_K_In_Generic_Units() {
    Record_Runtime_Error(
        13,
        {"", "Problem:  Generic units have been selected for use in computations in      ",
         "combination with default values of k for a layer classified as API sand    ",
         "criteria. This combination of data cannot be used because Ramlo cannot     ",
         "compute default values of subgrade modulus in generic units.               ", "",
         "Solution:  You must select either US customary for SI units for the        ",
         "units of computation to use a default value for subgrade subgrade modulus  ",
         "for the API sand criteria or enter an appropriate proper value by entering ", "a non-zero for k."},
        {.blank_lines = 2});
}

void Report_Loess_Too_Many_Cycles(int layer, double cycles) {
    Record_Input_Error(
        70,
        {"",
         "Problem: Soil layer " + std::to_string(layer) +
             " is a loess and the input value for the number of cycles of loading = " +
             Format_Fixed(cycles, 12, 1, Report_File.Mark()),
         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
         "loading. ",
         "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to "
         "10.",
         ""},
        {.blank_lines = 1, .files = Error_Files::Report});
}

void Report_Cemented_Silt_Zero_Cohesion(int layer, double x, double c) {
    const std::string a = std::to_string(layer);
    Record_Input_Error(48, {"", "Problem:  A negative or zero value of cohesion was input for Layer " + a + ",",
                            "          a soil defined as cemented silt.", "",
                            "          Layer = " + a + ", Depth = " + Fixed(x, 3) + " " + Length_Word() +
                                ", c = " + Fixed(c, 4) + " " +
                                std::string(Trim_Right(Report_Unit_Labels.Stress_Unit)),
                            "", "Solution: Please revise and correct the input data. ",
                            "          Both cohesion and friction angle should be non-zero for cemented silt."});
}

void Report_Cemented_Silt_Zero_Friction() {
    Record_Input_Error(10, {"", "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                            "Solution:  Please revise and correct the input data. ",
                            "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
}

void Report_Cemented_Silt_Slope_Above_Friction(int layer) {
    Record_Runtime_Error(23, {"", "A runtime error occurred due to the input ground slope angle being greater ",
                              "than the angle of friction for cemented silt for layer " + std::to_string(layer) + ".",
                              "", "Problem:  The angle of the ground slope can not be greater than the angle of ",
                              "          friction for cemented silt.", "",
                              "Solution: Set the value for slope angle to be less than the angle of friction ",
                              "          or convert the layer into an equivalent strength clay layer.", ""});
}

void Report_Cemented_Silt_Cohesionless_Slope(int layer) {
    Record_Input_Error(11, {"", "An error was detected in the input data when computing a p-y.",
                            "curve using the criteria for silt for layer " + std::to_string(layer) + ".", "",
                            "Problem:  The angle of the ground slope can not be greater ",
                            "than the internal friction angle of cohesionless silt.", "",
                            "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
}

void Report_Cemented_Silt_Steep_Slope(int layer, double theta) {
    Record_Input_Error(51, {"",
                            "Problem:  The effective slope angle of " + Fixed(theta * Degrees_Per_Radian, 2) +
                                " degrees is 45 degrees or more for the cemented silt of layer " +
                                std::to_string(layer) + ".",
                            "          The resistance of soil moving up so steep a slope is not defined.", "",
                            "Solution: Reduce the combined angle of ground slope and pile batter below 45 degrees.",
                            ""});
}

void Report_Cemented_Silt_Shape_Unknown(const std::function<void()>& write_values) {
    const auto body = [&](Text_Output& file) {
        Write_Lines(file, {"", "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                           "Solution: Check the input data for the cemented c-phi soil layers.", ""});
        if (Is_Report(file)) write_values();
    };
    Record_Runtime_Error(46, body, {.blank_lines = 2});
}

void Report_Weak_Rock_Nonpositive_Strength(int layer) {
    Record_Input_Error(62, {"", "Problem:   The input value for compressive strength is less than or equal to zero.",
                            "", "Solution:  Check the input values for layer " + std::to_string(layer)});
}

void Report_Weak_Rock_Zero_Strength() {
    Record_Input_Error(16, {"", "An error was detected when computing the p-y curve for weak rock.",
                            "Problem:   The input value for the compressive strength of a weak rock was ",
                            "           input as negative or zero (0).", "",
                            "Solution:  Check the depth values for soil layering and soil shear strength ",
                            "           values and correct the input data.", ""});
}

void Report_Weak_Rock_Krm_Out_Of_Range(int layer, double x) {
    Record_Input_Error(63, [layer, x](Text_Output& file) {
        Write_Lines(file, {"", "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                           "          or greater than 0.01 at depth = " + Format_Fixed(x, 0, 3, file.Mark()) + " " +
                               Length_Word()});
        if (!Is_Report(file)) return;
        Write_Lines(file, {"Solution: Check the input values for layer " + std::to_string(layer), "",
                           "The input data are:", "", "   Depth        k_rm   ", "   " + Length_Word(),
                           "----------   ----------"});
        const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
        for (int k = 1; k <= profile.Num_Profile_Points; ++k) {
            Write_Real_Field(profile.Profile_Depth(k), 10);
            Write_Blanks(3);
            Write_Real_Field(profile.k_rm(k), 10);
            Write_End_Of_Line();
        }
        Write_End_Of_Line();
    });
}

void Report_Weak_Rock_Yrm_Not_Positive(int layer) {
    Record_Runtime_Error(22, {"", "An error was detected when computing the p-y curve for weak rock. ",
                              "Problem:  The input value for k_rm is less than or equal to zero. ",
                              "Solution: Check the input values for weak rock properties in soil layer " +
                                  std::to_string(layer),
                              ""});
}

void Report_Weak_Rock_Layer_Without_Thickness() {
    Record_Runtime_Error(20, {"", "Problem:  The top and bottom elevations for weak rock layer are equal.",
                              "Solution: Correct the input data for elevations defining weak rock layer.", ""});
}

void Report_Massive_Rock_Depth_Outside_Layer(int layer, double top, double bottom, double x) {
    Record_Input_Error(
        83,
        {"", Layer_Sentence("The nodal point depth is out-of-range for Poisson's ratio for layer ", layer), "",
         Depth_Value("Top depth of layer         = ,", top), Depth_Value("Bottom depth of layer      = ,", bottom),
         Depth_Value("Nodal point depth of layer = ,", x), "Please revise the input data for this layer.", ""},
        Massive_Rock_Error);
}

void Report_Massive_Rock_Layer_Without_Thickness(int layer, double top, double bottom) {
    Record_Input_Error(
        84,
        {"", Layer_Sentence("The depth range for Poisson's ratio is less than or equal to zero for layer ", layer),
         "", Depth_Value("Top depth of layer         = ,", top), Depth_Value("Bottom depth of layer      = ,", bottom),
         "", "Please revise the input data for this layer.", ""},
        Massive_Rock_Error);
}

void Report_Massive_Rock_Poissons_Ratio_Out_Of_Range(int layer, double nu) {
    const bool low = nu <= 0.0;
    Record_Input_Error(
        low ? 85 : 86,
        {"",
         Layer_Sentence(low ? "The interpolated value for Poisson's ratio is less than or equal to zero for layer "
                            : "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                        layer),
         "", "Interpolated value of Poisson's ratio = " + Scientific_10(nu),
         "Please revise the input data for this layer.", ""},
        Massive_Rock_Error);
}

void Report_Massive_Rock_Negative_Mass_Modulus(int layer, double modulus) {
    Record_Input_Error(
        89,
        {"", Layer_Sentence("The interpolated value for rock mass modulus is less than zero for layer ", layer), "",
         "Interpolated value of rock mass modulus = " + Scientific_10(modulus),
         "Please revise the input data for this layer.", ""},
        Massive_Rock_Error);
}

void Report_Massive_Rock_Without_Modulus() {
    Record_Input_Error(
        82,
        [](Text_Output& file) {
            Write_Lines(file, {"",
                               Is_Report(file)
                                   ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                                   : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
                               "          for massive rock properties are both equal to zero.", "",
                               "Solution: Correct the input data so that the input data for either Option ",
                               "          1 or 2 input is valid."});
        },
        {.record_code = false});
}
