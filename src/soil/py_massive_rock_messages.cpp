#include "soil/py_massive_rock_messages.h"

#include <string>
#include <string_view>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "soil/soil_message_text.h"

namespace {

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

}  // namespace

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
