#include "input/analysis_control_readers.h"

#include <string>

#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/record_reset.h"
#include "output/messages.h"
#include "state/buckling_control.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/stiffness_control.h"

namespace {

// The analyses hold at most 101 points, steps or loads. A larger count is reported with its own text and
// ends the reading as an input error, so that the message survives in the report and nothing is stored past
// the tables.
bool Count_Fits(int32_t count, int limit, std::string_view problem_text) {
    if (count <= limit) return true;
    Record_Input_Error(
        Input_Error_Count_Too_Large,
        {"**** INPUT ERROR ****", "",
         std::string(problem_text) + std::to_string(count) + " and exceeds the maximum of " + std::to_string(limit)},
        {.title = Error_Title::None, .files = Error_Files::Report});
    return false;
}

// A count of 0 or less leaves its analysis nothing to do (the count already fits its table).
bool Count_Above_Zero(int32_t count, int limit, std::string_view what) { return Check_Count(count, limit, what, 1); }

// A code outside its list would leave the analysis without steps to solve.
bool Code_Known(int32_t code, int32_t last, std::string_view what, std::string_view codes) {
    if (code >= 0 && code <= last) return true;
    Write_Unsupported_Code_Error(what, code, codes);
    return false;
}

// The line of one value of a block, for the error that refuses it: "the axial thrust line of the ... block".
std::string Value_Line(std::string_view value, std::string_view block) {
    return "the " + std::string(value) + " line of " + std::string(block);
}

}  // namespace

void Read_Stiffness_Control() {
    Clear_Record(Stiffness_Control);
    Stiffness_Control_Record& control = Stiffness_Control;
    const char* const what = "the FOUNDATION STIFFNESS block";
    if (!Read_Int(control.Kmatrix_Computation_Method, what) ||
        !Code_Known(control.Kmatrix_Computation_Method, Kmatrix_From_Input_Displacements, "stiffness matrix method",
                    "The methods are 0 to 2.") ||
        !Read_Int(control.Num_Kmatrix_Points, what))
        return;
    if (!Count_Fits(control.Num_Kmatrix_Points, Max_Kmatrix_Points, "Problem:  The number of point for K matrix  = "))
        return;
    // The block is read also when the stiffness matrix is not asked for; its points matter only when it is.
    if (Program_Options.ib_ComputeKmatrix &&
        !Count_Above_Zero(control.Num_Kmatrix_Points, Max_Kmatrix_Points, "points of each stiffness matrix series"))
        return;
    if (!Read_Int(control.Kmatrix_Point_Distribution, what) ||
        !Code_Known(control.Kmatrix_Point_Distribution, Point_Distribution_Arithmetic,
                    "stiffness matrix point distribution", "The distributions are 0 and 1."))
        return;
    if (control.Kmatrix_Computation_Method == Kmatrix_From_Input_Displacements &&
        Read_Real(control.Max_Head_Displacement, Value_Line("largest head displacement", what)))
        Read_Real(control.Max_Head_Rotation, Value_Line("largest head rotation", what));
}

void Read_Pushover_Control() {
    Clear_Record(Pushover_Control);
    if (!Program_Options.ComputePushover) return;
    Pushover_Control_Record& control = Pushover_Control;
    const char* const what = "the PILE PUSHOVER ANALYSIS DATA block";
    if (!Read_Int(control.Pushover_Head_Fixity, what) ||
        !Code_Known(control.Pushover_Head_Fixity, Pushover_Free_And_Fixed, "pushover head fixity",
                    "The fixities are 0 to 2.") ||
        !Read_Int(control.Pushover_Point_Distribution, what) ||
        !Code_Known(control.Pushover_Point_Distribution, Point_Distribution_User_List, "pushover point distribution",
                    "The distributions are 0 to 2.") ||
        !Read_Int(control.Num_Pushover_Points, what))
        return;
    if (!Count_Fits(control.Num_Pushover_Points, Max_Pushover_Points, "Problem:  The number of pushover steps = ") ||
        !Count_Above_Zero(control.Num_Pushover_Points, Max_Pushover_Points, "pushover points"))
        return;
    switch (control.Pushover_Point_Distribution) {
        case Point_Distribution_Logarithmic:
        case Point_Distribution_Arithmetic:
            if (!Read_Real(control.Max_Pushover_Deflection, Value_Line("largest head deflection", what)) ||
                !Read_Real(control.Min_Pushover_Deflection, Value_Line("smallest head deflection", what)))
                return;
            break;
        case Point_Distribution_User_List:
            for (int i = 1; i <= control.Num_Pushover_Points; ++i)
                if (!Read_Real(control.Pushover_Displacement(i),
                               "head deflection " + std::to_string(i) + " of " + std::string(what)))
                    return;
            break;
    }
    Read_Real(control.Pushover_Axial_Thrust, Value_Line("axial thrust", what));
}

void Read_Buckling_Control() {
    Clear_Record(Buckling_Control);
    if (!Program_Options.ComputePileBuckling) return;
    Buckling_Control_Record& control = Buckling_Control;
    const char* const what = "the DATA PILE BUCKLING ANALYSIS block";
    if (!Read_Int(control.Buckling_Head_Fixity, what) ||
        !Code_Known(control.Buckling_Head_Fixity, Buckling_Shear_And_Rot_Stiffness, "buckling head fixity",
                    "The fixities are 0 to 2.") ||
        !Read_Int(control.Num_Buckling_Loads, what))
        return;
    if (!Count_Fits(control.Num_Buckling_Loads, Max_Buckling_Trials, "Problem:  The number of pile buckling steps = ") ||
        !Count_Above_Zero(control.Num_Buckling_Loads, Max_Buckling_Trials, "axial loads of the buckling analysis"))
        return;
    struct Real_Line {
        double* value;
        const char* name;
    };
    const Real_Line lines[] = {{&control.Buckling_Head_Shear, "head shear"},
                               {&control.Buckling_Head_Moment, "head moment"},
                               {&control.Buckling_Head_Slope, "head slope"},
                               {&control.Buckling_Head_Rot_Stiffness, "head rotational stiffness"},
                               {&control.Min_Buckling_Load, "smallest axial load"},
                               {&control.Max_Buckling_Load, "largest axial load"}};
    for (const Real_Line& line : lines)
        if (!Read_Real(*line.value, Value_Line(line.name, what))) return;
}
