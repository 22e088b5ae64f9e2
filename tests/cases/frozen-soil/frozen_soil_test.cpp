// A steel pipe pile in one frozen-soil layer ("Frz Soil"), a layer without a p-y model whose nodes keep the
// modulus they start with: the same pile in US customary and in SI units (an exact twin, every value converted)
// must be the same pile, and a long pile on a Winkler foundation of k = 50,000 lb/in^2.
//   EI = 29e6 psi x 2549.35 in^4; beta = (k / 4 EI)^(1/4) = 0.02028 /in, so beta L = 14.6 (long);
//   free head: y = 2 V beta / k; fixed head: y = V beta / k (the 50-kip thrust is 0.1 % of sqrt(k EI)).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/load_case_results.h"

namespace {

using case_test::Case_Input;

constexpr double Metres_Per_Inch = 0.0254;
constexpr double Inch_Pounds_Per_Kilonewton_Metre = 1000.0 / 4.4482216152605 / Metres_Per_Inch;

struct Case_Values {
    double deflection = 0.0;  // in
    double rotation = 0.0;
    double max_moment = 0.0;  // in-lb
};

class FrozenSoilCase : public case_test::Case_Run_Test {};

TEST_F(FrozenSoilCase, USAndSITwinsGiveThePileOfOneModulus) {
    Case_Values us[2], si[2];
    for (const bool in_si : {false, true}) {
        const auto run = test_support::Run_Input(Case_Input("frozen-soil", in_si ? "frozen-soil-si.inp" : "frozen-soil-us.inp"));
        ASSERT_EQ(run.status, 0) << run.report;
        for (int j = 1; j <= 2; ++j) {
            const Load_Case_Results_Record& r = Load_Case_Results;
            Case_Values& v = (in_si ? si : us)[j - 1];
            v.deflection = r.Case_Top_Deflection(j) / (in_si ? Metres_Per_Inch : 1.0);
            v.rotation = r.Case_Top_Rotation(j);
            v.max_moment = r.Case_Max_Moment(j) * (in_si ? Inch_Pounds_Per_Kilonewton_Metre : 1.0);
        }
    }
    const double k = 50000.0, V = 15000.0, beta = std::pow(k / (4.0 * 29.0e6 * 2549.35), 0.25);
    const double winkler[2] = {2.0 * V * beta / k, V * beta / k};
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(si[j].deflection, us[j].deflection, 0.001 * std::fabs(us[j].deflection)) << "case " << j + 1;
        EXPECT_NEAR(si[j].rotation, us[j].rotation, 0.001 * std::fabs(us[j].rotation) + 1e-12) << "case " << j + 1;
        EXPECT_NEAR(si[j].max_moment, us[j].max_moment, 0.001 * std::fabs(us[j].max_moment)) << "case " << j + 1;
        EXPECT_NEAR(us[j].deflection, winkler[j], 0.01 * winkler[j]) << "case " << j + 1;
    }
}

}  // namespace
