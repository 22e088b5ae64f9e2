// The thrusts of a section's curves against its axial capacities: a run for bending properties only converts
// fractions and keeps the thrusts strictly inside the capacities; a lateral run stops on one outside them.

#include "section/thrust_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section/steel_section_fixture.h"
#include "shapes/steel_shapes.h"
#include "state/buckling_control.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/section_thrusts.h"

namespace {

using test_support::Contains;

class ThrustChecks : public section_test::Steel_Section_Test {
protected:
    void SetUp() override {
        Steel_Section_Test::SetUp();
        Make_Steel(Section_Type_Steel_Pipe);
    }
    std::vector<double> Kept_Thrusts() const {
        std::vector<double> kept;
        for (int i = 1; i <= Section_Thrusts.Num_Section_Thrusts; ++i)
            kept.push_back(Section_Thrusts.Section_Thrust(i));
        return kept;
    }
};

// The pipe's capacities: Pn = Fy A = 50 x 36.9137 = 1845.686 kips, Pt = -Pn.
const double Pn = section_test::Yield_Ksi * Pipe_Properties(24.0, 0.5).area;

TEST_F(ThrustChecks, BendingOnlyRunsKeepTheThrustsStrictlyInsideTheCapacities) {
    struct Case {
        const char* what;
        int32_t mode;
        std::vector<double> thrusts;
        std::vector<double> kept;
    };
    const Case cases[] = {
        {"fractions", 0, {-0.5, 0.0, 0.5, 1.0}, {-0.5 * Pn, 0.0, 0.5 * Pn}},
        {"fractions, mode 1", 1, {-1.5, 0.25}, {0.25 * Pn}},
        {"forces", 2, {-2000.0, 0.0, 100.0, Pn, 3000.0}, {0.0, 100.0}},
        {"forces, all valid", 2, {-100.0, 100.0}, {-100.0, 100.0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.Axial_Thrust_Loading_Mode = c.mode;
        Axial_Thrust_List.Num_Axial_Thrusts = static_cast<int32_t>(c.thrusts.size());
        for (std::size_t i = 0; i < c.thrusts.size(); ++i)
            Axial_Thrust_List.Axial_Thrust(static_cast<int>(i) + 1) = c.thrusts[i];
        Analyse();
        ASSERT_EQ(Run_Control.Error_Number, 0) << c.what << "\n" << report;
        const std::vector<double> kept = Kept_Thrusts();
        ASSERT_EQ(kept.size(), c.kept.size()) << c.what;
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(kept[i], c.kept[i], 1e-9 * Pn) << c.what;
        EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, static_cast<int32_t>(c.kept.size())) << c.what;
        const bool dropped = c.kept.size() != c.thrusts.size();
        EXPECT_EQ(Contains(report, "\nThe following computations were performed only for the axial thrust values in "
                                   "the valid range.\n\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
                                   "Number of Axial Thrust Force Values Determined from Input Data = " +
                                       std::to_string(c.kept.size()) + "\n\n"),
                  dropped)
            << c.what << "\n" << report;
        EXPECT_TRUE(Contains(plot, "    " + std::to_string(c.kept.size()) + std::string(114, ' ') +
                                       "Line 3d : Number of axial thrusts for EI-only computations\n"))
            << c.what;
        // The curves' thrusts are the kept forces, in the solver's list too.
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(static_cast<int>(i) + 1), kept[i]) << c.what;
    }
}

TEST_F(ThrustChecks, LateralRunsStopOnAThrustOrBucklingLoadBeyondACapacity) {
    struct Case {
        const char* what;
        bool lrfd;
        std::vector<double> thrusts;
        double buckling_min, buckling_max;  // kips; buckling analysed when the largest is above 0
        int32_t error;
        std::string problem;
    };
    const Case cases[] = {
        {"at the capacities", false, {-Pn, 0.0, Pn}, 0, 0, 0, ""},
        {"compression", false, {0.0, Pn + 1.0}, 0, 0, 224,
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression."},
        {"tension", false, {-Pn - 1.0}, 0, 0, 225,
         "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural capacity in tension."},
        {"LRFD compression", true, {Pn + 1.0}, 0, 0, 226,
         "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression "
         "capacity."},
        {"LRFD tension", true, {0.0, -Pn - 1.0}, 0, 0, 227,
         "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity."},
        {"smallest buckling load", false, {0.0}, Pn + 10.0, Pn + 20.0, 249,
         "Problem:  The input value for minimum compresion load for buckling analysis exceeds the axial structural "
         "capacity in compression."},
        {"largest buckling load", false, {0.0}, 100.0, Pn + 20.0, 250,
         "Problem:  The input value for maximum compresion load for buckling analysis exceeds the axial structural "
         "capacity in compression."},
        {"buckling loads within", false, {0.0}, 100.0, Pn, 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
        Program_Options.UseLRFD = c.lrfd;
        Program_Options.ComputePileBuckling = c.buckling_max > 0.0;
        Buckling_Control.Min_Buckling_Load = 1000.0 * c.buckling_min;  // pounds
        Buckling_Control.Max_Buckling_Load = 1000.0 * c.buckling_max;
        const int n = static_cast<int>(c.thrusts.size());
        for (int i = 1; i <= n; ++i)
            (c.lrfd ? LRFD_Axial_Thrust_List.LRFD_Thrust(i) : Axial_Thrust_List.Axial_Thrust(i)) = c.thrusts[i - 1];
        (c.lrfd ? LRFD_Axial_Thrust_List.Num_LRFD_Thrusts : Axial_Thrust_List.Num_Axial_Thrusts) = n;
        Analyse();
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.what << "\n" << report;
        if (c.error == 0) {
            const std::string count_line = c.lrfd ? "Number of Axial Thrust Force Values Determined from LRFD "
                                                    "Pile-head Loadings = "
                                                  : "Number of Axial Thrust Force Values Determined from Pile-head "
                                                    "Loadings = ";
            EXPECT_TRUE(Contains(report, "\n\n\n" + count_line + std::to_string(n) + "\n\n")) << c.what;
            EXPECT_TRUE(Contains(plot, c.lrfd ? "Line 3c : Number of axial thrusts for LRFD analyses"
                                              : "Line 3a : Number of axial thrusts for conventional analysis"))
                << c.what;
            continue;
        }
        EXPECT_TRUE(Contains(report, "\n\n**** Runtime Error No. " + std::to_string(c.error - 200) + " ****\n\n" +
                                         c.problem + "\n"))
            << c.what << "\n" << report;
        EXPECT_FALSE(Contains(report, "Axial Thrust Force =")) << c.what << ": no curve after the error";
    }
}

TEST_F(ThrustChecks, ErrorBlockShowsTheThrustAndTheCapacityInKips) {
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    Set_Thrusts({0.0, Pn + 1.0});
    Analyse();
    EXPECT_TRUE(Contains(report,
                         "\n\n**** Runtime Error No. 24 ****\n\n"
                         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity "
                         "in compression.\n"
                         "          Axial thrust load                  =        1846.686 kips    \n"
                         "          Nominal axial compressive capacity =        1845.686 kips    \n\n"
                         "Solution: Change the properties of the section to increase the axial structural "
                         "capacity.\n\n"))
        << report;
    Program_Options.ComputePileBuckling = true;
    Buckling_Control.Min_Buckling_Load = 2.0e6;
    Set_Thrusts({0.0});
    Run_Control.Error_Number = 0;
    Analyse();
    EXPECT_TRUE(Contains(report,
                         "          Minimum Compression Load, Buckling =        2000.000 kips    \n"
                         "          Nominal axial compressive capacity =        1845.686 kips    \n\n"
                         "Solution: Enter a value smaller than the structural capacity or change the properties of "
                         "the section to increase the axial structural capacity.\n\n"))
        << report;
}

}  // namespace
