#include "section/section_messages.h"

#include <string>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/section_unit_labels.h"

namespace {

constexpr int Elastic_Plastic_Data_Error = 37;
constexpr int Neutral_Axis_Error = 16;
constexpr int Steel_Section_Data_Error = 43;

// The blocks of the capacity checks go to the report: two empty lines before the title.
constexpr Error_Form Capacity_Check_Form = {.blank_lines = 2, .files = Error_Files::Report};

// A value line of a capacity block: the text, the force in 15 characters with 3 decimals, the force word.
std::string Force_Value_Line(const char* text, double force) {
    return std::string(text) + Format_Fixed(force, 15, 3, Report_File.Mark()) + " " +
           Section_Unit_Labels.Force_Label;
}

constexpr const char* Raise_Capacity_Solution =
    "Solution: Change the properties of the section to increase the axial structural capacity.";

struct Thrust_Limit_Texts {
    int number;
    const char* problem;  // before the list position
    const char* problem_end;
    const char* thrust_line;
    const char* capacity_line;
};

const Thrust_Limit_Texts& Texts_Of(Thrust_Limit limit) {
    static const Thrust_Limit_Texts texts[] = {
        {24, "Problem:  The axial thrust load for load case no. ",
         " exceeds the axial structural capacity in compression.",
         "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "},
        {25, "Problem:  The axial thrust load for LRFD load case no. ",
         " exceeds the axial structural capacity in tension.", "          Axial thrust load              = ",
         "          Nominal axial tensile capacity = "},
        {26, "Problem:  The axial thrust loading for LRFD load case no. ",
         " exceeds the nominal axial compression capacity.", "          Factored axial thrust loading      = ",
         "          Nominal axial compression capacity = "},
        {27, "Problem:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
         "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "},
    };
    return texts[static_cast<int>(limit)];
}

}  // namespace

void Report_Elastic_Plastic_Data_Error(int section) {
    Record_Input_Error(
        Elastic_Plastic_Data_Error,
        {"",
         "Problem:  Section " + std::to_string(section) +
             " is an elastic section with a moment capacity whose bending stiffness (modulus times",
         "          moment of inertia) or plastic moment is zero or negative at its top or bottom.",
         "Solution: Enter a positive modulus, moment of inertia and plastic moment for the section.", ""},
        {.blank_lines = 1});
}

void Report_Neutral_Axis_Not_Found() {
    Record_Runtime_Error(Neutral_Axis_Error,
                         {"", "Location of neutral axis was not found within 1,000 iterations.",
                          "Convergence for location of neutral axis is not possible."},
                         {.files = Error_Files::Report});
}

void Report_Thrust_Beyond_Capacity(Thrust_Limit limit, int position, double thrust, double capacity) {
    const Thrust_Limit_Texts& t = Texts_Of(limit);
    Record_Runtime_Error(t.number,
                         {"", t.problem + std::to_string(position) + t.problem_end,
                          Force_Value_Line(t.thrust_line, thrust), Force_Value_Line(t.capacity_line, capacity), "",
                          Raise_Capacity_Solution, ""},
                         Capacity_Check_Form);
}

void Report_Buckling_Load_Beyond_Capacity(Buckling_Load which, double load, double capacity) {
    const bool minimum = which == Buckling_Load::Minimum;
    Record_Runtime_Error(
        minimum ? 49 : 50,
        {"",
         std::string("Problem:  The input value for ") + (minimum ? "minimum" : "maximum") +
             " compresion load for buckling analysis exceeds the axial structural capacity in compression.",
         Force_Value_Line(minimum ? "          Minimum Compression Load, Buckling = "
                                  : "          Maximum Compression Load, Buckling = ",
                          load),
         Force_Value_Line("          Nominal axial compressive capacity = ", capacity), "",
         "Solution: Enter a value smaller than the structural capacity or change the properties of the section to "
         "increase the axial structural capacity.",
         ""},
        Capacity_Check_Form);
}

void Report_Steel_Section_Data_Error(int section) {
    Record_Input_Error(
        Steel_Section_Data_Error,
        {"",
         "Problem:  Section " + std::to_string(section) +
             " is a steel section whose steel area, depth or width, elastic modulus or yield stress",
         "          is zero or negative, so that its moment-curvature relation cannot be computed.",
         "Solution: Enter positive dimensions, a positive yield stress and a positive elastic modulus for the "
         "section.",
         ""},
        {.blank_lines = 1});
}
