#include "soil/py_reese_sand_messages.h"

#include <string>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "soil/py_sand.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"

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
