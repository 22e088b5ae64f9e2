// The p-y models on soil layers as the input reader leaves them: the example pile in soft clay over sand is
// read through LGO (the load-case analysis is still to come), then its nodes are set up as the load-case loop
// sets them and the dispatcher builds every node's modulus from the converted input.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/py_dispatcher.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

class SoilFromInput : public soil_test::Soil_Fixture {};

TEST_F(SoilFromInput, ExampleLayersGiveTheModuliOfTheirCriteriaInInternalUnits) {
    struct Case {
        const char* file;
        double sand_top;      // internal length unit
        double clay_pu;       // at node 11 (6 ft, 1.83 m), hand-computed below
        double clay_y50;      // 2.5 eps50 b
        double sand_modulus;  // k x at node 51 (30 ft, 9.15 m)
    };
    // US: c = 450 psf, gamma' = 55 pcf, b = 2 ft, z = 6 ft: pu = (3 + 55 * 6 / 450 + 0.5 * 6 / 2) * 450 * 2
    // = 4710 lb/ft; y50 = 2.5 * 0.02 * 24 in; sand k = 60 pci at 360 in.
    // SI: c = 14.4 + 14.3 * 1.83 / 3.7 kPa, gamma' = 8.6 kN/m3, b = 0.61 m, z = 1.83 m:
    // pu = 3 c b + gamma b z + 0.5 c z; y50 = 2.5 * 0.02 * 0.61 m; sand k = 16300 kN/m3 at 9.15 m.
    const double c_si = 14.4 + 14.3 * 1.83 / 3.7;
    const Case cases[] = {
        {"pipe-pile-layered-us.inp", 144.0, 4710.0 / 12.0, 1.2, 60.0 * 360.0},
        {"pipe-pile-layered-si.inp", 3.7, 3.0 * c_si * 0.61 + 8.6 * 0.61 * 1.83 + 0.5 * c_si * 1.83, 0.0305,
         16300.0 * 9.15},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/" + c.file);
        ASSERT_TRUE(test_support::Contains(run.messages, "Starting computations of layering depth corrections"));
        // Without the correction the sand's law starts at its true depth.
        ASSERT_NEAR(Soil_Layers.XLayerTop(2), c.sand_top, 1e-12) << c.file;
        EXPECT_NEAR(Layering_Correction_Results.Equivalent_Top_Depth(2), c.sand_top, 1e-12) << c.file;

        Run_Control.Error_Number = 0;
        Place_Nodes(100);
        Pile_Nodes.Y(11) = c.clay_y50 / 2.0;
        Compute_Py_Curves(1);
        ASSERT_FALSE(Run_Has_Error()) << c.file << " " << Run_Control.Error_Number;
        EXPECT_NEAR(Pile_Nodes.Es(11), 0.5 * c.clay_pu * std::cbrt(0.5) / (c.clay_y50 / 2.0), 1e-9 * Pile_Nodes.Es(11))
            << c.file;
        // Sand at rest: the initial slope k x.
        EXPECT_NEAR(Pile_Nodes.Es(51), c.sand_modulus, 1e-9 * c.sand_modulus) << c.file;
        EXPECT_FALSE(Layer_Node_Ranges.Layer_Below_Rock(2));
    }
}

}  // namespace
