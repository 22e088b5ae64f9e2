#include "results/stiffness_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "output/messages.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/load_case_results.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/stiffness_control.h"
#include "state/stiffness_matrix_results.h"

namespace {

constexpr int Cell_Width = 13;
const std::string Rule(80, '-');
constexpr std::string_view Dash_Line = "  -----------  -----------  -----------  -----------  -----------  -----------";

// |a / b|, not a number when the quotient is not finite (a head deflection or rotation of zero).
double Stiffness(double a, double b) {
    const double k = std::fabs(a / b);
    return std::isfinite(k) ? k : std::numeric_limits<double>::quiet_NaN();
}

// A plot record carries 0 for a stiffness that is not a number.
double Plotted(double value) { return std::isnan(value) ? 0.0 : value; }

void Write_Heading() {
    Write_Lines(Report_File, {"", "", Rule, std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values",
                              std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head", Rule, ""});
}

// What the two series were solved for, before the first table.
void Write_Method() {
    switch (Stiffness_Control.Kmatrix_Computation_Method) {
        case Kmatrix_From_Case1_Loads:
            Write_Lines(Report_File,
                        {"Computations are based on the pile-head loads defined in Load Case 1", "", "",
                         "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ",
                         "shear force and rotation (Type 2) pile-head condition. "});
            return;
        case Kmatrix_From_Case1_Displacements:
        case Kmatrix_From_Input_Displacements:
            Write_Lines(Report_File,
                        {Stiffness_Control.Kmatrix_Computation_Method == Kmatrix_From_Case1_Displacements
                             ? "Computations are based on the maximum displacements computed in Load Case 1"
                             : "Computations are based on input pile-head deflection and rotation values.",
                         "", "", "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
                         "and rotation (Type 5) pile-head condition. "});
            return;
        default: return;
    }
}

// What the second series was solved for, before the second table.
void Write_Second_Series_Method() {
    const int32_t method = Stiffness_Control.Kmatrix_Computation_Method;
    if (method < Kmatrix_From_Case1_Loads || method > Kmatrix_From_Input_Displacements) return;
    Write_Lines(Report_File, {"", "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
                              method == Kmatrix_From_Case1_Loads ? "and moment (Type 4) pile-head condition. "
                                                                 : "and rotation (Type 5) pile-head condition. "});
}

void Write_First_Table_Heading() {
    Write_Lines(Report_File,
                {"    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
                 "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
                 US_Customary_Run() ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                            : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
                 Dash_Line});
}

void Write_Second_Table_Heading() {
    Write_Lines(Report_File,
                {"    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
                 US_Customary_Run() ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
                            : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
                 US_Customary_Run() ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
                            : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
                 Dash_Line});
}

// The pile-head values of step s and its two stiffnesses.
void Write_Step_Row(int s, double stiffness_v, double stiffness_m) {
    const Load_Case_Results_Record& r = Load_Case_Results;
    Write_Real_Field(r.Case_Head_Deflection(s), Cell_Width);
    for (double value : {std::fabs(r.Case_Head_Rotation(s)), std::fabs(r.Case_Head_Shear(s)),
                         std::fabs(r.Case_Head_Moment(s)), stiffness_v, stiffness_m})
        Write_Real_Field(value, Cell_Width);
    Write_End_Of_Line();
}

void Write_Plot_Records(int n, int complete_points) {
    const Load_Case_Results_Record& r = Load_Case_Results;
    const Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
    Write_Plot_Record(Plot_Int(complete_points), "Line 14: Number of stiffness matrix K-values computed");
    for (int j = 1; j <= complete_points; ++j)
        // Eight values fill the 120 columns: the label follows them directly.
        Write_Plot_Record(Plot_Real(std::fabs(r.Case_Head_Shear(j))) + Plot_Real(std::fabs(r.Case_Head_Moment(n + j))) +
                              Plot_Real(Plotted(k.K22(j))) + Plot_Real(Plotted(k.K23(n + j))) +
                              Plot_Real(Plotted(k.K32(j))) + Plot_Real(Plotted(k.K33(n + j))) +
                              Plot_Real(std::fabs(r.Case_Head_Deflection(j))) +
                              Plot_Real(std::fabs(r.Case_Head_Rotation(n + j))),
                          "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
}

// "step 3" or "steps 3 to 8".
std::string Steps_Text(int first, int last) {
    return first == last ? "step " + std::to_string(first)
                         : "steps " + std::to_string(first) + " to " + std::to_string(last);
}

// The steps after the last one solved, by series, when the computation stopped before the end: the tables hold
// no row of them.
void Write_Unsolved_Steps(int n, int solved) {
    if (solved >= 2 * n) return;
    Write_Lines(Report_File, {"", "Steps not solved (the computation of the matrix stopped at step " +
                                      std::to_string(solved + 1) + "), left out of the tables:"});
    if (solved < n) Report_File.Line("  " + Steps_Text(solved + 1, n) + " of series 1, K[2,2] and K[3,2]");
    Report_File.Line("  " + Steps_Text(std::max(solved, n) + 1, 2 * n) + " of series 2, K[2,3] and K[3,3]");
}

}  // namespace

void Write_Stiffness_Matrix_Results() {
    // Called after the analysis whatever it recorded: an error of the analysis is the run's.
    if (Run_Has_Error()) return;
    const int n = std::clamp(Stiffness_Control.Num_Kmatrix_Points, 0, Max_Kmatrix_Points);
    const int solved = std::clamp(Run_Control.Kmatrix_Trial - 1, 0, 2 * n);
    const int first_series = std::min(solved, n);
    const int second_series = solved - first_series;

    const Load_Case_Results_Record& r = Load_Case_Results;
    Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
    k = Stiffness_Matrix_Results_Record{};
    for (int s = 1; s <= first_series; ++s) {
        k.K22(s) = Stiffness(r.Case_Head_Shear(s), r.Case_Head_Deflection(s));
        k.K32(s) = Stiffness(r.Case_Head_Moment(s), r.Case_Head_Deflection(s));
    }
    for (int s = n + 1; s <= n + second_series; ++s) {
        k.K23(s) = Stiffness(r.Case_Head_Shear(s), r.Case_Head_Rotation(s));
        k.K33(s) = Stiffness(r.Case_Head_Moment(s), r.Case_Head_Rotation(s));
    }

    Write_Heading();
    Write_Method();
    Write_Plot_Records(n, second_series);
    Write_Lines(Report_File,
                {"", "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)", ""});
    Write_First_Table_Heading();
    for (int s = 1; s <= first_series; ++s) Write_Step_Row(s, k.K22(s), k.K32(s));
    Write_Second_Series_Method();
    Write_Lines(Report_File, {"", "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)", ""});
    Write_Second_Table_Heading();
    for (int s = n + 1; s <= n + second_series; ++s) Write_Step_Row(s, k.K23(s), k.K33(s));
    Write_Unsolved_Steps(n, solved);
    Report_File.End_Line();
}
