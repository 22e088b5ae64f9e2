#include "soil/py_dispatcher.h"

#include <cmath>
#include <string>

#include "engine/output/messages.h"
#include "engine/output/not_built.h"
#include "engine/output/number_format.h"
#include "engine/output/run_files.h"
#include "soil/py_models.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"
#include "state/text.h"

namespace {

// Runtime Error 29: a layer above the pile tip that holds no node.
void Write_Layer_Without_Nodes_Error(int layer) {
    const Decimal_Mark mark = Report_File.Mark();
    const std::string unit(Trim_Right(Report_Unit_Labels.Length_Unit));
    const std::string a = std::to_string(layer);
    const double thickness = Soil_Layers.XLayerBottom(layer) - Soil_Layers.XLayerTop(layer);
    const int increments = Solver_State.Num_Nodes - 1;
    const double increment_length = Pile_Sections.Pile_Length / (increments > 0 ? increments : 1);
    const std::string problem = "Problem:  The thickness of layer " + a + " was too thin to contain a nodal point.";
    const std::string sizes = "          The thickness of layer " + a + " is " + Format_Fixed(thickness, 0, 3, mark) +
                              " " + unit + " and the pile increment length is " +
                              Format_Fixed(increment_length, 0, 3, mark) + " " + unit;
    const std::string count = "          The current number of pile increments is " + std::to_string(increments) + ".";
    const std::string needed =
        "          The estimated minimum number of increments needed to get at least one nodal point in the layer is " +
        Increments_Needed_Text(thickness) + ".";
    for (Text_Output* file : {&Report_File, &Run_Message_File}) {
        const bool report = file == &Report_File;
        Write_Lines(*file,
                    {"", "", "**** Runtime Error No. 29 ****", "", problem,
                     report ? "          This layer lacks a nodal point and this prevents the correct computation of "
                              "p-y curves for the layer . "
                            : "          This layer lacks a nodal point and this prevents the correct computation of "
                              "the layer's p-y curves. ",
                     sizes, count, needed, "",
                     "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
                     "in Ramlo.",
                     "          If this error occurs with the maximum number of pile increments, you will need to "
                     "combine the thinnest",
                     "          soil layer with an adjacent layer.", "", ""});
    }
    Run_Control.Error_Number = Runtime_Error_Base + 29;
}

}  // namespace

// The estimated number of increments that puts a node into a layer of thickness t: the pile length over t.
// A layer without thickness, or an estimate beyond any integer, gets no number.
std::string Increments_Needed_Text(double thickness) {
    constexpr double Largest_Count = 2147483647.0;
    const double estimate = thickness > 0.0 ? Pile_Sections.Pile_Length / thickness : NAN;
    if (!std::isfinite(estimate) || estimate < 0.0 || estimate > Largest_Count) return "more than 500";
    return std::to_string(static_cast<long long>(std::trunc(estimate)));
}

bool Layer_Lacks_Nodes(int layer) {
    return Layer_Node_Ranges.i_TopNodeInLayer(layer) == 0 &&
           Pile_Nodes.X_Vertical(Solver_State.Num_Nodes) > Soil_Layers.XLayerTop(layer) &&
           Layering_Correction_Results.Equivalent_Top_Depth(layer) == Unset_Equivalent_Top_Depth &&
           !Layer_Node_Ranges.Layer_Below_Rock(layer);
}


void Run_Py_Model(int layer) {
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (!info) return;
    if (!info->model) {
        Report_Phase_Not_Built("The p-y model " + std::string(info->key));
        return;
    }
    info->model(layer);
}

void Update_Rock_Layer_Bookkeeping(int layer) {
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (!info) return;
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    switch (info->rock_role) {
    case Rock_Role::Soil:
        if (ranges.Rock_Layer_Count > 0) ranges.Layer_Below_Rock(layer) = true;
        break;
    case Rock_Role::Rock_Like:
        if (ranges.Rock_Layer_Count > 0) ranges.Layer_Below_Rock(layer) = true;
        ++ranges.Rock_Layer_Count;
        break;
    case Rock_Role::Rock_Marks_Self:
        ++ranges.Rock_Layer_Count;
        ranges.Layer_Below_Rock(layer) = true;
        break;
    case Rock_Role::None:
        break;
    }
}

void Compute_Py_Curves(int32_t pass) {
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    ranges.Rock_Layer_Count = 0;
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        if (ranges.i_TopNodeInLayer(a) != 0) {
            Solver_State.Layer_First_Node = ranges.i_TopNodeInLayer(a);
            Solver_State.Layer_Last_Node = ranges.i_BottomNodeInLayer(a);
            Py_Curve_Context.Current_Curve_Direction = 0;
            Py_Curve_Context.Num_Curve_Directions = 1;
            Run_Py_Model(a);
            if (Run_Has_Error()) return;
            Update_Rock_Layer_Bookkeeping(a);
        }
        if (pass == 1 && a > 1 && Layer_Lacks_Nodes(a)) {
            Write_Layer_Without_Nodes_Error(a);
            return;
        }
    }
    // Before the first solver pass a modulus that is not a number starts at zero.
    if (pass == 1)
        for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
            if (std::isnan(Pile_Nodes.Es(i))) Pile_Nodes.Es(i) = 0.0;
}
