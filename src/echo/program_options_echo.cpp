#include "echo/program_options_echo.h"

#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/analysis_files.h"
#include "state/program_options.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Convergence tolerances that replace a negative input value: 1.0e-6 inches, and the same length in metres.
constexpr double Default_Tolerance_Inches = 1.0e-6;
constexpr double Default_Tolerance_Meters = 2.54e-8;

void Write_Computational_Options() {
    const Program_Options_Record& options = Program_Options;
    const bool bending_only = options.i_Analysis_Type == Analysis_Type_EI_Only;
    Report_File.Line("Computational Options:");
    if (!options.UseLRFD && !bending_only)
        Report_File.Line(" - Use unfactored loads in computations (conventional analysis)");
    if (options.UseLRFD) Report_File.Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (bending_only) Report_File.Line(" - Compute nonlinear bending properties of pile only");
    Report_File.Line("Engineering Units Used for Data Input and Computations:");
    if (US_Customary_Run())
        Write_Lines(Report_File, {" - US Customary System Units (pounds, feet, inches)", ""});
    else if (SI_Run())
        Write_Lines(Report_File, {" - International System Units (kilonewtons, meters, millimeters)", ""});
}

void Write_Analysis_Control_Group() {
    const Program_Options_Record& options = Program_Options;
    const std::string length_unit(Trim_Right(Report_Unit_Labels.Length_Unit));
    Report_File.Line("Analysis Control Options:");
    Report_File.Line(Value_Label(" - Maximum number of iterations allowed") +
                     Format_Integer(options.IterationsLimit, 12));
    Report_File.Line(Value_Label(" - Deflection tolerance for convergence") +
                     Report_Scientific(options.ConvergenceTolerance, 12, 4) + " " + length_unit);
    Report_File.Line(Value_Label(" - Maximum allowable deflection") + Report_Fixed(options.MaxDeflectionLimit, 12, 4) +
                     " " + length_unit);
    Write_Lines(Report_File,
                {Value_Label(" - Number of pile increments") + Format_Integer(options.NumberPileIncrements, 12), ""});

    Report_File.Line("Loading Type and Number of Cycles of Loading:");
    if (options.Cyclic_Loading) {
        Report_File.Line(" - Cyclic loading specified");
        Report_File.Line(Value_Label(" - Number of cycles of loading") +
                         Format_Integer(Truncated_Count(Solver_State.Number_Of_Cycles), 12) + " cycles ");
    } else {
        Write_Lines(Report_File, {" - Static loading specified", ""});
    }

    Report_File.Line(options.UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                            : " - Use of p-y modification factors for p-y curves not selected");
    if (options.UseLayeringCorrection) {
        Report_File.Line(" - Analysis uses layering correction (Method of Georgiadis)");
        if (!options.UseinSoilsofSameType)
            Report_File.Line(" - Layering correction is not computed if soil above is of same type");
    } else {
        Report_File.Line(" - Use of layering correction not selected");
    }
    if (options.Distributed_Loading_One)
        Report_File.Line(" - Analysis includes loading by one distributed lateral load acting on pile");
    if (options.Distributed_Loading_All)
        Report_File.Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    if (!options.Distributed_Loading_One && !options.Distributed_Loading_All)
        Report_File.Line(" - No distributed lateral loads are entered");
    if (options.Soil_Movement_One)
        Report_File.Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    if (options.Soil_Movement_All)
        Report_File.Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    if (!options.Soil_Movement_One && !options.Soil_Movement_All)
        Report_File.Line(" - Loading by lateral soil movements acting on pile not selected");
    Report_File.Line(options.UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                                         : " - Input of shear resistance at the pile tip not selected");
    Report_File.Line(options.UseTipMoment ? " - Analysis includes tip moment resistance for short pile or shaft"
                                          : " - Input of moment resistance at the pile tip not selected");
    Report_File.Line(options.ib_ComputeKmatrix
                         ? " - Compute pile-head foundation stiffness matrix  "
                         : " - Computation of pile-head foundation stiffness matrix not selected");
    Report_File.Line(options.ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                             : " - Push-over analysis of pile not selected");
    Write_Lines(Report_File, {options.ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                                          : " - Buckling analysis of pile not selected",
                              ""});
}

void Write_Print_Group() {
    if (Program_Options.PrintSummaryOnly) {
        Write_Lines(Report_File, {" - Report only summary tables of pile-head deflection, maximum bending moment,",
                                  "   and maximum shear force in output report file."});
    } else {
        Write_Lines(Report_File, {" - Values of pile-head deflection, bending moment, shear force, and ",
                                  "   soil reaction are printed for full length of pile.",
                                  Value_Label(" - Printing Increment (nodal spacing of output points)") +
                                      Format_Integer(Solver_State.Print_Increment, 0)});
    }
    Report_File.Line(PY_Output_Depths.PY_Print_Mode != 0
                         ? " - p-y curves computed and reported at user-specified depths"
                         : " - No p-y curves to be computed and reported for user-specified depths");
}

// A negative tolerance (as the OPTIONS reader may leave it when the units came later) becomes the default
// of the unit system; a tolerance that is not a number is not negative and stays.
void Reset_Negative_Tolerance() {
    if (!(Program_Options.ConvergenceTolerance < 0.0)) return;
    if (US_Customary_Run()) {
        Program_Options.ConvergenceTolerance = Default_Tolerance_Inches;
        Report_File.Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    } else {
        Program_Options.ConvergenceTolerance = Default_Tolerance_Meters;
        Report_File.Line("(Negative convergence tolerance reset by program to 0.0000000254 meters)");
    }
    Report_File.End_Line();
}

}  // namespace

void Echo_Program_Options() {
    const bool bending_only = Program_Options.i_Analysis_Type == Analysis_Type_EI_Only;
    Write_Section_Heading("Program Options and Settings");
    Write_Computational_Options();
    if (!bending_only) Write_Analysis_Control_Group();
    Report_File.Line("Output Options:");
    Report_File.Line(Same_Text(Analysis_Files.Decimal_Symbol, "COMMA")
                         ? " - Output files use decimal commas to denote decimal symbols."
                         : " - Output files use decimal points to denote decimal symbols.");
    if (!bending_only) Write_Print_Group();
    if (Program_Options.PrintNarrowReport)
        Write_Lines(Report_File, {" - Print using narrow report formats",
                                  "   (Note: Some output information is omitted from the narrow report formats)"});
    else
        Report_File.Line(" - Print using wide report formats");
    Reset_Negative_Tolerance();
    Write_Lines(Report_File, {"", "", ""});
}
