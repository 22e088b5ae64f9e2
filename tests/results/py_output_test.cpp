#include "results/py_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "output/plot_records.h"
#include "pile/pile_discretisation.h"
#include "results/results_fixture.h"
#include "soil/py_dispatcher.h"
#include "soil/py_helpers.h"
#include "state/py_output_depths.h"
#include "state/soil_model_keys.h"

namespace {

using test_support::Plot_Record;
using test_support::Captured_Output;

constexpr double Degree = std::numbers::pi / 180.0;
const std::string Progress_Line = "Computing p-y curves for output at user-specified depths.";
const std::vector<std::string> Heading = {
    "", std::string(80, '-'), "                    p-y Curves Reported for Specified Depths", std::string(80, '-'), ""};
const std::string Line_6_Label = "Line 6 : number of output p-y curves";

// What a p-y model sees when it is called in print mode.
struct Model_Call {
    int layer;
    Py_Mode mode;
    int first, last;
    std::vector<double> x, x_vertical, depth, max_deflection;
    int32_t rock_layer_count;
};
std::vector<Model_Call> Calls;
int32_t Error_Of_Layer_1 = 0;

void Record_Model_Call(int layer, Py_Mode mode, Node_Range points) {
    Model_Call call{};
    call.layer = layer;
    call.mode = mode;
    call.first = points.first;
    call.last = points.last;
    call.rock_layer_count = Layer_Node_Ranges.Rock_Layer_Count;
    for (int k = call.first; k <= call.last; ++k) {
        const Py_Point point = Py_Point_At(k, mode);
        call.x.push_back(point.x);
        call.x_vertical.push_back(point.depth);
        call.depth.push_back(PY_Output_Depths.PY_Output_Depth_Vertical(k));
        call.max_deflection.push_back(PY_Output_Depths.PY_Output_Max_Deflection(k));
    }
    Calls.push_back(call);
    if (layer == 1 && Error_Of_Layer_1 > 0) Run_Control.Error_Number = Error_Of_Layer_1;
}

class PyOutputTest : public results_test::Solved_Pile_Test {
protected:

    // The 600-in pile of the fixture in three layers: soft clay to 120 in, sand to 360 in, weak rock below;
    // curves at 12 and 60 in (clay), 240 in (sand) and 480 in (rock).
    void SetUp() override {
        Solved_Pile_Test::SetUp();
        Set_Soil_Model_Keys();
        Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 360.0}, {Weak_Rock_Code, 360.0, 700.0}});
        Set_Depths({12.0, 60.0, 240.0, 480.0});
        Place_Pile_Nodes_Of_The_Analysis();
        Layer_Node_Ranges.Layer_Below_Rock.Fill(false);
        Layer_Node_Ranges.Layer_Below_Rock(3) = true;
        Layer_Node_Ranges.Rock_Layer_Count = 7;
        Calls.clear();
        Error_Of_Layer_1 = 0;
        Set_Py_Model_Test_Hook(Record_Model_Call);
    }
    void TearDown() override { Set_Py_Model_Test_Hook(nullptr); }

    struct Layer {
        int code;
        double top, bottom;
    };
    static void Set_Layers(const std::vector<Layer>& layers) {
        Soil_Layers.i_Number_of_Layers = static_cast<int32_t>(layers.size());
        for (std::size_t a = 0; a < layers.size(); ++a) {
            const int index = static_cast<int>(a) + 1;
            Soil_Layers.i_SoilLayer_py_Type(index) = layers[a].code;
            Soil_Layers.XLayerTop(index) = layers[a].top;
            Soil_Layers.XLayerBottom(index) = layers[a].bottom;
        }
    }
    static void Set_Depths(const std::vector<double>& depths) {
        PY_Output_Depths = PY_Output_Depths_Record{};
        PY_Output_Depths.PY_Print_Mode = 1;
        PY_Output_Depths.Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
        for (std::size_t k = 0; k < depths.size(); ++k)
            PY_Output_Depths.PY_Output_Depth(static_cast<int>(k) + 1) = depths[k];
    }
    struct Output {
        std::vector<std::string> report, plot, messages;
    };
    static Output Report(int mode) {
        Captured_Output output;
        Report_PY_Curves_At_Depths(mode);
        return {output.Report_Lines(), output.Plot_Lines(), output.Message_Lines()};
    }
    // The report of the curves leaves the pile nodes of the analysis, their layers and sections, the increment
    // and the rock bookkeeping as it found them: the nodes of the pile's division as every load case finds them.
    static void Expect_Pile_Nodes_Untouched() {
        const double cosine = std::cos(Pile_Batter_And_Slope.Pile_Batter_Angle);
        EXPECT_EQ(Solver_State.Num_Nodes, results_test::Pile_Node_Count);
        EXPECT_EQ(Solver_State.h, 3.0);
        for (int i = 1; i <= results_test::Pile_Node_Count; ++i) {
            ASSERT_DOUBLE_EQ(Pile_Nodes.X(i), 3.0 * (i - 1)) << i;
            ASSERT_DOUBLE_EQ(Pile_Nodes.X_Vertical(i), 3.0 * (i - 1) * cosine) << i;
        }
        EXPECT_EQ(Pile_Nodes.X(results_test::Pile_Node_Count), results_test::Pile_Length);
        const Layer_Node_Ranges_Record kept = Layer_Node_Ranges;
        Assign_Nodes_To_Layers(results_test::Pile_Node_Count);
        for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
            EXPECT_EQ(kept.i_TopNodeInLayer(a), Layer_Node_Ranges.i_TopNodeInLayer(a)) << a;
            EXPECT_EQ(kept.i_BottomNodeInLayer(a), Layer_Node_Ranges.i_BottomNodeInLayer(a)) << a;
        }
        EXPECT_EQ(Node_Sections.Section_Last_Node(1), results_test::Pile_Node_Count);
        EXPECT_EQ(Layer_Node_Ranges.Rock_Layer_Count, 7) << "the rock bookkeeping of the analysis stays";
    }
    // The pile's nodes, divided as the load cases divide it, with their layers and sections.
    static void Place_Pile_Nodes_Of_The_Analysis() {
        Place_Pile_Nodes(results_test::Pile_Length, results_test::Pile_Increments);
        Assign_Nodes_To_Layers(results_test::Pile_Node_Count);
        Assign_Nodes_To_Sections(results_test::Pile_Node_Count);
    }
};

TEST_F(PyOutputTest, CurvesBeforeTheLoadCasesLayerByLayer) {
    // A battered pile in ground sloping with it: the depths are vertical, the models' X along the pile.
    Pile_Batter_And_Slope = {10.0 * Degree, 10.0 * Degree, 0.0};
    Place_Pile_Nodes_Of_The_Analysis();
    const Output out = Report(PY_Report_Now);
    EXPECT_EQ(out.messages, std::vector<std::string>{Progress_Line});
    std::vector<std::string> report = Heading;
    for (int a = 1; a <= 3; ++a) report.insert(report.end(), {"", ""});  // after each layer's curves
    EXPECT_EQ(out.report, report);
    EXPECT_EQ(out.plot, std::vector<std::string>{Plot_Record("    4", Line_6_Label)});

    ASSERT_EQ(Calls.size(), 3u);
    const double cosine = std::cos(10.0 * Degree);
    struct Expected {
        int layer, first, last;
        std::vector<double> depths;
        int32_t rock_layer_count;
    };
    const Expected expected[] = {{1, 1, 2, {12.0, 60.0}, 0}, {2, 3, 3, {240.0}, 0}, {3, 4, 4, {480.0}, 1}};
    for (int c = 0; c < 3; ++c) {
        const Model_Call& call = Calls[static_cast<std::size_t>(c)];
        const Expected& e = expected[c];
        EXPECT_EQ(call.layer, e.layer);
        EXPECT_EQ(call.first, e.first);
        EXPECT_EQ(call.last, e.last);
        EXPECT_EQ(call.depth, e.depths);
        EXPECT_EQ(call.x_vertical, e.depths);
        for (std::size_t k = 0; k < e.depths.size(); ++k) EXPECT_DOUBLE_EQ(call.x[k], e.depths[k] / cosine);
        EXPECT_EQ(call.rock_layer_count, e.rock_layer_count) << "from the layer's below-rock flag";
        EXPECT_EQ(call.mode, Py_Mode::Print) << "one direction: no effective slope";
    }
    EXPECT_EQ(Run_Control.Error_Number, 0);
    Expect_Pile_Nodes_Untouched();
}

TEST_F(PyOutputTest, Line6CountsTheCurvesTheModelsWrite) {
    struct Case {
        const char* what;
        double effective_slope;  // degrees
        std::vector<Layer> layers;
        int expected;
    };
    // Three points in each of the first two layers, two in the third.
    const Case cases[] = {
        {"sand in both directions, weak rock in one",
         5.0,
         {{Reese_Sand_Code, 0.0, 100.0}, {Weak_Rock_Code, 100.0, 300.0}, {Frozen_Soil_Code, 300.0, 700.0}},
         6 + 3 + 0},
        {"one direction: a curve per point with a model",
         0.0,
         {{Reese_Sand_Code, 0.0, 100.0}, {Weak_Rock_Code, 100.0, 300.0}, {Frozen_Soil_Code, 300.0, 700.0}},
         3 + 3 + 0},
        {"the other clay, sand and c-phi criteria",
         -1.0,
         {{Stiff_Clay_No_Water_K_Code, 0.0, 100.0}, {Cemented_Silt_Code, 100.0, 300.0}, {API_Sand_Code, 300.0, 700.0}},
         6 + 6 + 4},
        {"the one-direction models",
         1.0,
         {{User_Py_Code, 0.0, 100.0}, {Massive_Rock_Code, 100.0, 300.0}, {Elastic_Subgrade_Code, 300.0, 700.0}},
         8},
        {"no layer: no point lies in one", 1.0, {}, 0},
    };
    for (const Case& c : cases) {
        Set_Layers(c.layers);
        Set_Depths({10.0, 50.0, 90.0, 110.0, 200.0, 290.0, 400.0, 500.0});
        Pile_Batter_And_Slope.Effective_Slope_Angle = c.effective_slope * Degree;
        Calls.clear();
        const Output out = Report(PY_Report_Now);
        ASSERT_EQ(out.plot.size(), 1u) << c.what;
        EXPECT_EQ(out.plot[0], Plot_Record(Plot_Int(c.expected), Line_6_Label)) << c.what;
        for (const Model_Call& call : Calls)
            EXPECT_EQ(call.mode, c.effective_slope != 0.0 ? Py_Mode::Print_Both_Directions : Py_Mode::Print);
        // Every layer that holds points is handed to its model, with or without one ("Frz Soil" has none).
        EXPECT_EQ(Calls.size(), c.layers.size()) << c.what;
        EXPECT_EQ(out.report.size(), Heading.size() + 2 * c.layers.size()) << c.what;
    }
}

TEST_F(PyOutputTest, NoDepthWritesTheHeadingAndACountOfZero) {
    Set_Depths({});
    const Output out = Report(PY_Report_Now);
    EXPECT_EQ(out.messages, std::vector<std::string>{Progress_Line});
    EXPECT_EQ(out.report, Heading);
    EXPECT_EQ(out.plot, std::vector<std::string>{Plot_Record("    0", Line_6_Label)});
    EXPECT_TRUE(Calls.empty());
}

TEST_F(PyOutputTest, DepthAboveTheGroundSurfaceIsInputDataError23) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 23 (This error is non-fatal) ****",
        "",
        "p-y curves cannot be generated at depth number 2",
        "The specified depth for the generated p-y curve is 20.000 in",
        "This depth is above the ground surface for this soil profile.",
        "",
        "The elevation of the ground surface is 24.500 in below the top of the pile.",
        "",
    };
    for (int mode : {PY_Report_Now, PY_Report_Test_Depths}) {
        Solver_State.Ground_Surface_Depth = 24.5;
        Set_Depths({24.5, 20.0, 12.0});  // the ground-surface depth itself is accepted
        Run_Control.Error_Number = 0;
        const Output out = Report(mode);
        EXPECT_EQ(Run_Control.Error_Number, 123);
        std::vector<std::string> report = mode == PY_Report_Now ? Heading : std::vector<std::string>{};
        report.insert(report.end(), block.begin(), block.end());
        EXPECT_EQ(out.report, report) << mode;
        std::vector<std::string> messages =
            mode == PY_Report_Now ? std::vector<std::string>{Progress_Line} : std::vector<std::string>{};
        messages.insert(messages.end(), block.begin(), block.end());
        EXPECT_EQ(out.messages, messages) << mode;
        EXPECT_EQ(out.plot, std::vector<std::string>{
                                Plot_Record(Plot_Real(20.0) + "    0", "Line 7:  p-y curve depth, no. p-y points")});
        EXPECT_TRUE(Calls.empty());
        Expect_Pile_Nodes_Untouched();
    }
}

TEST_F(PyOutputTest, TestOfTheDepthsWritesNothingAndLeavesTheNodes) {
    const Output out = Report(PY_Report_Test_Depths);
    EXPECT_TRUE(out.report.empty());
    EXPECT_TRUE(out.plot.empty());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth_Vertical(3), 240.0);
    Expect_Pile_Nodes_Untouched();
}

TEST_F(PyOutputTest, CurvesAfterTheLoadCasesReachTheLargestDeflection) {
    // Largest deflections growing as the square of the depth: e(i) = 1e-4 (i - 1)^2 at node i, 3 in apart.
    for (int i = 1; i <= results_test::Pile_Node_Count; ++i)
        Load_Case_Results.Node_Max_Deflection(i) = 1e-4 * (i - 1) * (i - 1);
    Set_Layers({{Soft_Clay_Code, 0.0, 700.0}});
    Place_Pile_Nodes_Of_The_Analysis();
    Set_Depths({4.5, 300.0, 600.0});
    const Output out = Report(PY_Report_Extended);
    EXPECT_EQ(out.messages, std::vector<std::string>{Progress_Line});
    EXPECT_EQ(out.plot, std::vector<std::string>{Plot_Record("    3", Line_6_Label)});
    ASSERT_EQ(Calls.size(), 1u);
    // 4.5 in lies between nodes 2 and 3: 1e-4 + (4e-4 - 1e-4) / 2; 300 in is node 101; 600 in is the tip.
    const std::vector<double> expected = {2.5e-4, 1.0, 4.0};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(Calls[0].max_deflection[k], expected[k], 1e-12) << k;
        EXPECT_NEAR(PY_Output_Depths.PY_Output_Max_Deflection(static_cast<int>(k) + 1), expected[k], 1e-12);
    }
    Expect_Pile_Nodes_Untouched();

    // A depth below the last node interval keeps 0.
    Set_Depths({610.0});
    Report(PY_Report_Extended);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Max_Deflection(1), 0.0);
}

TEST_F(PyOutputTest, ModelErrorEndsTheReportAndLeavesTheNodes) {
    Error_Of_Layer_1 = 237;
    const Output out = Report(PY_Report_Now);
    EXPECT_EQ(Run_Control.Error_Number, 237);
    ASSERT_EQ(Calls.size(), 1u) << "no layer after the error";
    EXPECT_EQ(out.report, Heading) << "no empty lines after the failed layer";
    Expect_Pile_Nodes_Untouched();
}

}  // namespace
