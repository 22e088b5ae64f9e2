#include "shapes/steel_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Published properties of a 24 in x 0.5 in pipe and of an HP 14x73 shape without fillets (d = 13.61 in,
// bf = 14.585 in, tf = tw = 0.505 in), worked by hand from the plate dimensions.
TEST(SteelShapes, AreaInertiaAndPlasticModulusOfPipeAndHShapes) {
    struct Case {
        const char* what;
        Steel_Shape_Properties properties;
        double area, inertia, plastic_modulus;
    };
    const Case cases[] = {
        {"pipe", Pipe_Properties(24.0, 0.5), 36.91, 2549.35, 276.17},
        {"H strong axis", H_Strong_Axis_Properties(14.585, 13.61, 0.505, 0.505), 21.09, 717.0, 116.6},
        {"H weak axis", H_Weak_Axis_Properties(14.585, 13.61, 0.505, 0.505), 21.09, 261.3, 54.52},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.properties.area, c.area, 0.005) << c.what;
        EXPECT_NEAR(c.properties.inertia, c.inertia, 5e-4 * c.inertia) << c.what;
        EXPECT_NEAR(c.properties.plastic_modulus, c.plastic_modulus, 5e-4 * c.plastic_modulus) << c.what;
    }
    // Z of the pipe is (D^3 - d^3) / 6 exactly.
    EXPECT_NEAR(Pipe_Properties(24.0, 0.5).plastic_modulus, (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0, 1e-9);
}

}  // namespace
