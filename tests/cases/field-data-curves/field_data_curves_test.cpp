// The two p-y models whose curves come from field data, through whole runs: user p-y curves that are a straight
// line act as an elastic subgrade, and a Piedmont residual soil under soft clay with its curves printed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"

namespace {

using case_test::Replace_Block;
using case_test::Replace_Line;
using test_support::Contains;
using test_support::Read_File;

const std::string Example = std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layered-us.inp";
const std::string One_Free_Head_Case = "LOADING\n1\n1  1  15000.0  0.0  0.0  1\n";

std::string With_Soil(const std::string& soil_layers) {
    return Replace_Block(Replace_Block(Read_File(Example), "SOIL LAYERS", "LOADING", soil_layers), "LOADING", "END",
                         One_Free_Head_Case);
}

class FieldDataCurves : public case_test::Case_Run_Test {};

TEST_F(FieldDataCurves, StraightUserCurvesActAsAnElasticSubgrade) {
    // p = 2400 y up to 10 in over the whole pile is the subgrade k = 100 pci x 24 in: the long free-head pile
    // (EI = 29e6 x 2549.35 lb-in^2, 60 ft) deflects 2 V beta / k at its head.
    const std::string curve = "50.0  2\n0.0  0.0\n10.0  24000.0\n";
    const auto user = test_support::Run_Input(With_Soil("SOIL LAYERS\n1\n17  0.0  60.0\n" + curve + curve));
    ASSERT_EQ(user.status, 0) << user.report;
    const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
    const double k = 2400.0;
    const double beta = std::pow(k / (4.0 * 29.0e6 * 2549.35), 0.25);
    EXPECT_NEAR(solved.head_deflection, 2.0 * 15000.0 * beta / k, 0.003 * 0.118643);
    EXPECT_NEAR(solved.head_deflection, 0.118643, 0.003 * 0.118643);
    case_test::Expect_Equilibrium(solved, 1, "user p-y curves");

    const auto subgrade =
        test_support::Run_Input(With_Soil("SOIL LAYERS\n1\n16  0.0  60.0\n50.0  100.0\n50.0  100.0\n"));
    ASSERT_EQ(subgrade.status, 0);
    EXPECT_NEAR(case_test::Evaluate_Solution().head_deflection, solved.head_deflection, 1e-9 * solved.head_deflection);
}

TEST_F(FieldDataCurves, PiedmontUnderSoftClayWithItsCurvesPrinted) {
    // Soft clay 0-10 ft over a residual soil of N60 = 10 (Epy = 220 pci; the curve levels off at
    // 0.0081120 x 220 x 24^2 = 1027.956 lb/in), with user curves below 40 ft.
    const std::string curve = "60.0  3\n0.0  0.0\n0.5  3000.0\n2.0  6000.0\n";
    std::string text = With_Soil("SOIL LAYERS\n3\n1   0.0  10.0\n55.0  300.0  0.02\n55.0  600.0  0.02\n"
                                 "12  10.0  40.0\n65.0  1  10.0  0.0  0.0  0.0\n65.0  1  10.0  0.0  0.0  0.0\n"
                                 "17  40.0  60.0\n" + curve + curve);
    text = Replace_Line(text, "PrintPYCurves NO", "PrintPYCurves YES");
    text = Replace_Line(text, "END", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 20.0\n2 50.0\nEND");
    const auto run = test_support::Run_Input(text);
    ASSERT_EQ(run.status, 0) << run.report;
    case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), 1, "Piedmont");
    EXPECT_TRUE(Contains(run.report, "p-y Curve Computed Using the Piedmont Residual Soil Criteria"));
    EXPECT_TRUE(Contains(run.report, "p-y Curve Computed by Interpolation Between User-input Curves"));
    const std::vector<std::string> plot = run.Plot_Lines();
    bool plateau = false, user_end = false;
    for (const std::string& record : plot) {
        if (record.size() < 120) continue;
        const std::string label = record.substr(119);
        if (label == "Line 8(17): y(in), p(lb/in), for Piedmont residual soil")
            plateau = std::fabs(std::stod(record.substr(15, 15)) - 1027.956) < 1e-3;
        // The user curve printed to 0.1 b = 2.4 in, flat at 6000 lb/in beyond its last point.
        if (label == "Line 8(17): y(in), p(lb/in), for user-input p-y curve")
            user_end = record.substr(0, 30) == "  2.4000000E+00  6.0000000E+03";
    }
    EXPECT_TRUE(plateau);
    EXPECT_TRUE(user_end);
}

TEST_F(FieldDataCurves, AUserCurveThatDoesNotRiseIsRefusedAtReading) {
    const std::string good = "50.0  2\n0.0  0.0\n10.0  24000.0\n";
    const std::string flat = "50.0  2\n0.0  0.0\n0.0  24000.0\n";
    const auto run = test_support::Run_Input(With_Soil("SOIL LAYERS\n1\n17  0.0  60.0\n" + good + flat));
    EXPECT_EQ(run.status, 176);
    EXPECT_TRUE(Contains(run.report, "**** Input Data Error No. 76 ****"));
    EXPECT_TRUE(Contains(run.report, "of the user p-y curve at the bottom of layer 1 is not greater than"));
}

}  // namespace
