// Depths of the input that lie on nodes of the pile. A node at a layer boundary belongs to the lower layer, a
// node at a section boundary to the upper section, a node on a soil-movement profile point takes the point's
// movement and a printed p-y depth on a node is that node, however the computed node depth rounds. So a run
// with a boundary written on a node equals the run with the boundary a nanometre to the side the rule gives
// the node, and a US customary file and its exact SI translation agree as closely with their boundaries on
// nodes as with them off.
//
// The files: an 18 m pipe in 100 increments of 0.18 m in soft clay over stiff clay meeting at 3.6 m, where
// node 21 computes to 3.5999999999999996 m; a 70 ft two-section pipe in 90 increments with the layer boundary
// on node 28 (21 ft) and the section boundary on node 55 (42 ft), in US units and in SI, where the nodes of
// the US file compute below both boundaries and those of the SI file above them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cases/case_support.h"
#include "state/layer_node_ranges.h"
#include "state/load_case_results.h"
#include "state/node_sections.h"
#include "state/node_soil_movement.h"
#include "state/py_output_depths.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;

constexpr const char* Folder = "boundaries-on-nodes";

std::string Base_Input() { return Case_Input(Folder, "soft-clay-over-stiff-clay-si.inp"); }

std::string With_Increments(const std::string& text, int increments) {
    return Replace_Block(text, "NumberPileIncrements", "IterationsLimit",
                         "NumberPileIncrements\n" + std::to_string(increments));
}

// The soft clay ends, and the stiff clay begins, at `depth`.
std::string Layer_Boundary_At(const std::string& depth) {
    const std::string layers = Replace_Line(Base_Input(), "1   0.0  3.6", "1   0.0  " + depth);
    return Replace_Line(layers, "4   3.6  20.0", "4   " + depth + "  20.0");
}

// The lines of section `number`: an elastic 610 mm pipe of `length` m with a wall of 12.7 mm, or 25.4 mm when
// `thick`.
std::string Pipe_Section(int number, const std::string& length, bool thick) {
    const std::string wall = thick ? "25.4\n25.4\n46649.0\n46649.0\n1.996591E9\n1.996591E9\n"
                                   : "12.7\n12.7\n23831.2\n23831.2\n1.063255E9\n1.063255E9\n";
    return std::to_string(number) + "\n11\n" + length + "\n3\n200000000.0\n610.0\n610.0\n" + wall;
}

std::string With_Sections(const std::string& text, const std::string& sections) {
    return Replace_Block(text, "SECTIONS", "SOIL LAYERS", "SECTIONS\n" + sections);
}

// 90 increments of 0.2 m; the thick wall from the head to `depth`, the thin one below it down to 18 m. Node 13
// computes to 2.4000000000000004 m.
std::string Section_Boundary_At(const std::string& depth) {
    char lower[32];
    std::snprintf(lower, sizeof lower, "%.9f", 18.0 - std::stod(depth));
    const std::string sections = "2\n" + Pipe_Section(1, depth, true) + Pipe_Section(2, lower, false);
    return With_Increments(With_Sections(Base_Input(), sections), 90);
}

// The soil moves 50 mm at `depth`, the first point of its profile, and less linearly down to none at the tip;
// above that depth it stands still.
std::string Soil_Movement_From(const std::string& depth) {
    const std::string option = Replace_Line(Base_Input(), "UseSoilMovement NO", "UseSoilMovement ONE");
    return Replace_Line(option, "END", "SOIL MOVEMENTS\n2\n1  " + depth + "  50.0\n2  18.0  0.0\nEND");
}

bool Node_21_In_The_Stiff_Clay() {
    return Layer_Node_Ranges.i_TopNodeInLayer(2) == 21 && Layer_Node_Ranges.i_BottomNodeInLayer(1) == 20;
}
bool Node_13_In_The_Thick_Wall() {
    return Node_Sections.Node_Section(13) == 1 && Node_Sections.Section_Last_Node(1) == 13 &&
           Node_Sections.Section_First_Node(2) == 14;
}
bool Node_21_Moves_With_The_First_Point() { return Node_Soil_Movement.Y_Soil(21) == 0.05; }

struct Boundary_Case {
    const char* what;
    std::string (*input)(const std::string& depth);
    const char* on_node;
    const char* rule_side;   // a nanometre off the node, to the side that the rule gives the node
    const char* other_side;  // a nanometre off the node, to the other side
    bool (*node_on_rule_side)();
};
const Boundary_Case Boundary_Cases[] = {
    {"layer boundary", Layer_Boundary_At, "3.6", "3.599999999", "3.600000001", Node_21_In_The_Stiff_Clay},
    {"section boundary", Section_Boundary_At, "2.4", "2.400000001", "2.399999999", Node_13_In_The_Thick_Wall},
    {"soil-movement profile point", Soil_Movement_From, "3.6", "3.599999999", "3.600000001",
     Node_21_Moves_With_The_First_Point},
};

class BoundariesOnNodesCase : public case_test::Case_Run_Test {
protected:
    // The head deflection of a run that must end normally.
    double Head_Deflection(const std::string& input, const std::string& what) {
        SetUp();
        const auto run = test_support::Run_Input(input);
        EXPECT_EQ(run.status, 0) << what << "\n" << run.messages;
        return Load_Case_Results.Case_Head_Deflection(1);
    }
};

TEST_F(BoundariesOnNodesCase, ABoundaryOnANodeGivesTheNodeTheSideOfTheRule) {
    for (const Boundary_Case& c : Boundary_Cases) {
        const double other = Head_Deflection(c.input(c.other_side), std::string(c.what) + " " + c.other_side);
        const double rule = Head_Deflection(c.input(c.rule_side), std::string(c.what) + " " + c.rule_side);
        const double on_node = Head_Deflection(c.input(c.on_node), std::string(c.what) + " " + c.on_node);
        EXPECT_TRUE(c.node_on_rule_side()) << c.what;
        EXPECT_NEAR(on_node, rule, 1e-6 * std::fabs(rule)) << c.what;
        // The side matters: a node's layer, section or movement moves the head by tenths of a percent and more.
        EXPECT_GT(std::fabs(on_node - other), 1e-3 * std::fabs(rule)) << c.what;
    }
}

// A 7.5 m pile in 44 increments, whose tip node lies at 7.5 m but 44 h computes to 7.499999999999999 m: the
// largest deflection at a printed depth on a node, to which the extended curve reaches, is the node's own, at
// the tip too.
TEST_F(BoundariesOnNodesCase, APrintedDepthOnANodeTakesTheNodesLargestDeflection) {
    std::string input = With_Increments(Replace_Line(Base_Input(), "18.0", "7.5"), 44);
    input = Replace_Line(input, "PrintPYCurves NO", "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES");
    input = Replace_Line(input, "LOADING", "DEPTHS OF PRINTED P-Y CURVES\n2\n1  1.875\n2  7.5\nLOADING");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.messages;
    const Load_Case_Results_Record& r = Load_Case_Results;
    EXPECT_GT(std::fabs(r.Node_Max_Deflection(45)), 1e-3);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Max_Deflection(1), r.Node_Max_Deflection(12));
    EXPECT_EQ(PY_Output_Depths.PY_Output_Max_Deflection(2), r.Node_Max_Deflection(45));
}

// Three sections whose lengths add up to a little more or a little less than the 18 m they make as written
// (3.6 + 12.8 + 1.6 to 18.000000000000004 m, 2.4 + 13.7 + 1.9 to 17.999999999999996 m): a soil profile that
// ends at the tip as written reaches it, and a p-y curve printed at the tip as written lies on the pile.
TEST_F(BoundariesOnNodesCase, ADepthWrittenAtTheTipIsAtTheTip) {
    const auto three_sections = [](const char* first, const char* second, const char* third) {
        return With_Sections(Base_Input(), "3\n" + Pipe_Section(1, first, false) + Pipe_Section(2, second, false) +
                                               Pipe_Section(3, third, false));
    };
    const std::string soil_to_tip =
        Replace_Line(three_sections("3.6", "12.8", "1.6"), "4   3.6  20.0", "4   3.6  18.0");
    const std::string curve_at_tip =
        Replace_Line(Replace_Line(three_sections("2.4", "13.7", "1.9"), "PrintPYCurves NO", "PrintPYCurves YES"),
                     "LOADING", "DEPTHS OF PRINTED P-Y CURVES\n1\n1  18.0\nLOADING");
    for (const std::string& input : {soil_to_tip, curve_at_tip}) {
        SetUp();
        const auto run = test_support::Run_Input(input);
        EXPECT_EQ(run.status, 0) << run.report;
    }
}

// Head deflection (in or m) and largest moment (in-lbs or kN-m) of a run of the pair, and whether node 28
// began the stiff clay and node 55 ended the thick wall.
struct Pair_Run {
    double head_deflection = 0.0;
    double largest_moment = 0.0;
    bool boundaries_on_nodes_kept = false;
};

class ShaftPairCase : public case_test::Case_Run_Test {
protected:
    Pair_Run Run(const std::string& input, const std::string& what) {
        SetUp();
        const auto run = test_support::Run_Input(input);
        EXPECT_EQ(run.status, 0) << what << "\n" << run.messages;
        return {Load_Case_Results.Case_Head_Deflection(1), Load_Case_Results.Case_Max_Moment(1),
                Layer_Node_Ranges.i_TopNodeInLayer(2) == 28 && Node_Sections.Section_Last_Node(1) == 55};
    }
};

// Both boundaries 0.3 ft (0.09144 m) deeper, between nodes.
std::string Us_Off_Nodes(const std::string& text) {
    std::string off = Replace_Line(text, "1   0.0  21.0", "1   0.0  21.3");
    off = Replace_Line(off, "4   21.0  80.0", "4   21.3  80.0");
    return Replace_Line(Replace_Line(off, "42.0", "42.3"), "28.0", "27.7");
}
std::string Si_Off_Nodes(const std::string& text) {
    std::string off = Replace_Line(text, "1   0.0  6.4008", "1   0.0  6.49224");
    off = Replace_Line(off, "4   6.4008  24.384", "4   6.49224  24.384");
    return Replace_Line(Replace_Line(off, "12.8016", "12.89304"), "8.5344", "8.44296");
}

double Relative_Difference(double si, double us_in_si) { return std::fabs(si - us_in_si) / std::fabs(si); }

TEST_F(ShaftPairCase, UsAndSiFilesAgreeWithTheirBoundariesOnNodesAsWellAsOff) {
    constexpr double Metres_Per_Inch = 0.0254;
    constexpr double Kilonewton_Metres_Per_Inch_Pound = 4.4482216152605e-3 * 0.0254;
    const std::string us = Case_Input(Folder, "shaft-us.inp");
    const std::string si = Case_Input(Folder, "shaft-si.inp");

    const Pair_Run us_on = Run(us, "US, boundaries on nodes");
    const Pair_Run si_on = Run(si, "SI, boundaries on nodes");
    const Pair_Run us_off = Run(Us_Off_Nodes(us), "US, boundaries off nodes");
    const Pair_Run si_off = Run(Si_Off_Nodes(si), "SI, boundaries off nodes");
    EXPECT_TRUE(us_on.boundaries_on_nodes_kept);
    EXPECT_TRUE(si_on.boundaries_on_nodes_kept);

    // Off the nodes the two differ only by the paths of their iterations (both start from the same initial
    // modulus in their own units): up to a factor two of that is as close.
    const double deflection_on =
        Relative_Difference(si_on.head_deflection, Metres_Per_Inch * us_on.head_deflection);
    const double deflection_off =
        Relative_Difference(si_off.head_deflection, Metres_Per_Inch * us_off.head_deflection);
    const double moment_on =
        Relative_Difference(si_on.largest_moment, Kilonewton_Metres_Per_Inch_Pound * us_on.largest_moment);
    const double moment_off =
        Relative_Difference(si_off.largest_moment, Kilonewton_Metres_Per_Inch_Pound * us_off.largest_moment);
    EXPECT_LT(deflection_off, 1e-5);
    EXPECT_LT(moment_off, 1e-5);
    EXPECT_LE(deflection_on, 2.0 * deflection_off);
    EXPECT_LE(moment_on, 2.0 * moment_off);
}

}  // namespace
