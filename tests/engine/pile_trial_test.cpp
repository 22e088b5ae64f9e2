// The kinds of pile trial: the switches of each analysis that iterates the pile, and what they change in a trial.

#include "engine/pile_trial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/messages.h"
#include "state/distributed_load_profiles.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

constexpr Soil_Movement_Source By_Option = Soil_Movement_Source::Per_Load_Case_Option;
constexpr Soil_Movement_Source Profile_0 = Soil_Movement_Source::Profile_0_When_Given;

// What each analysis does where its trials differ from a load case. The length study repeats the load case with a
// shorter pile; the pushover and stiffness-matrix steps start from the initial moduli alone; the stiffness steps
// give up at the deflection limit from the sixth pass on; only a load
// case writes iteration lines, clears the warning log, sets the elastic stiffness, applies factored LRFD loads,
// runs the massive-rock layers in its set-up, checks for layers without nodes and keeps the depth values of the
// load-case loop (every other kind may follow a change of the pile).
TEST(PileTrialKinds, EachKindHasTheSwitchesOfItsAnalysis) {
    struct Case {
        Trial_Kind kind;
        const char* name;
        Pile_Trial_Switches expected;
    };
    const Case cases[] = {
        {Trial_Kind::Load_Case, "load case", {true, true, By_Option, true, true, true, true, true, 11, true, true}},
        {Trial_Kind::Length_Study, "length study",
         {false, false, By_Option, false, false, true, false, false, 11, false, false}},
        {Trial_Kind::Pushover_Step, "pushover step",
         {false, false, Profile_0, false, false, false, true, false, 11, false, false}},
        {Trial_Kind::Stiffness_Step, "stiffness-matrix step",
         {false, false, Profile_0, false, false, false, true, false, 6, false, false}},
        {Trial_Kind::Buckling_Step, "buckling step",
         {false, false, Profile_0, false, false, true, false, false, 11, false, false}},
    };
    for (const Case& c : cases) {
        const Pile_Trial_Switches& s = Switches_For(c.kind);
        const Pile_Trial_Switches& e = c.expected;
        EXPECT_EQ(s.set_elastic_stiffness, e.set_elastic_stiffness) << c.name;
        EXPECT_EQ(s.factored_lrfd_loads, e.factored_lrfd_loads) << c.name;
        EXPECT_EQ(s.soil_movement, e.soil_movement) << c.name;
        EXPECT_EQ(s.clear_warning_log, e.clear_warning_log) << c.name;
        EXPECT_EQ(s.massive_rock_in_setup, e.massive_rock_in_setup) << c.name;
        EXPECT_EQ(s.initial_py_curves, e.initial_py_curves) << c.name;
        EXPECT_EQ(s.test_not_a_number, e.test_not_a_number) << c.name;
        EXPECT_EQ(s.write_iteration_lines, e.write_iteration_lines) << c.name;
        EXPECT_EQ(s.deflection_limit_from_pass, e.deflection_limit_from_pass) << c.name;
        EXPECT_EQ(s.check_layers_without_nodes, e.check_layers_without_nodes) << c.name;
        EXPECT_EQ(s.joins_caller_depth_values, e.joins_caller_depth_values) << c.name;
    }
}

class PileTrial : public ::testing::Test {
protected:

    // A long elastic pile, EI = 1e11 lb-in2, under a head shear of 10 kips.
    void SetUp() override {
        test_support::Set_Up_Elastic_Pile({600.0, 200, 4.0e6, 2.5e4});
        test_support::Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    }
    static Pile_Trial Trial_Of(Trial_Kind kind) {
        Pile_Trial trial;
        trial.kind = kind;
        trial.load_case = 1;
        trial.head = Load_Case_Head(1);
        return trial;
    }
};

// Every kind solves the same pile to the same head deflection, whatever load terms an earlier analysis left in
// the nodes; each leaves the traces of its own switches.
TEST_F(PileTrial, EveryKindSolvesThePileWithItsOwnSideEffects) {
    Pile_Trial load_case = Trial_Of(Trial_Kind::Load_Case);
    {
        Captured_Output output;
        ASSERT_EQ(Run_Pile_Trial(load_case).ending, Trial_Ending::Converged);
    }
    const double head_deflection = Pile_Nodes.Y(1);
    for (Trial_Kind kind : {Trial_Kind::Load_Case, Trial_Kind::Length_Study, Trial_Kind::Pushover_Step,
                            Trial_Kind::Stiffness_Step, Trial_Kind::Buckling_Step}) {
        const Pile_Trial_Switches& switches = Switches_For(kind);
        Record_Warning(-302);
        Pile_Nodes.EI_Elastic.Fill(-1.0);
        Pile_Nodes.W.Fill(250.0);
        Pile_Nodes.W2.Fill(250.0);
        Captured_Output output;
        const Trial_Result result = Run_Pile_Trial(Trial_Of(kind));
        ASSERT_EQ(result.ending, Trial_Ending::Converged) << static_cast<int>(kind);
        EXPECT_NEAR(Pile_Nodes.Y(1), head_deflection, 1e-12 * std::fabs(head_deflection));
        EXPECT_EQ(Contains(output.Messages(), "Iteration 1,"), switches.write_iteration_lines);
        EXPECT_EQ(Warning_Log.Warning_Count(302) == 0, switches.clear_warning_log);
        EXPECT_EQ(Pile_Nodes.EI_Elastic(1) == 1.0e11, switches.set_elastic_stiffness);
        Clear_Warning_Log();
    }
}

TEST_F(PileTrial, DistributedLoadProfileComesWithTheTrial) {
    Distributed_Load_Profiles.Num_Dist_Load_Points(3) = 2;
    for (int j = 1; j <= 2; ++j) {
        Distributed_Load_Profiles.Dist_Load_Depth(j, 3) = j == 1 ? 0.0 : 600.0;
        Distributed_Load_Profiles.Dist_Load_Intensity(j, 3) = 10.0;
    }
    Pile_Trial trial = Trial_Of(Trial_Kind::Load_Case);
    trial.distributed_load_profile = 3;
    {
        Captured_Output output;
        Run_Pile_Trial(trial);
    }
    EXPECT_EQ(Pile_Nodes.W2(100), 10.0) << "a uniform profile gives every node its intensity";
    EXPECT_EQ(Run_Control.Distributed_Load_Profile, 3) << "the profile the models' soil-movement terms read";
}

}  // namespace
