#include "soil/soil_messages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "soil/soil_message_text.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"

namespace {

std::string Scientific_12(double value) { return Format_Scientific(value, 12, 4, Report_File.Mark()); }
std::string Logical(bool value) { return value ? "T" : "F"; }

std::string Layer_Type_Text(int layer) {
    return Soil_Layers.i_SoilLayer_py_Type.Contains(layer) ? std::to_string(Soil_Layers.i_SoilLayer_py_Type(layer))
                                                           : "0";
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
