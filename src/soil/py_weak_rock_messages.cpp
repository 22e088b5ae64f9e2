#include "soil/py_weak_rock_messages.h"

#include <string>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "soil/soil_message_text.h"
#include "state/soil_property_profile.h"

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
