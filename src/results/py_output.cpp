#include "results/py_output.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "pile/pile_discretisation.h"
#include "soil/py_dispatcher.h"
#include "soil/py_models.h"
#include "state/layer_node_ranges.h"
#include "state/load_case_results.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

// An effective slope of the ground against the pile beyond this makes the two directions of loading differ.
constexpr double Sloping_Ground_Angle = 1e-14;

// Curves that a layer's model writes for one point: the models that write both directions write one curve for
// each direction of loading, the other models one; a key without a model writes none.
int Curves_Per_Point(int layer, Py_Mode mode) {
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (!info) return 0;
    const bool both = mode == Py_Mode::Print_Both_Directions && info->printed == Curves_Per_Point::Both_Directions;
    return both ? 2 : 1;
}

// The curves that the models will write: only points that lie in a layer with a p-y model count.
int Count_Curves(Py_Mode mode, const Layer_Point_Ranges& curves) {
    int count = 0;
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        if (curves(a).Empty()) continue;
        const int points = curves(a).last - curves(a).first + 1;
        count += points * Curves_Per_Point(a, mode);
    }
    return count;
}

void Report_Depth_Above_Ground(int k, double depth) {
    const std::string unit(Trim(Report_Unit_Labels.Length_Unit));
    Record_Input_Error(
        23,
        {"", "p-y curves cannot be generated at depth number " + std::to_string(k),
         "The specified depth for the generated p-y curve is " + Format_Fixed_Trimmed(depth, 0, 3) + " " + unit,
         "This depth is above the ground surface for this soil profile.", "",
         "The elevation of the ground surface is " + Format_Fixed_Trimmed(Solver_State.Ground_Surface_Depth, 0, 3) +
             " " + unit + " below the top of the pile.",
         ""},
        {.title = Error_Title::Non_Fatal, .record_code = false});
    Write_Plot_Record(Plot_Real(depth) + Plot_Int(0), "Line 7:  p-y curve depth, no. p-y points");
}

// The vertical depth of every printed curve; false after Input Data Error 23 for the first depth above the ground
// surface.
bool Place_Output_Depths(int count) {
    PY_Output_Depths_Record& d = PY_Output_Depths;
    for (int k = 1; k <= count; ++k) {
        const double depth = d.PY_Output_Depth(k);
        if (Solver_State.Ground_Surface_Depth > depth) {
            Report_Depth_Above_Ground(k, depth);
            return false;
        }
        d.PY_Output_Depth_Vertical(k) = depth;
    }
    return true;
}

// The largest deflection of the load cases at each depth, linear between the nodes of the pile: the node
// positions along the pile, j h, are compared with the depth itself, and a depth on a node takes the node's
// value. A depth below the last interval keeps 0.
void Set_Largest_Deflections_At_Depths(int count) {
    PY_Output_Depths_Record& d = PY_Output_Depths;
    const Table<double, Max_Node_Index>& e = Load_Case_Results.Node_Max_Deflection;
    for (int k = 1; k <= count; ++k) d.PY_Output_Max_Deflection(k) = 0.0;
    if (Program_Options.NumberPileIncrements < 1) return;  // no nodes to interpolate between
    const double h = Pile_Sections.Pile_Length / Program_Options.NumberPileIncrements;
    for (int k = 1; k <= count; ++k) {
        const double depth = d.PY_Output_Depth_Vertical(k);
        double& largest = d.PY_Output_Max_Deflection(k);
        for (int j = 0; j <= Solver_State.Num_Nodes - 2; ++j) {
            const double top = j * h, bottom = (j + 1) * h;
            if (Depth_Above(depth, top) || Depth_Below(depth, bottom)) continue;
            if (Same_Depth(depth, top)) largest = e(j + 1);
            else if (Same_Depth(depth, bottom)) largest = e(j + 2);
            else largest = e(j + 1) + (e(j + 2) - e(j + 1)) / h * (depth - top);
            break;
        }
    }
}

}  // namespace

void Report_PY_Curves_At_Depths(int report_mode) {
    // The models' bookkeeping of rock layers belongs to the analysis; printing leaves it as it was.
    const int32_t rock_layer_count = Layer_Node_Ranges.Rock_Layer_Count;
    const int count = PY_Output_Depths.Num_PY_Output_Depths;
    const bool sloping = std::fabs(Pile_Batter_And_Slope.Effective_Slope_Angle) > Sloping_Ground_Angle;
    const Py_Mode mode = sloping ? Py_Mode::Print_Both_Directions : Py_Mode::Print;
    if (report_mode != PY_Report_Test_Depths) {
        Run_Message_File.Line("Computing p-y curves for output at user-specified depths.");
        Write_Section_Heading("p-y Curves Reported for Specified Depths");
    }
    if (!Place_Output_Depths(count) || report_mode == PY_Report_Test_Depths) return;
    if (report_mode == PY_Report_Extended) Set_Largest_Deflections_At_Depths(count);
    const Layer_Point_Ranges curves = Assign_PY_Output_Depths_To_Layers(count);
    Write_Plot_Record(Plot_Int(Count_Curves(mode, curves)), "Line 6 : number of output p-y curves");
    Print_Py_Curves(mode, curves);
    Layer_Node_Ranges.Rock_Layer_Count = rock_layer_count;
}
