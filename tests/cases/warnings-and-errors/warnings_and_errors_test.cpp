// Warnings and errors that a run meets end to end, each raised by one small input: an elastic pipe in soft clay
// (pipe-us.inp, pipe-si.inp) with its soil layer or a line or two changed, or the under-reinforced shaft of
// under-reinforced-shaft-us.inp. A run whose only warnings are of one code ends with that code as its status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/case_support.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;

constexpr const char* Folder = "warnings-and-errors";

struct Edit {
    const char* line;
    const char* replacement;
};

struct Message_Case {
    const char* what;
    const char* file;
    const char* soil_layers;  // the SOIL LAYERS block in place of the file's, or none
    std::vector<Edit> edits;
    int status;
    const char* shown;  // a line of the report
};

std::string Input_Of(const Message_Case& c) {
    std::string input = Case_Input(Folder, c.file);
    if (c.soil_layers != nullptr) input = Replace_Block(input, "SOIL LAYERS", "LOADING", c.soil_layers);
    for (const Edit& edit : c.edits) input = Replace_Line(input, edit.line, edit.replacement);
    return input;
}

void Expect_Message(const Message_Case& c) {
    const auto run = test_support::Run_Input(Input_Of(c));
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.messages;
    EXPECT_TRUE(test_support::Contains(run.report, c.shown)) << c.what << "\n" << run.report;
}

class WarningsAndErrors : public case_test::Case_Run_Test {};

// The strength checks of the clay criteria (c in psf or kPa, away from layer interfaces), the friction angle of
// the API sand criteria and the point limit of a moment-curvature curve.
TEST_F(WarningsAndErrors, EachWarningIsRaisedByItsInputAndIsTheRunStatus) {
    const char* const Summary = "The following warning was reported";
    const Message_Case cases[] = {
        {"soft clay, SI, c above 59.85 kPa", "pipe-si.inp", "SOIL LAYERS\n1\n1   0.0  15.0\n7.9  70.0  0.01\n"
         "7.9  70.0  0.01\n", {}, -3042, Summary},
        {"stiff clay with free water, US, c below 500 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n3   0.0  50.0\n60.0  400.0  0.0  500.0\n60.0  400.0  0.0  500.0\n", {}, -3051, Summary},
        {"stiff clay with free water, US, c above 8000 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n3   0.0  50.0\n60.0  9000.0  0.0  500.0\n60.0  9000.0  0.0  500.0\n", {}, -3052, Summary},
        {"stiff clay with free water, SI, c below 23.94 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n3   0.0  15.0\n9.4  20.0  0.0  135000.0\n9.4  20.0  0.0  135000.0\n", {}, -3053, Summary},
        {"stiff clay with free water, SI, c above 383.04 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n3   0.0  15.0\n9.4  400.0  0.0  135000.0\n9.4  400.0  0.0  135000.0\n", {}, -3054, Summary},
        {"stiff clay without free water, US, c below 500 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n4   0.0  50.0\n60.0  400.0  0.0\n60.0  400.0  0.0\n", {}, -3061, Summary},
        {"stiff clay without free water, US, c above 8000 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n4   0.0  50.0\n60.0  9000.0  0.0\n60.0  9000.0  0.0\n", {}, -3062, Summary},
        {"stiff clay without free water, SI, c below 23.94 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n4   0.0  15.0\n9.4  20.0  0.0\n9.4  20.0  0.0\n", {}, -3063, Summary},
        {"stiff clay without free water, SI, c above 383.04 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n4   0.0  15.0\n9.4  400.0  0.0\n9.4  400.0  0.0\n", {}, -3064, Summary},
        {"stiff clay without free water with k, US, c below 500 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n5   0.0  50.0\n60.0  400.0  0.0  500.0\n60.0  400.0  0.0  500.0\n", {}, -3261, Summary},
        {"stiff clay without free water with k, US, c above 8000 psf", "pipe-us.inp",
         "SOIL LAYERS\n1\n5   0.0  50.0\n60.0  9000.0  0.0  500.0\n60.0  9000.0  0.0  500.0\n", {}, -3262, Summary},
        {"stiff clay without free water with k, SI, c below 23.94 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n5   0.0  15.0\n9.4  20.0  0.0  135000.0\n9.4  20.0  0.0  135000.0\n", {}, -3263, Summary},
        {"stiff clay without free water with k, SI, c above 383.04 kPa", "pipe-si.inp",
         "SOIL LAYERS\n1\n5   0.0  15.0\n9.4  400.0  0.0  135000.0\n9.4  400.0  0.0  135000.0\n", {}, -3264, Summary},
        {"API sand, friction angle above 48 degrees (k given)", "pipe-us.inp",
         "SOIL LAYERS\n1\n7   0.0  50.0\n60.0  50.0  60.0\n60.0  50.0  60.0\n", {}, -303, Summary},
        {"moment-curvature curve at its point limit", "under-reinforced-shaft-us.inp", nullptr, {}, -305,
         "Warning: 150 values were calculated for moment-curvature for axial thrust 1."},
    };
    for (const Message_Case& c : cases) Expect_Message(c);
}

// Errors of the soil models and of the load-case iteration, and the refusal of a moment-curvature analysis
// without thrusts. Not in the table: Input Data Error 5 in its rock wording and Input Data Error 31, which no
// input can reach. They stop a massive-rock or weak-rock layer asked for its strength or RQD below the deepest
// profile point, but the profile reaches the pile tip (Input Data Error 18), printed curves lie above the tip
// (Input Data Error 30), and the models ask only at the depths of nodes and printed curves.
TEST_F(WarningsAndErrors, EachErrorIsRaisedByItsInput) {
    const Edit Interaction = {"ComputeInteraction NO", "ComputeInteraction YES\nAASHTO"};
    const Message_Case cases[] = {
        // A strength of zero below the top of an API soft clay layer.
        {"Input Data Error 71", "pipe-us.inp",
         "SOIL LAYERS\n1\n2   0.0  50.0\n50.0  0.0  0.02  0.5\n50.0  0.0  0.02  0.5\n", {}, 171,
         "**** Input Data Error No. 71 ****"},
        {"Input Data Error 87, ComputeEIOnly NO", "pipe-us.inp", nullptr,
         {Interaction, {"ComputeShearCapacity NO", "ComputeShearCapacity NO\nComputeEIOnly NO"}}, 187,
         "          moment-curvature analysis that ComputeEIOnly NO asks for has no thrust to analyse the"},
        {"Input Data Error 87, ComputeEIOnly YES", "under-reinforced-shaft-us.inp", nullptr, {Interaction}, 187,
         "          moment-curvature analysis that ComputeEIOnly YES asks for has no thrust to analyse the"},
        // Values near the largest number, whose overflow once reached Runtime Errors 28 (a pile-head shear: the
        // first pass gave no deflection), 33 and 35 (a soft clay's strength and strain factor: pu / y50 was
        // infinity over infinity): they are refused before the analysis, and those errors stay as backstops.
        {"Input Data Error 74, a pile-head shear", "pipe-us.inp", nullptr,
         {{"1  1  10000.0  0.0  0.0  1", "1  1  1.0E308  0.0  0.0  1"}}, 174,
         "Problem:  The value 1.0000+308 in load case 1 of the LOADING block is larger in magnitude than 1.0E+30,"},
        {"Input Data Error 74, a soft clay's strength", "pipe-us.inp",
         "SOIL LAYERS\n1\n1   0.0  50.0\n50.0  1.7E308  1.0E308\n50.0  1.7E308  1.0E308\n", {}, 174,
         "Problem:  The value 1.7000+308 in the top line of soil layer 1 (SoftClay) is larger in magnitude than"},
        {"Input Data Error 74, a soft clay's strength with J", "pipe-us.inp",
         "SOIL LAYERS\n1\n2   0.0  50.0\n50.0  1.7E308  1.0E308  0.5\n50.0  1.7E308  1.0E308  0.5\n", {}, 174,
         "Problem:  The value 1.7000+308 in the top line of soil layer 1 (SoftClyJ) is larger in magnitude than"},
        // A y-multiplier of zero divides the deflection by zero.
        {"Runtime Error 36", "pipe-us.inp",
         "SOIL LAYERS\n1\n2   0.0  50.0\n50.0  400.0  0.0  0.5\n50.0  400.0  0.0  0.5\n",
         {{"UsePYModifiers NO", "UsePYModifiers YES"},
          {"LOADING", "GROUP EFFECT FACTORS\n2\n1   0.0  1.0  0.0\n2  50.0  1.0  0.0\nLOADING"}},
         236, "**** Runtime Error No 36. ****"},
        // Strengths of opposite sign near the largest number, whose difference overflowed into a strength that
        // was not a number (Runtime Error 38): refused before the analysis.
        {"Input Data Error 74, strengths of opposite sign", "pipe-si.inp",
         "SOIL LAYERS\n1\n2   0.0  15.0\n7.9  1.7E308  0.0  0.5\n7.9  -1.7E308  0.0  0.5\n", {}, 174,
         "The analysis ended due to input error No. 74."},
    };
    for (const Message_Case& c : cases) Expect_Message(c);
}

// A lateral analysis without a load case has nothing to compute, and the stiffness matrix is computed for the
// loads of load case 1: both are refused. The pushover and the buckling analysis load the pile with trials of
// their own, so they still run without one. A file without a LOADING block has no load case, also after a call
// that had some.
TEST_F(WarningsAndErrors, ALateralRunWithoutALoadCaseRunsOnlyAnalysesThatLoadThePileThemselves) {
    const std::string example_folder = RAMLO_EXAMPLES_DIR;
    const auto example = [&](const char* name) { return test_support::Read_File(example_folder + "/" + name); };
    const std::string nothing = "          so this lateral analysis has nothing to compute.";
    const std::string matrix = "          but the pile-head stiffness matrix (ComputeKmatrix YES) is computed for the";
    struct Case {
        const char* what;
        std::string input;
        int status;
        std::string shown;  // a line of the report
    };
    const Case cases[] = {
        {"a LOADING block of 0 load cases", Replace_Block(Case_Input(Folder, "pipe-us.inp"), "LOADING", "END",
                                                          "LOADING\n0\n"),
         106, nothing},
        {"no LOADING block", Replace_Block(Case_Input(Folder, "pipe-us.inp"), "LOADING", "END", ""), 106, nothing},
        {"no load case for the stiffness matrix",
         Replace_Block(example("pile-head-stiffness-us.inp"), "LOADING", "FOUNDATION STIFFNESS",
                       "LOADING\n0\n"),
         106, matrix},
        {"a pushover without load cases",
         Replace_Block(example("pushover-si.inp"), "LOADING", "PILE PUSHOVER ANALYSIS DATA", "LOADING\n0\n"), 0,
         "The analysis ended normally. "},
        {"a buckling analysis without a LOADING block",
         Replace_Block(example("pile-buckling-us.inp"), "LOADING", "DATA PILE BUCKLING ANALYSIS", ""), 0,
         "The analysis ended normally. "},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(c.input);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.messages;
        EXPECT_TRUE(test_support::Contains(run.report, c.shown)) << c.what << "\n" << run.report;
        if (c.status == 106) {
            EXPECT_TRUE(test_support::Contains(run.report, "**** Input Data Error No. 6 ****")) << c.what;
        }
    }
    // After a call with two load cases, a pushover without a LOADING block runs no load case of that call.
    const std::string pushover = example("pushover-si.inp");
    const auto alone = test_support::Run_Input(
        Replace_Block(pushover, "LOADING", "PILE PUSHOVER ANALYSIS DATA", ""));
    test_support::Run_Input(pushover);
    const auto after = test_support::Run_Input(
        Replace_Block(pushover, "LOADING", "PILE PUSHOVER ANALYSIS DATA", ""));
    EXPECT_EQ(after.status, 0);
    EXPECT_FALSE(test_support::Contains(after.report, "Computed Values of Pile Loading and Deflection"))
        << after.report;
    EXPECT_EQ(after.plot, alone.plot);
}

// "ComputeInteraction YES" is refused only where no thrust list would be built: a run with the sections' elastic
// stiffness needs none, and an LRFD run builds its own from its load combinations.
TEST_F(WarningsAndErrors, InteractionRunsWhereTheRunHasItsThrusts) {
    const std::string interaction = "ComputeInteraction YES\nAASHTO";
    const auto elastic = test_support::Run_Input(Replace_Line(Case_Input(Folder, "pipe-us.inp"), "ComputeInteraction NO",
                                                              interaction));
    EXPECT_EQ(elastic.status, 0) << elastic.messages;
    const std::string lrfd = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/lrfd-steel-pipe-us.inp");
    const auto run = test_support::Run_Input(Replace_Line(lrfd, "ComputeInteraction NO", interaction));
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(test_support::Contains(run.report, "Number of Axial Thrust Force Values Determined from LRFD"))
        << run.report;
}

}  // namespace
