#include "engine/buckling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text.h"
#include "engine/analysis_report_lines.h"
#include "engine/analysis_steps.h"
#include "engine/buckling_fit.h"
#include "engine/pile_trial.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "results/response_maxima.h"
#include "state/buckling_control.h"
#include "state/buckling_results.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/solver_state.h"

namespace {

static_assert(Max_Buckling_Trials <= Buckling_Result_Slots, "every trial fits the result tables");
static_assert(Max_Buckling_Trials <= Max_Load_Cases, "every trial fits the load-case tables it writes");

// The capacities of section analysis exist only when the call computed the section tables, as runs with
// nonlinear bending stiffness do before their load cases.
bool Section_Tables_Computed_This_Call() { return Program_Options.i_Analysis_Type == Analysis_Type_Lateral; }

// A first section of types 0 to 10 has the capacities that section analysis computes.
bool First_Section_Has_Capacities() {
    return Section_Tables_Computed_This_Call() && Pile_Sections.Section(1).Section_Type < Section_Type_Elastic;
}

bool Fixity_Is_Known() {
    const int32_t fixity = Buckling_Control.Buckling_Head_Fixity;
    return fixity >= Buckling_Shear_And_Moment && fixity <= Buckling_Shear_And_Rot_Stiffness;
}

// The second head value of the fixity: moment, slope or rotational stiffness.
double Second_Head_Value() {
    const Buckling_Control_Record& c = Buckling_Control;
    switch (c.Buckling_Head_Fixity) {
        case Buckling_Shear_And_Moment: return c.Buckling_Head_Moment;
        case Buckling_Shear_And_Slope: return c.Buckling_Head_Slope;
        default: return c.Buckling_Head_Rot_Stiffness;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Loads

void Write_Load_Reduction_Warning(const char* which) {
    const std::string limit(which);
    Write_Lines(Report_File, {"", "", "",
                              "WARNING:  The " + limit + " compression loading specified for the pile buckling ",
                              "          analysis exceeds the structural capacity of the pile. The " + limit + " ",
                              "          compression loading has been reduced to the axial compression ",
                              "          capacity of the pile.", ""});
    Record_Warning(-356);
}

// Neither load may exceed the nominal axial compression capacity of the first section.
void Limit_Loads_To_Axial_Capacity() {
    if (!First_Section_Has_Capacities()) return;
    const double capacity = Pile_Sections.Section(1).Nominal_Axial_Compression;
    // No capacity computed for the section: nothing to limit the loads to.
    if (!(capacity > 0.0)) return;
    Buckling_Control_Record& c = Buckling_Control;
    if (c.Min_Buckling_Load > capacity) {
        Write_Load_Reduction_Warning("minimum");
        c.Min_Buckling_Load = capacity;
        c.Max_Buckling_Load = capacity;
    }
    if (c.Max_Buckling_Load > capacity) {
        Write_Load_Reduction_Warning("maximum");
        c.Max_Buckling_Load = capacity;
    }
}

// Thrust of trial t of `count`, in equal steps from the minimum to the maximum load; a single trial is at the
// minimum load.
double Trial_Thrust(int t, int count) {
    const Buckling_Control_Record& c = Buckling_Control;
    if (count <= 1) return c.Min_Buckling_Load;
    return c.Min_Buckling_Load + (t - 1) * (c.Max_Buckling_Load - c.Min_Buckling_Load) / (count - 1);
}

// ---------------------------------------------------------------------------------------------------------
// Trials

Pile_Trial Buckling_Trial(int t, double thrust) {
    return After_Load_Cases_Trial(Trial_Kind::Buckling_Step, t,
                                  {Buckling_Control.Buckling_Head_Fixity + 1, Buckling_Control.Buckling_Head_Shear,
                                   Second_Head_Value(), thrust},
                                  "Computing lateral response of pile buckling trial " + std::to_string(t));
}

// A converged trial counts only when its head deflection is within the deflection limit and its largest change
// strictly within the tolerance.
bool Trial_Is_Kept() {
    return std::fabs(Pile_Nodes.Y(1)) <= Program_Options.MaxDeflectionLimit &&
           std::fabs(Solver_State.Max_Change) < Program_Options.ConvergenceTolerance;
}

void Store_Trial(int m, double thrust) {
    Buckling_Results_Record& r = Buckling_Results;
    const Pile_Response_Maxima maxima = Scan_Max_Moment_Shear();
    r.BK_Thrust(m) = thrust;
    r.BK_Top_Deflection(m) = Pile_Nodes.Y(1);
    r.BK_Max_Moment(m) = maxima.max_moment;
    r.BK_Max_Shear(m) = maxima.max_shear;
}

// What the trials came to: the trials stored and the first trial under which the pile buckled.
struct Buckling_Trials {
    int stored = 0;
    int buckled_trial = 0;  // 0 when no trial went above the buckling load
    double buckled_thrust = 0.0;
    bool run_error = false;  // an error recorded during a trial ends the run
};

// Runs the trials up to the first that fails. A trial above the buckling load of the pile in its soil has no
// solution (its deflection settles against its load), and neither has any larger thrust: it ends the trials,
// is not stored and so stays out of the table and the fit. A pile-head fixity outside 0 to 2 gives no head
// condition to solve for: no trial is run.
Buckling_Trials Run_Buckling_Trials() {
    Buckling_Trials trials;
    if (!Fixity_Is_Known()) return trials;
    const int count = std::min(Buckling_Control.Num_Buckling_Loads, Max_Buckling_Trials);
    for (int t = 1; t <= count; ++t) {
        Clear_Load_Terms_And_Deflections();
        const double thrust = Trial_Thrust(t, count);
        // The user's load cases 1..count keep the buckling head values after the analysis.
        Load_Cases.Condition_1(t) = Buckling_Control.Buckling_Head_Shear;
        Load_Cases.Condition_2(t) = Second_Head_Value();
        const Trial_Result result = Run_Pile_Trial(Buckling_Trial(t, thrust));
        if (result.ending == Trial_Ending::Run_Error) {
            trials.run_error = true;
            return trials;
        }
        if (result.ending == Trial_Ending::Above_Buckling_Load) {
            trials.buckled_trial = t;
            trials.buckled_thrust = thrust;
            return trials;
        }
        if (result.ending != Trial_Ending::Converged) return trials;
        if (Trial_Is_Kept()) Store_Trial(++trials.stored, thrust);
    }
    return trials;
}

// ---------------------------------------------------------------------------------------------------------
// Report

std::string Report_Real(double value) { return Real_Field_Text(value, 12, Report_File.Mark()); }

void Write_Load_Range() {
    const std::string force = " " + Force_Unit_Word();
    Write_Lines(Report_File,
                {"Minimum Compression Loading for Pile Buckling Analysis = " +
                     Report_Real(Buckling_Control.Min_Buckling_Load) + force,
                 "",
                 "Maximum Compression Loading for Pile Buckling Analysis = " +
                     Report_Real(Buckling_Control.Max_Buckling_Load) + force,
                 ""});
}

struct Head_Block {
    const char* title;
    Head_Value_Kind second;
};

// By fixity 0..2.
constexpr Head_Block Head_Blocks[] = {
    {"Pile-head Condition 0, Shear Force and Moment", Head_Value_Kind::Moment},
    {"Pile-head Condition 1, Shear Force and Pile-head Slope", Head_Value_Kind::Slope},
    {"Pile-head Condition 2, Shear Force and Rotational Restraint", Head_Value_Kind::Rotational_Restraint},
};

// The head values come from the control data, which every trial solves for (and also when no trial ran).
void Write_Head_Condition() {
    if (!Fixity_Is_Known()) return;
    const Head_Block& block = Head_Blocks[Buckling_Control.Buckling_Head_Fixity];
    Write_Lines(Report_File, {block.title, ""});
    Write_Head_Value_Line(Head_Value_Kind::Shear, Buckling_Control.Buckling_Head_Shear);
    Write_Head_Value_Line(block.second, Second_Head_Value());
}

void Write_No_Trial_Error() {
    Record_Runtime_Error(47,
                         {"", "Problem: No computations for pile buckling were successful.",
                          "         This may be due to either no pile-head loading being specified or ",
                          "         a pile-head loading that is too high to obtain ",
                          "         a solution.",
                          "Solution: Please revise the input data for control of pile buckling analyses.", ""},
                         {.blank_lines = 2, .files = Error_Files::Report, .record_code = false});
}

void Write_Trial_Table(int stored) {
    const Buckling_Results_Record& r = Buckling_Results;
    Write_Lines(Report_File,
                {"", "", "   Trial          Axial        Pile Head        Maximum        Maximum  ",
                 "   Thrust         Thrust       Deflection       Moment          Shear   ",
                 US_Customary_Run() ? "   Number           lbs          inches         in-lbs           lbs    "
                                   : "   Number           kN           meters          kN-m            kN     ",
                 "------------   ------------   ------------   ------------   ------------"});
    for (int j = 1; j <= stored; ++j) {
        Write_Int_Field(j, 8);
        Write_Blanks(7);
        Write_Real_Field(r.BK_Thrust(j), 12);
        Write_Blanks(3);
        Write_Real_Field(r.BK_Top_Deflection(j), 12);
        Write_Blanks(3);
        Write_Real_Field(r.BK_Max_Moment(j), 12);
        Write_Blanks(3);
        Write_Real_Field(r.BK_Max_Shear(j), 12);
        Write_End_Of_Line();
    }
}

// The moment of largest magnitude over the stored trials as a percentage of the nominal moment capacity of the
// first section at the first thrust of the section tables.
void Write_Moment_Ratio(int stored) {
    if (!First_Section_Has_Capacities()) return;
    const double capacity = std::fabs(Section_EI_Tables.Nominal_Moment_Capacity(1, 1));
    // No moment capacity computed for the section: there is nothing to compare with.
    if (!(capacity > 0.0)) return;
    double largest = 0.0;
    for (int j = 1; j <= stored; ++j) largest = std::max(largest, std::fabs(Buckling_Results.BK_Max_Moment(j)));
    const double percent = 100.0 * largest / capacity;
    Write_Lines(Report_File, {"",
                              "Maximum moment is " + Format_Fixed(percent, 6, 2, Report_File.Mark()) +
                                  "% of the plastic moment capacity of pile section 1",
                              ""});
}

// The capacity limited by the largest thrust solved and by the maximum load, with the notes that say which.
void Limit_Capacity(double last_thrust) {
    Buckling_Results_Record& r = Buckling_Results;
    const double max_load = Buckling_Control.Max_Buckling_Load;
    if (max_load > last_thrust) r.BK_Capacity = last_thrust;
    else r.BK_Capacity = std::min(max_load, r.BK_Capacity);
    if (r.BK_Capacity == max_load)
        Write_Lines(Report_File,
                    {"", "Axial Buckling capacity is limited by the axial structural capacity of the ", "pile.", ""});
    if (r.BK_Capacity == last_thrust)
        Write_Lines(Report_File, {"", "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                                  "buckling analysis.", ""});
}

void Write_Fit(int points, double r_squared) {
    const Buckling_Results_Record& r = Buckling_Results;
    const std::string force = Force_Unit_Word();
    Write_Lines(Report_File,
                {"", "", "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))", "",
                 "Pile buckling capacity estimated from hyperbolic curve = " + Report_Real(r.BK_Capacity) + " " + force});
    Write_Labelled_Value("Maximum axial thrust from analysis", r.BK_Thrust(points), force);
    Limit_Capacity(r.BK_Thrust(points));
    Write_Labelled_Value("Fitting parameter a (slope)", r.BK_Fit_A, force);
    Write_Labelled_Value("Fitting parameter b (intercept)", r.BK_Fit_B, force);
    Write_Labelled_Value("Lateral pile deflection at minimum axial thrust, y(1)", r.BK_Top_Deflection(1),
                         Length_Unit_Word());
    Report_File.Line(Pad_Text("R-squared for fitted curve", 55) + "= " + Report_Real(r_squared));
    Report_File.End_Line();
}

void Write_Notes() {
    Write_Lines(Report_File,
                {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                 "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                 "conditions. It is recommended that all analyses of pile buckling be performed ",
                 "using the maximum pile-head loads expected for the structure in order to compute",
                 "the most conservative estimate of pile buckling capacity.", "",
                 "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                 "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                 "buckling capacity may be controlled by the development of a plastic hinge in ",
                 "the pile. Please check the magnitude of maximum moment developed in the pile ",
                 "and compare the value to the plastic moment capacity for the pile. If the ",
                 "values are close, report the buckling capacity as the last computed value of ",
                 "axial thrust for which a solution was reported. ", ""});
}

void Write_Plot_Records(int points) {
    const Buckling_Results_Record& r = Buckling_Results;
    const bool us = US_Customary_Run();
    Write_Plot_Record(Plot_Int(points) + Plot_Real(r.BK_Capacity) + Plot_Real(r.BK_Fit_A) + Plot_Real(r.BK_Fit_B),
                      us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                         : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    const char* const label = us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                 : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
    for (int j = 1; j <= points; ++j)
        Write_Plot_Record(Plot_Real(r.BK_Thrust(j)) + Plot_Real(r.BK_Top_Deflection(j)) +
                              Plot_Real(r.BK_Max_Moment(j)) + Plot_Real(r.BK_Max_Shear(j)),
                          label);
}

// Which trial buckled the pile, and what follows for the capacity: the trials below it, or none at all.
void Write_Buckled_Trial(const Buckling_Trials& trials) {
    if (trials.buckled_trial == 0) return;
    const std::string thrust(Trim(Report_Real(trials.buckled_thrust)));
    Write_Lines(Report_File, {"", "The pile buckles under the axial thrust of trial " +
                                      std::to_string(trials.buckled_trial) + " (" + thrust + " " + Force_Unit_Word() +
                                      "), which is above"});
    if (trials.stored > 0)
        Write_Lines(Report_File, {"the buckling load of the pile in its soil: the trials end there, and the fit uses",
                                  "the trials below it.", ""});
    else
        Write_Lines(Report_File, {"the buckling load of the pile in its soil. No trial lies below that load, so no",
                                  "buckling capacity can be estimated.", ""});
}

void Write_Buckling_Results(const Buckling_Trials& trials) {
    const int stored = trials.stored;
    Write_Section_Heading("Results of Pile Buckling Analysis");
    Write_Load_Range();
    Write_Head_Condition();
    if (stored == 0) {
        Write_Buckled_Trial(trials);
        Write_No_Trial_Error();
        Write_No_Buckling_Plot_Record();
        return;
    }
    Write_Trial_Table(stored);
    Write_Buckled_Trial(trials);
    Write_Moment_Ratio(stored);
    const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(stored);
    Buckling_Results.BK_Capacity = fit.capacity;
    Buckling_Results.BK_Fit_A = fit.a;
    Buckling_Results.BK_Fit_B = fit.b;
    Write_Fit(fit.points, fit.r_squared);
    Write_Notes();
    Write_Plot_Records(fit.points);
}

}  // namespace

void Write_No_Buckling_Plot_Record() {
    Write_Plot_Record(Plot_Int(0) + Plot_Real(0.0) + Plot_Real(0.0),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

void Pile_Buckling_Analysis() {
    if (Run_Has_Error()) return;
    Limit_Loads_To_Axial_Capacity();
    const Buckling_Trials trials = Run_Buckling_Trials();
    if (trials.run_error) return;
    Write_Buckling_Results(trials);
}
