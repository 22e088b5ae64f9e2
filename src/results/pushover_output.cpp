#include "results/pushover_output.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/node_response_from_deflections.h"
#include "results/column_layout.h"
#include "results/load_case_writer.h"
#include "state/hinge_curves_present.h"
#include "state/load_cases.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

constexpr int Real_Cell_Width = 10;
constexpr std::string_view Plastic_Hinge_Mark = "P.Hinge";

enum Pushover_Column_Code {
    Column_Step = 1,
    Column_Fixity,
    Column_Head_Deflection,
    Column_Head_Shear,
    Column_Max_Moment,
    Column_Max_Shear,
    Column_Depth_Max_Moment,
    Column_Depth_Max_Shear,
    Column_Hinge,
};

struct Pushover_Column_Heading {
    std::string_view line_1, line_2, unit_us, unit_si;
    int dashes;  // the width of the column's cells
};

// By column code 1..9.
constexpr Pushover_Column_Heading Pushover_Column_Headings[9] = {
    {"Pushover", "  Point ", " Number ", " Number ", 8},
    {" Pile-head", "  Fixity  ", " Condition", " Condition", 10},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", 10},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    ", 10},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)", 10},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) ", 10},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  ", 10},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  ", 10},
    {"  Run   ", "  Msg   ", "        ", "        ", 7},
};

constexpr int Wide_Columns[] = {Column_Step,       Column_Fixity,           Column_Head_Deflection,
                                Column_Head_Shear, Column_Max_Moment,       Column_Max_Shear,
                                Column_Depth_Max_Moment, Column_Depth_Max_Shear, Column_Hinge};
constexpr int Narrow_Columns[] = {Column_Step,       Column_Fixity,     Column_Head_Deflection,
                                  Column_Head_Shear, Column_Max_Moment, Column_Max_Shear};

// Steps first..last of the table.
struct Step_Range {
    int first, last;
};

bool Any_Step_Formed_A_Hinge(std::initializer_list<Step_Range> blocks) {
    for (const Step_Range& block : blocks)
        for (int step = block.first; step <= block.last; ++step)
            if (Pushover_Results.PO_Hinge_Mark(step) == Plastic_Hinge_Mark) return true;
    return false;
}

// Wide: the hinge column when some section curve carries a plastic-hinge limit, and also when a step formed a
// hinge: the elastic-plastic sections hold their plastic moment at the nodes, not in a curve, and their hinges
// must not vanish from the table.
Column_Layout Pushover_Column_Layout(std::initializer_list<Step_Range> blocks) {
    if (Program_Options.PrintNarrowReport) return {Narrow_Columns, Real_Cell_Width, 4};
    const std::span<const int> wide(Wide_Columns);
    const bool hinge_column = Hinge_Curves_Present || Any_Step_Formed_A_Hinge(blocks);
    return {hinge_column ? wide : wide.first(wide.size() - 1), Real_Cell_Width, 1};
}

// ---------------------------------------------------------------------------------------------------------
// Report

void Write_Methods() {
    const Pushover_Control_Record& c = Pushover_Control;
    Report_File.Line("Computation Methods Used for Push-over Analyses:");
    switch (c.Pushover_Head_Fixity) {
        case Pushover_Free_Head: Report_File.Line(" - Computations use pinned-head conditions"); break;
        case Pushover_Fixed_Head: Report_File.Line(" - Computations use fixed-head conditions"); break;
        case Pushover_Free_And_Fixed:
            Report_File.Line(" - Computations use both pinned-head and fixed-head conditions");
            break;
        default: break;
    }
    switch (c.Pushover_Point_Distribution) {
        case Point_Distribution_Logarithmic:
            Report_File.Line(" - Computations use a logarithmic distribution of pile-head deflections");
            break;
        case Point_Distribution_Arithmetic:
            Report_File.Line(" - Computations use an arithmetic distribution of pile-head deflections");
            break;
        case Point_Distribution_User_List: Report_File.Line(" - Computations use user-defined pile-head deflections"); break;
        default: break;
    }
    Report_File.End_Line();
}

void Write_Control_Values() {
    const Pushover_Control_Record& c = Pushover_Control;
    const std::string_view length = Report_Unit_Labels.Length_Unit;
    Report_File.Line(Pad_Text("Number of push-over steps", 55) + "= " + Format_Integer(c.Num_Pushover_Points, 12));
    Write_Labelled_Value("Minimum pushover deflection", c.Min_Pushover_Deflection, length);
    Write_Labelled_Value("Maximum pushover deflection", c.Max_Pushover_Deflection, length);
    Write_Labelled_Value("Axial thrust force for pushover analysis", c.Pushover_Axial_Thrust, Report_Unit_Labels.Force_Unit);
    Write_Lines(Report_File, {"", ""});
}

void Write_Table_Heading(const Column_Layout& layout) {
    using Heading_Text = std::string_view Pushover_Column_Heading::*;
    const Heading_Text unit_line =
        US_Customary_Run() ? &Pushover_Column_Heading::unit_us : &Pushover_Column_Heading::unit_si;
    for (Heading_Text row : {&Pushover_Column_Heading::line_1, &Pushover_Column_Heading::line_2, unit_line}) {
        for (std::size_t k = 0; k < layout.columns.size(); ++k) {
            if (k > 0) Write_Blanks(layout.gap);
            Report_File.Write(Pushover_Column_Headings[layout.columns[k] - 1].*row);
        }
        Write_End_Of_Line();
    }
    for (std::size_t k = 0; k < layout.columns.size(); ++k)
        Write_Dashes_And_Blanks(Pushover_Column_Headings[layout.columns[k] - 1].dashes,
                                k + 1 < layout.columns.size() ? layout.gap : 0);
    Write_End_Of_Line();
}

std::string Fixity_Cell(int32_t loading_type) {
    if (loading_type == Loading_Deflection_And_Moment) return " Pin-head ";
    if (loading_type == Loading_Deflection_And_Slope) return "Fixed-head";
    return "";
}

double Depth_Cell(double depth) { return US_Customary_Run() ? depth / Inches_Per_Foot : depth; }

void Write_Cell(int code, int step, bool fixed_head_block) {
    const Pushover_Results_Record& r = Pushover_Results;
    switch (code) {
        case Column_Step: Report_File.Write(Format_Integer(step, 5) + "   "); return;
        case Column_Fixity:
            Report_File.Write(Fixity_Cell(fixed_head_block ? Loading_Deflection_And_Slope : Load_Cases.Load_Type(step)));
            return;
        case Column_Head_Deflection: Write_Real_Field(r.PO_Top_Deflection(step), Real_Cell_Width); return;
        case Column_Head_Shear: Write_Real_Field(r.PO_Top_Shear(step), Real_Cell_Width); return;
        case Column_Max_Moment: Write_Real_Field(r.PO_Max_Moment(step), Real_Cell_Width); return;
        case Column_Max_Shear: Write_Real_Field(r.PO_Max_Shear(step), Real_Cell_Width); return;
        case Column_Depth_Max_Moment: Write_Real_Field(Depth_Cell(r.PO_X_Max_Moment(step)), Real_Cell_Width); return;
        case Column_Depth_Max_Shear: Write_Real_Field(Depth_Cell(r.PO_X_Max_Shear(step)), Real_Cell_Width); return;
        default: Report_File.Write(Pad_Text(r.PO_Hinge_Mark(step), Hinge_Mark_Length)); return;
    }
}

// The first block's cells are separated by the gap; the fixed-head block of a run with both fixities is
// written with the gap after every cell.
void Write_Step_Row(const Column_Layout& layout, int step, bool fixed_head_block) {
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
        if (k > 0 && !fixed_head_block) Write_Blanks(layout.gap);
        Write_Cell(layout.columns[k], step, fixed_head_block);
        if (fixed_head_block) Write_Blanks(layout.gap);
    }
    Write_End_Of_Line();
}

// ---------------------------------------------------------------------------------------------------------
// Plot records

void Write_Step_Record(int step) {
    const Pushover_Results_Record& r = Pushover_Results;
    // The head shear stands in the column that the label calls "Top M", and the depths are in internal units.
    Write_Plot_Record(Plot_Int(step) + Plot_Int(Load_Cases.Load_Type(step)) + Plot_Real(r.PO_Top_Deflection(step)) +
                          Plot_Real(r.PO_Top_Shear(step)) + Plot_Real(r.PO_Max_Moment(step)) +
                          Plot_Real(r.PO_Max_Shear(step)) + Plot_Real(r.PO_X_Max_Moment(step)) +
                          Plot_Real(r.PO_X_Max_Shear(step)),
                      US_Customary_Run() ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
                                           "X Mmax(ft), X MaxV(ft"
                                         : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), "
                                           "X Mmax(m), X MaxV(m)");
}

void Write_Step_Counts(std::string_view label) {
    const Solver_State_Record& s = Solver_State;
    Write_Plot_Record(Plot_Int(s.Pushover_Steps_Pinned) + Plot_Int(s.Pushover_Steps_Fixed) +
                          Plot_Int(Pushover_Control.Pushover_Head_Fixity),
                      label);
}

// The rows and "Line 17" records of steps first..last, and "Line 17a" at the first step that formed a hinge.
void Write_Step_Block(const Column_Layout& layout, int first, int last, bool fixed_head_block) {
    int yield_step = 0;
    for (int step = first; step <= last; ++step) {
        Write_Step_Row(layout, step, fixed_head_block);
        Write_Step_Record(step);
        if (yield_step == 0 && Pushover_Results.PO_Hinge_Mark(step) == Plastic_Hinge_Mark) yield_step = step;
    }
    if (yield_step > 0) Write_Plot_Record(Plot_Int(yield_step), "Line 17a: yieldpoint#");
}

}  // namespace

void Write_Pushover_Step_Counts() {
    Write_Step_Counts(
        "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
}

void Write_Pushover_Load_Records(int32_t step) {
    Write_Plot_Record(Plot_Int(step) + Plot_Int(1),
                      "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed");
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        Node_Response_From_Deflections(i);
        Set_Node_Soil_Reaction(i);
        Write_Node_Plot_Record(i, "Line 10po",
                               ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    }
}

void Write_Pushover_Results() {
    if (!Program_Options.ComputePushover) return;
    const int pinned = Solver_State.Pushover_Steps_Pinned;
    const int fixed = Solver_State.Pushover_Steps_Fixed;
    // The rows of the first block and, with both fixities, of the fixed-head block.
    Step_Range first_block{1, 0};
    Step_Range fixed_block{1, 0};
    switch (Pushover_Control.Pushover_Head_Fixity) {
        case Pushover_Free_Head: first_block.last = pinned; break;
        case Pushover_Fixed_Head: first_block.last = fixed; break;
        case Pushover_Free_And_Fixed:
            first_block.last = pinned;
            fixed_block = {pinned + 1, pinned + fixed};
            break;
        default: break;
    }
    const Column_Layout layout = Pushover_Column_Layout({first_block, fixed_block});
    Write_Section_Heading("Results of Push-over Analysis");
    Write_Methods();
    Write_Control_Values();
    Write_Table_Heading(layout);
    Write_Step_Counts(
        "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
    Write_Step_Block(layout, first_block.first, first_block.last, false);
    Write_Step_Block(layout, fixed_block.first, fixed_block.last, true);
}
