#include "soil/py_dispatcher.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/engine_variables.h"
#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "soil/soil_message_text.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"

namespace {

// The estimated number of increments that puts a node into a layer of thickness t: the pile length over t.
// A layer without thickness, or an estimate beyond any integer, gets no number.
std::string Increments_Needed_Text(double thickness) {
    constexpr double Largest_Count = 2147483647.0;
    const double estimate = thickness > 0.0 ? Pile_Sections.Pile_Length / thickness : NAN;
    if (!std::isfinite(estimate) || estimate < 0.0 || estimate > Largest_Count) return "more than 500";
    return std::to_string(static_cast<long long>(std::trunc(estimate)));
}

// Runtime Error 29: layer `layer` lies above the pile tip and holds no node, in the words of the curves pass or
// of the update pass of a trial.
enum class Layer_Without_Nodes_Text { Curves_Pass, Update_Pass };
void Report_Layer_Without_Nodes(int layer, Layer_Without_Nodes_Text text) {
    const Decimal_Mark mark = Report_File.Mark();
    const std::string unit(Trim_Right(Report_Unit_Labels.Length_Unit));
    const std::string a = std::to_string(layer);
    const double thickness = Soil_Layers.XLayerBottom(layer) - Soil_Layers.XLayerTop(layer);
    const int increments = Solver_State.Num_Nodes - 1;
    // A pile without increments has no increment length to show: the whole pile stands for it.
    const double increment_length = Pile_Sections.Pile_Length / (increments > 0 ? increments : 1);
    const std::string problem = "Problem:  The thickness of layer " + a + " was too thin to contain a nodal point.";
    const std::string sizes = "          The thickness of layer " + a + " is " + Format_Fixed(thickness, 0, 3, mark) +
                              " " + unit + " and the pile increment length is " +
                              Format_Fixed(increment_length, 0, 3, mark) + " " + unit;
    const std::string increments_text = std::to_string(increments);
    const std::string needed = Increments_Needed_Text(thickness);
    const auto body = [&](Text_Output& file) {
        if (text == Layer_Without_Nodes_Text::Update_Pass && Is_Report(file)) {
            Write_Lines(
                file,
                {"", problem, "          This layer lacks a nodal point and this prevents the correct computation ",
                 "          of p-y curves for the layer. ", sizes,
                 "          The number of pile increments is " + increments_text + ".",
                 "          The estimated minimum number of increments needed to get at least one ",
                 "          nodal point in the layer is " + needed + ".", "",
                 "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed ",
                 "          in Ramlo. If this error occurs with the maximum number of pile increments, ",
                 "          you will need to combine the thinnest soil layer with an adjacent layer.", "", ""});
            return;
        }
        const bool curves_report = text == Layer_Without_Nodes_Text::Curves_Pass && Is_Report(file);
        Write_Lines(file, {"", problem,
                           curves_report ? "          This layer lacks a nodal point and this prevents the correct "
                                           "computation of p-y curves for the layer . "
                                         : "          This layer lacks a nodal point and this prevents the correct "
                                           "computation of the layer's p-y curves. ",
                           sizes, "          The current number of pile increments is " + increments_text + ".",
                           "          The estimated minimum number of increments needed to get at least one nodal "
                           "point in the layer is " +
                               needed + ".",
                           "",
                           "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
                           "in Ramlo.",
                           "          If this error occurs with the maximum number of pile increments, you will need "
                           "to combine the thinnest",
                           "          soil layer with an adjacent layer.", "", ""});
    };
    Record_Runtime_Error(29, body, {.blank_lines = 2, .record_code = false});
}

void (*Py_Model_Test_Hook)(int layer, Py_Mode mode, Node_Range points) = nullptr;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Py_Model_Test_Hook", Py_Model_Test_Hook);

// A layer below the first that lies above the pile tip but holds no node gets no p-y curves, unless the
// layering correction has placed it or it lies below rock.
bool Layer_Lacks_Nodes(int layer) {
    return Layer_Node_Ranges.i_TopNodeInLayer(layer) == 0 &&
           Depth_Below(Pile_Nodes.X_Vertical(Solver_State.Num_Nodes), Soil_Layers.XLayerTop(layer)) &&
           Layering_Correction_Results.Equivalent_Top_Depth(layer) == Unset_Equivalent_Top_Depth &&
           !Layer_Node_Ranges.Layer_Below_Rock(layer);
}

// A rock-like layer: marked when a rock-like layer came before it in the pass, then counted.
void Count_Rock_Like_Layer(int layer) {
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    if (ranges.Rock_Layer_Count > 0) ranges.Layer_Below_Rock(layer) = true;
    ++ranges.Rock_Layer_Count;
}

}  // namespace

void Update_Rock_Layer_Bookkeeping(int layer) {
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (!info) return;
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    switch (info->rock_role) {
    case Rock_Role::Soil:
        if (ranges.Rock_Layer_Count > 0) ranges.Layer_Below_Rock(layer) = true;
        break;
    case Rock_Role::Rock_Like:
        Count_Rock_Like_Layer(layer);
        break;
    case Rock_Role::Rock_Marks_Self:
        ++ranges.Rock_Layer_Count;
        ranges.Layer_Below_Rock(layer) = true;
        break;
    case Rock_Role::None:
        break;
    }
}

namespace {

// How a pass keeps the count of rock-like layers that the models of later layers read.
enum class Rock_Count {
    From_Zero,        // a pass over all layers: the count starts at 0 and follows each model's rock role
    Carried_On,       // the set-up rock models: counted on from the last pass, each layer counting one
    From_Layer_Flag,  // printed curves: 1 for a layer below rock, else 0
};

// Which layers a pass runs, on which points, and what it does around each model.
struct Layer_Pass {
    Py_Mode mode = Py_Mode::Compute;
    const Layer_Point_Ranges* printed_curves = nullptr;  // the points of each layer in the print modes
    Rock_Count rock_count = Rock_Count::From_Zero;
    bool set_up_layers_only = false;  // only "Vuggy LS" layers, and "MassRock" ones with massive_rock
    bool massive_rock = false;
    // A layer above the tip without nodes is Runtime Error 29, worded as this pass words it.
    std::optional<Layer_Without_Nodes_Text> missing_nodes;
};

Node_Range Points_Of_Layer(const Layer_Pass& pass, int layer) {
    return pass.printed_curves ? (*pass.printed_curves)(layer) : Layer_Nodes(layer);
}

// The layers whose models build the initial moduli: "Vuggy LS", and "MassRock" when asked.
bool Runs_In_Set_Up(int layer, bool massive_rock) {
    const int32_t code = Soil_Layers.i_SoilLayer_py_Type(layer);
    return code == Vuggy_Limestone_Code || (massive_rock && code == Massive_Rock_Code);
}

void Run_Py_Model(int layer, Py_Mode mode, Node_Range points) {
    if (Py_Model_Test_Hook) {
        Py_Model_Test_Hook(layer, mode, points);
        return;
    }
    const Py_Model_Info* info = Py_Model_Of_Layer(layer);
    if (info) info->model(layer, mode, points);
}

void Keep_Rock_Count_After(const Layer_Pass& pass, int layer) {
    switch (pass.rock_count) {
        case Rock_Count::From_Zero:
            Update_Rock_Layer_Bookkeeping(layer);
            break;
        case Rock_Count::Carried_On:
            Count_Rock_Like_Layer(layer);
            break;
        case Rock_Count::From_Layer_Flag:
            break;
    }
}

// The one loop over the layers: every layer that holds points has its p-y model run on them, in layer order,
// until an error.
void Run_Layer_Pass(const Layer_Pass& pass) {
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    if (pass.rock_count == Rock_Count::From_Zero) ranges.Rock_Layer_Count = 0;
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        if (pass.rock_count == Rock_Count::From_Layer_Flag)
            ranges.Rock_Layer_Count = ranges.Layer_Below_Rock(a) ? 1 : 0;
        const Node_Range points = Points_Of_Layer(pass, a);
        if (!points.Empty() && (!pass.set_up_layers_only || Runs_In_Set_Up(a, pass.massive_rock))) {
            Run_Py_Model(a, pass.mode, points);
            if (Run_Has_Error()) return;
            Keep_Rock_Count_After(pass, a);
            if (pass.mode != Py_Mode::Compute) Write_Lines(Report_File, {"", ""});
        }
        if (pass.missing_nodes && a > 1 && Layer_Lacks_Nodes(a)) {
            Report_Layer_Without_Nodes(a, *pass.missing_nodes);
            return;
        }
    }
}

}  // namespace

void Compute_Py_Curves(int32_t pass) {
    Layer_Pass layers;
    if (pass == 1) layers.missing_nodes = Layer_Without_Nodes_Text::Curves_Pass;
    Run_Layer_Pass(layers);
    if (Run_Has_Error()) return;
    // Before the first solver pass a modulus that is not a number starts at zero.
    if (pass == 1)
        for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
            if (std::isnan(Pile_Nodes.Es(i))) Pile_Nodes.Es(i) = 0.0;
}

void Update_Py_Curves(int32_t pass, bool check_layers_without_nodes) {
    Layer_Pass layers;
    if (pass == 1 && check_layers_without_nodes) layers.missing_nodes = Layer_Without_Nodes_Text::Update_Pass;
    Run_Layer_Pass(layers);
}

void Run_Set_Up_Rock_Models(bool massive_rock) {
    Layer_Pass layers;
    layers.rock_count = Rock_Count::Carried_On;
    layers.set_up_layers_only = true;
    layers.massive_rock = massive_rock;
    Run_Layer_Pass(layers);
}

void Print_Py_Curves(Py_Mode mode, const Layer_Point_Ranges& curves) {
    Layer_Pass layers;
    layers.mode = mode;
    layers.printed_curves = &curves;
    layers.rock_count = Rock_Count::From_Layer_Flag;
    Run_Layer_Pass(layers);
}

void Set_Py_Model_Test_Hook(void (*hook)(int layer, Py_Mode mode, Node_Range points)) { Py_Model_Test_Hook = hook; }
