#include "soil/py_soft_clay_messages.h"

#include <string>

#include "output/messages.h"
#include "output/run_files.h"
#include "soil/soil_message_text.h"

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
