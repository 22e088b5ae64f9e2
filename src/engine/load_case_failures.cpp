#include "engine/load_case_failures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/pile_stability.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Largest changes of nodal deflection below which a tighter tolerance is worth recommending.
constexpr double Tolerance_Limit_US = 0.0001;   // inches
constexpr double Tolerance_Limit_SI = 2.54e-6;  // meters
constexpr int32_t Recommended_Iterations = 1000;

std::string Length_Unit() { return std::string(Trim_Right(Report_Unit_Labels.Length_Unit)); }

std::string Value_Text(double value, Decimal_Mark mark) { return Format_Scientific(value, 12, 4, mark); }

void Write_Case_Header(int32_t load_case) {
    const std::string dashes(80, '-');
    Write_Lines(Report_File, {"", "", dashes,
                              std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " +
                                  std::to_string(load_case),
                              dashes, ""});
}

void Write_Tolerance_Lines(bool us_units, std::string_view last_line) {
    const std::string greater =
        "greater than " + Value_Text(Solver_State.Max_Change, Report_File.Mark()) + " " + Length_Unit() + ".";
    Write_Lines(Report_File,
                {"The current value for convergence tolerance is less than the recommended upper limit of ",
                 us_units ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                          : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a "
                            "value ",
                 greater, "", last_line, ""});
}

constexpr const char* Last_Tolerance_Line_US =
    "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
constexpr const char* Last_Tolerance_Line_SI =
    "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.";

void Write_Recommendations_Without_Estimate(bool us_units, bool si_units) {
    const Program_Options_Record& o = Program_Options;
    const double largest = Solver_State.Max_Change;
    Write_Lines(Report_File, {"The estimated number of iterations needed to obtain a solution cannot be computed.",
                              "for the current convergence limit values.", ""});
    if (us_units && o.ConvergenceTolerance < Tolerance_Limit_US && o.IterationsLimit <= Recommended_Iterations &&
        largest < Tolerance_Limit_US)
        Write_Tolerance_Lines(true, Last_Tolerance_Line_US);
    else if (si_units && o.ConvergenceTolerance < Tolerance_Limit_SI && largest < Tolerance_Limit_SI)
        Write_Tolerance_Lines(false, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
}

}  // namespace

void Write_Last_Passes(int32_t load_case, const Trial_Result& result) {
    if (result.last_pass_count == 0) return;
    Write_Lines(Report_File, {"", "",
                              "Analysis Case " + std::to_string(load_case) + " has failed to converge within " +
                                  std::to_string(Program_Options.IterationsLimit) + " iterations.",
                              "", "The following lines are a few of the results from the last five iterations.", ""});
    for (int i = 1; i <= result.last_pass_count; ++i)
        Report_File.Line(Iteration_Line_Text(result.last_passes(i), " Y(top) =", Report_File.Mark()));
}

void Write_Deflection_Limit_Error(int32_t load_case) {
    Write_Case_Header(load_case);
    auto value_line = [](std::string_view label, double value, Decimal_Mark mark) {
        return std::string(label) + Value_Text(value, mark) + " " + Length_Unit();
    };
    auto block = [&](Text_Output& file) {
        const Decimal_Mark mark = file.Mark();
        Write_Lines(file,
                    {"", "An error in the analysis was detected by the program. ", "",
                     "Problem:  The computed deflection is larger than the specified deflection iteration limit.", "",
                     value_line("          The computed deflection of the pile head is ", Pile_Nodes.Y(1), mark),
                     value_line("          The specified deflection iteration limit is    ",
                                Program_Options.MaxDeflectionLimit, mark),
                     "          This error may be due to overloading the pile or bad input data.", "",
                     "Solution: Please check input values for pile loading and soil properties for accuracy "});
        if (&file == &Run_Message_File) file.End_Line();
        Write_Lines(file, {"          and/or increase the diameter and/or length of the pile if necessary.", ""});
    };
    Record_Runtime_Error(9, block, {.blank_lines = 2});
}

void Write_Thrust_Above_Buckling_Error(int32_t load_case) {
    Write_Case_Header(load_case);
    Record_Thrust_Above_Buckling();
}

void Write_Convergence_Failure(int32_t load_case) {
    const Solver_State_Record& s = Solver_State;
    const Decimal_Mark mark = Report_File.Mark();
    const std::string unit = " " + Length_Unit();
    Write_Case_Header(load_case);
    const std::string long_dashes(77, '-');
    const std::string limit = std::to_string(Program_Options.IterationsLimit);
    auto value_line = [&](std::string_view label, double value) {
        return std::string(label) + Value_Text(value, mark) + unit;
    };
    auto block = [&](Text_Output& file) {
        Write_Lines(file,
                    {"",
                     "The analysis failed to converge within the limit of " + limit + " iterations.",
                     "",
                     value_line("Maximum change in nodal deflections                      = ", s.Max_Change),
                     "",
                     value_line("Maximum change in nodal deflections from prior iteration = ", s.Change_Of_Max_Change),
                     "",
                     value_line("Minimum change in nodal deflections in all interations   = ", s.Min_Max_Change),
                     "",
                     value_line("Specified convergence tolerance on nodal deflections     = ",
                                Program_Options.ConvergenceTolerance),
                     "",
                     "",
                     long_dashes,
                     "         Analysis of Convergence Performance and Recommendations for         ",
                     "         Modification of Iterations Limit and Convergence Tolerance          ",
                     long_dashes,
                     "",
                     "The following recommendations are made on the basis of an analysis of ",
                     "convergence performance for the last analysis. ",
                     ""});
    };
    // No number is recorded: the case ends without solution and the next one follows.
    Write_Error_Block(Error_Family::Runtime, 10, block,
                      {.blank_lines = 2, .title = Error_Title::Boxed, .files = Error_Files::Report});
    Write_Convergence_Recommendations();
}

void Write_Convergence_Recommendations() {
    const Program_Options_Record& o = Program_Options;
    const double largest = Solver_State.Max_Change;
    const double tolerance = o.ConvergenceTolerance;
    const int32_t limit = o.IterationsLimit;
    const bool us_units = US_Customary_Run();
    const bool si_units = SI_Run();

    // Passes to go at the rate of change of the last pass; a rate of zero (or not a number) gives no estimate.
    const double estimate = std::fabs(limit + (largest - tolerance) / Solver_State.Change_Of_Max_Change);
    if (!std::isfinite(estimate)) {
        Write_Recommendations_Without_Estimate(us_units, si_units);
        return;
    }
    const long long needed = static_cast<long long>(std::min(estimate, 9.0e18));
    Write_Lines(Report_File, {"The estimated number of iterations needed to obtain a solution for the current convergence ",
                              "tolerance value is " + std::to_string(needed) + " iterations.", ""});
    if (!us_units && !si_units) return;

    const double recommended_limit = us_units ? Tolerance_Limit_US : Tolerance_Limit_SI;
    if (tolerance < recommended_limit && (si_units || limit <= Recommended_Iterations)) {
        if (needed < Recommended_Iterations) {
            Report_File.Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (needed > Recommended_Iterations) {
            Write_Lines(Report_File,
                        {us_units ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                                  : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
                         "solution can only be obtained if the convergence tolerance is increased in value.", ""});
        }
        if (largest < recommended_limit)
            Write_Tolerance_Lines(us_units, us_units ? Last_Tolerance_Line_US : Last_Tolerance_Line_SI);
    }
    if (largest >= recommended_limit) {
        if (needed < Recommended_Iterations && limit < Recommended_Iterations) {
            Write_Lines(Report_File, {"The analysis of convergence performance found that it is not likely that a ",
                                      "solution can be obtained by changing the solution criteria for this problem. ",
                                      "However, the maximum number of iterations is less than 1000, so a solution ",
                                      "may be obtained by raising the maximum number of iterations to 1000.", ""});
        } else if (limit >= Recommended_Iterations || needed > Recommended_Iterations) {
            Write_Lines(Report_File, {"The analysis of convergence performance found that it is not possible to obtain a ",
                                      "solution by changing the solution criteria for this problem. This indicates that  ",
                                      "the pile is loaded above its structural and/or geotechnical capacity."});
        }
    }
}

void Write_Not_A_Number_Error(int32_t load_case, int32_t it) {
    Write_Case_Header(load_case);
    const std::string pass = std::to_string(it);
    const Error_Form form{.files = Error_Files::Report, .record_code = false};
    if (std::isnan(Pile_Nodes.Y(1)))
        Record_Runtime_Error(28,
                             {"", "An error has occured when computing pile-top deflection.",
                              "Top deflection is Not-A-Number after iteration " + pass},
                             form);
    else
        Record_Runtime_Error(28,
                             {"", "An error has occured when computing maximum change in deflections.",
                              "Maximum change in deflection is Not-A-Number after iteration " + pass},
                             form);
    Check_Nan_Results(it);
}

void Check_Nan_Results(int32_t it) {
    const std::string pass = "Iteration " + std::to_string(it) + ", computed ";
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        const std::string node = std::to_string(k);
        if (std::isnan(Pile_Nodes.Y(k))) Run_Message_File.Line(pass + "deflection Y is not-a-number at node " + node);
        if (std::isnan(Pile_Nodes.Es(k))) Run_Message_File.Line(pass + "soil modulus Es is not-a-number at node " + node);
        if (std::isnan(Pile_Nodes.EI(k))) Run_Message_File.Line(pass + "EI is not-a-number at node " + node);
    }
}

