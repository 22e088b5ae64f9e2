#include "soil/py_cemented_silt_messages.h"

#include <string>

#include "base/pi_value.h"
#include "base/text.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "soil/soil_message_text.h"
#include "state/report_unit_labels.h"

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
