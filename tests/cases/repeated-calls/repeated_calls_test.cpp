// Calls of LGO one after the other in one process, as a front end makes them. A file gives the same outputs
// whatever ran before it: an option the file leaves out has its default, and a block it leaves out is empty,
// however the call before set them, and also after a call that ended with an input error.
//
// The file: a pipe pile in soft clay over sand under two load cases, with only the options every run needs.
// Each earlier call is that file with one option set and the block it reads; each changes the later call's
// results or report if anything of it is left behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cases/case_support.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Line;
using test_support::Run_Input;

using Edits = std::vector<std::pair<std::string, std::string>>;  // a line of the file and its replacement

std::string Edited(std::string text, const Edits& edits) {
    for (const auto& [line, replacement] : edits) text = Replace_Line(text, line, replacement);
    return text;
}

// The edits that set an option and add the block it reads.
Edits Option_With_Block(const std::string& option_lines, const std::string& block_lines) {
    Edits edits{{"Units USCS", "Units USCS\n" + option_lines}};
    if (!block_lines.empty()) edits.push_back({"END", block_lines + "END"});
    return edits;
}

TEST(RepeatedCalls, AFileGivesWhatItGivesInAFreshProcessWhateverTheCallBeforeSet) {
    const std::string file = Case_Input("repeated-calls", "pipe-pile-only-required-options.inp");
    const test_support::Run_Result fresh = Run_Input(file);
    ASSERT_EQ(fresh.status, 0) << fresh.messages;

    struct Earlier_Call {
        const char* what;
        Edits edits;
        int32_t status = 0;  // of the earlier call
    };
    const Earlier_Call earlier_calls[] = {
        {"p-y modifiers",
         Option_With_Block("UsePYModifiers YES", "GROUP EFFECT FACTORS\n2\n1 0.0 0.5 1.5\n2 70.0 0.5 1.5\n")},
        {"soil movement, one profile",
         Option_With_Block("UseSoilMovement ONE", "SOIL MOVEMENTS\n3\n1 0.0 2.0\n2 10.0 1.0\n3 20.0 0.0\n")},
        {"soil movement, a profile per load case",
         Option_With_Block("UseSoilMovement ALL", "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 20.0 0.0\n2\n1 0.0 2.0\n2 20.0 0.0\n")},
        // The LOADING block is the file's last: its distributed loads follow its load cases.
        {"distributed load, one profile", Option_With_Block("UseDistributedLoading ONE", "2\n1 0.0 20.0\n2 20.0 20.0\n")},
        {"distributed load, a profile per load case",
         Option_With_Block("UseDistributedLoading ALL", "2\n1 0.0 20.0\n2 20.0 20.0\n2\n1 0.0 10.0\n2 20.0 0.0\n")},
        {"layering correction", Option_With_Block("UseLayeringCorrection YES\nUseinSoilsofSameType YES", "")},
        {"tip shear", Option_With_Block("UseTipShear YES", "TIP SHEAR\n3\n1 0.0 0.0\n2 0.1 5000.0\n3 1.0 10000.0\n")},
        {"tip moment", Option_With_Block("UseTipMoment YES", "TIP MOMENT\n3\n1 0.0 0.0\n2 0.001 1.0E6\n3 0.01 5.0E6\n")},
        {"stiffness matrix", Option_With_Block("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n0\n4\n0\n")},
        {"pushover", Option_With_Block("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n4\n1.0\n0.1\n50000.0\n")},
        {"buckling",
         Option_With_Block("ComputePileBuckling YES",
                           "DATA PILE BUCKLING ANALYSIS\n0\n3\n1000.0\n0.0\n0.0\n0.0\n10000.0\n100000.0\n")},
        {"LRFD",
         Option_With_Block("UseLRFD YES", "LRFD LOADS\n1\n1 1 15000.0 0.0 50000.0 0\nLRFD FACTORS AND CASES\n1\n"
                                          "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n")},
        {"interaction", Option_With_Block("ComputeInteraction YES\nAASHTO", "")},
        {"cyclic loading", Option_With_Block("Loading CYCLIC\n100", "")},
        {"summary and narrow report", Option_With_Block("PrintSummaryOnly YES\nPrintNarrowReport YES", "")},
        {"nonlinear bending stiffness", Option_With_Block("ComputeEIOnly NO", "")},
        {"batter and slope",
         Option_With_Block("UseOpppositeDirectionLoadforBatterandSoilMovement NO", "PILE BATTER AND SLOPE\n5.0\n10.0\n")},
        {"printed and extended p-y curves",
         {{"PrintPYCurves NO", "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES"},
          {"END", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0\nEND"}}},
        {"an input error after options and blocks were read",
         Option_With_Block("UsePYModifiers YES\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES",
                           "GROUP EFFECT FACTORS\n1\n1 0.0 0.5 1.5\nSOIL MOVEMENTS\n2\n1 0.0 2.0\n2 20.0 0.0\n"
                           "FOUNDATION STIFFNESS\n0\n4\n0\nNOT A BLOCK\n"),
         199},
    };
    for (const Earlier_Call& earlier : earlier_calls) {
        const test_support::Run_Result first = Run_Input(Edited(file, earlier.edits));
        EXPECT_EQ(first.status, earlier.status) << earlier.what << "\n" << first.messages;
        test_support::Expect_Same_Run(Run_Input(file), fresh, std::string("after a call with ") + earlier.what);
    }
}

}  // namespace
