// Every p-y model's curve, as its pure functions give it, behaves as a soil resistance must, whatever the model: a
// table of the seventeen models on one tester, in the manner of a generic material tester. The functions take the
// deflection's magnitude (the models give p the sign of y), so for every deflection y from 1e-12 to 100 pile
// widths: p(0) = 0, p(y) > 0, p(y) finite, and p(y) within the model's stated bound, its ultimate resistance where
// it has one. Curves of representative soils in US customary units (pounds and inches) unless noted.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/pi_value.h"
#include "soil/py_api_sand.h"
#include "soil/py_cemented_silt.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/py_massive_rock.h"
#include "soil/py_piedmont.h"
#include "soil/py_reese_sand.h"
#include "soil/py_sand.h"
#include "soil/py_soft_clay.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_stiff_clay_no_water.h"
#include "soil/py_user_curves.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "state/program_options.h"
#include "state/user_py_curves.h"

namespace {

constexpr double B = 24.0;  // pile width (in)

struct Model_Case {
    std::string model;
    double width;                      // the pile width in the curve's own length unit
    std::function<double(double)> p;   // p at deflection y >= 0
    double bound;                      // the stated bound: no p exceeds it
};

Soft_Clay_Curve Soft_Clay(double J, bool cyclic) {
    const double c = 5.0, gamma = 0.035, z = 120.0;
    const double pu = Soft_Clay_Ultimate_Resistance(c, gamma, z, B, J, 1.0);
    return Make_Soft_Clay_Curve(pu, 0.01, B, z, Soft_Clay_Transition_Depth(c, gamma, B, J), cyclic, 1.0);
}

Stiff_Clay_Water_Curve Stiff_Clay_Below_Water(bool cyclic) {
    const double z = 120.0;
    const Stiff_Clay_Water_Ultimates u = Stiff_Clay_Water_Ultimate(20.0, 18.0, 0.035, B, z, 1.0);
    return {u.pc, 0.005 * B, Stiff_Clay_Coef_Static(z / B), Stiff_Clay_Coef_Cyclic(z / B), 500.0 * z, cyclic};
}

Stiff_Clay_Dry_Curve Stiff_Clay_Above_Water(bool cyclic, bool limited_by_k) {
    const double z = 120.0;
    const Stiff_Clay_Dry_Ultimates u = Stiff_Clay_Dry_Ultimate(20.0, 0.035, B, z, 1.0);
    return {u.pu, 2.5 * 0.005 * B, cyclic ? 10.0 : 1.0, cyclic, limited_by_k, 500.0 * z};
}

Reese_Sand_Curve Reese_Sand() {
    const double z = 120.0, gamma = 0.035;
    const Sand_Angles angles = Make_Sand_Angles(35.0 * Radians_Per_Degree);
    const double shallow = Reese_Sand_Shallow_Resistance(angles, gamma, z, B, angles.ka, Sand_Wedge_Factors{});
    const double ps = std::fmin(shallow, Sand_Deep_Resistance(angles, gamma, z, B));
    return Make_Reese_Sand_Curve(ps, 0.88, 0.5, B, 90.0 * z, true);
}

// The API sand curve: A pu of a 35-degree sand at 10 ft, and k of 90 pci.
double API_Sand_A_Pu() {
    const double z = 120.0, gamma = 0.035;
    const Sand_Angles angles = Make_Sand_Angles(35.0 * Radians_Per_Degree);
    const double shallow = API_Sand_Shallow_Resistance(angles, gamma, z, B, angles.ka, Sand_Wedge_Factors{});
    const API_Sand_Coefficients c = Make_API_Sand_Coefficients(angles, angles.ka);
    const double deep = c.c3 * B * gamma * z;
    return API_Sand_Factor(false, z, B) * std::fmin(shallow, deep);
}

// Liquefied sand and the hybrid model work in metres, millimetres and kN/m: a pile 0.6 m wide at 3 m.
constexpr double B_m = 0.6;
Liquefied_Sand_Curve Liquefied_Sand() { return Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(B_m), 3.0); }

Hybrid_Curve Hybrid_Liquefied_Sand() {
    const Liquefied_Sand_Curve dilative = Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(B_m), 3.0);
    return Make_Hybrid_Curve(dilative, Residual_Ultimate_Resistance(10.0, 9.0, 3.0, B_m), B_m, 0.02);
}

Weak_Rock_Curve Weak_Rock() {
    const double xr = 60.0;
    const double pur = Weak_Rock_Ultimate_Resistance(Weak_Rock_Alpha_R(50.0), 1000.0, B, xr);
    return Make_Weak_Rock_Curve(pur, Weak_Rock_Kir(xr, B) * 100000.0, 0.0005 * B);
}

Cemented_Silt_Curve Cemented_Silt() {
    const double pu_phi = 1000.0, pu_c = 500.0;
    return Make_Cemented_Silt_Curve(0.9 * pu_phi, 1.5 * pu_phi + pu_c, B, 100.0 * 120.0, true);
}

Loess_Curve Loess() { return Make_Loess_Curve(Loess_Adjusted_Cone_Resistance(300.0, 120.0, B), B, 1.0, 0.117); }

double Piedmont_Modulus() { return Piedmont_Modulus_From_Test(1, Units_Code_USCS, 10.0).value_or(0.0); }

// A user curve given by four points; beyond its last point it keeps its last p.
void Give_User_Curve() {
    User_Py_Curves_Record& curves = User_Py_Curves;
    const double y[] = {0.0, 0.1, 1.0, 5.0};
    const double p[] = {0.0, 500.0, 2000.0, 2500.0};
    curves.User_Py_Count(1) = 4;
    for (int i = 1; i <= 4; ++i) {
        curves.User_Py_Y(i, 1) = y[i - 1];
        curves.User_Py_P(i, 1) = p[i - 1];
    }
}

std::vector<Model_Case> Every_Model() {
    const Soft_Clay_Curve soft_static = Soft_Clay(0.5, false), soft_cyclic = Soft_Clay(0.5, true);
    const Soft_Clay_Curve soft_j = Soft_Clay(0.25, true);
    const Stiff_Clay_Water_Curve wet_static = Stiff_Clay_Below_Water(false), wet_cyclic = Stiff_Clay_Below_Water(true);
    const Stiff_Clay_Dry_Curve dry_static = Stiff_Clay_Above_Water(false, false);
    const Stiff_Clay_Dry_Curve dry_cyclic = Stiff_Clay_Above_Water(true, false);
    const Stiff_Clay_Dry_Curve dry_k = Stiff_Clay_Above_Water(false, true);
    const Reese_Sand_Curve sand = Reese_Sand();
    const double api_a_pu = API_Sand_A_Pu();
    const Liquefied_Sand_Curve liquefied = Liquefied_Sand();
    const Hybrid_Curve hybrid = Hybrid_Liquefied_Sand();
    const Weak_Rock_Curve weak_rock = Weak_Rock();
    const Vuggy_Limestone_Curve vuggy = Make_Vuggy_Limestone_Curve(2000.0, B, 0.08, 200.0);
    const double epy = Piedmont_Modulus();
    const double rock_pu = 5000.0, rock_ki = 100000.0;
    const Loess_Curve loess = Loess();
    const Cemented_Silt_Curve silt = Cemented_Silt();
    const double esg = 100.0;
    return {
        {"SoftClay static", B, [=](double y) { return Soft_Clay_Resistance(soft_static, y); }, soft_static.pu},
        {"SoftClay cyclic", B, [=](double y) { return Soft_Clay_Resistance(soft_cyclic, y); }, soft_cyclic.pu},
        {"SoftClyJ cyclic, J 0.25", B, [=](double y) { return Soft_Clay_Resistance(soft_j, y); }, soft_j.pu},
        {"StfClyBW static", B, [=](double y) { return Stiff_Clay_Water_Resistance(wet_static, y); }, wet_static.pc},
        {"StfClyBW cyclic", B, [=](double y) { return Stiff_Clay_Water_Resistance(wet_cyclic, y); }, wet_cyclic.pc},
        {"StfClyAW static", B, [=](double y) { return Stiff_Clay_Dry_Resistance(dry_static, y); }, dry_static.pu},
        {"StfClyAW cyclic, 10 cycles", B, [=](double y) { return Stiff_Clay_Dry_Resistance(dry_cyclic, y); },
         dry_cyclic.pu},
        {"StfClyAK", B, [=](double y) { return Stiff_Clay_Dry_Resistance(dry_k, y); }, dry_k.pu},
        {"Sand (Reese)", B, [=](double y) { return Reese_Sand_Resistance(sand, y); }, sand.pu},
        {"API Sand", B, [=](double y) { return API_Sand_Resistance(api_a_pu, 90.0 * 120.0, 120.0, y); }, api_a_pu},
        {"Liq Sand (mm, kN/m)", 1000.0 * B_m, [=](double y) { return Liquefied_Sand_Resistance(liquefied, y); },
         liquefied.pu},
        {"HyLiqSnd (m, kN/m)", B_m, [=](double y) { return Hybrid_Resistance(hybrid, y); },
         std::fmin(hybrid.pu_dil, hybrid.pu_res)},
        {"WeakRock", B, [=](double y) { return Weak_Rock_Resistance(weak_rock, y); }, weak_rock.pur},
        // Its peak, b su with su half the compressive strength, at the end of the second line.
        {"Vuggy LS", B, [=](double y) { return Vuggy_Limestone_Resistance(vuggy, y); }, B * 1000.0},
        // The plateau beyond 0.0375 b.
        {"Piedmont", B, [=](double y) { return Piedmont_Resistance(epy, B, y); }, 0.00811202840151955 * epy * B * B},
        {"MassRock", B, [=](double y) { return Massive_Rock_Resistance(rock_ki, rock_pu, y); }, rock_pu},
        {"KS Loess", B, [=](double y) { return Loess_Resistance(loess, y); }, loess.ultimate},
        {"Cem Silt", B, [=](double y) { return Cemented_Silt_Resistance(silt, y); }, std::fmax(silt.pm, silt.pu)},
        // No ultimate resistance: the straight line itself bounds it, p = Esg b y at 100 widths.
        {"Elast SG", B, [=](double y) { return Elastic_Subgrade_Resistance(esg, B, y); }, esg * B * 100.0 * B},
        {"User p-y", B, [](double y) { return User_Py_P_At_Y(y, 1); }, 2500.0},
    };
}

// Deflections from 1e-12 to 100 widths, evenly spaced on a logarithmic scale.
std::vector<double> Deflections(double width) {
    std::vector<double> y;
    for (int i = 0; i <= 280; ++i) y.push_back(width * std::pow(10.0, -12.0 + i * 0.05));
    return y;
}

}  // namespace

TEST(PyModelFunctions, EveryModelIsZeroAtRestPositiveFiniteAndWithinItsBound) {
    Program_Options.IUNITS = Units_Code_USCS;
    Give_User_Curve();
    for (const Model_Case& model : Every_Model()) {
        SCOPED_TRACE(model.model);
        EXPECT_EQ(model.p(0.0), 0.0);
        ASSERT_TRUE(std::isfinite(model.bound) && model.bound > 0.0);
        for (const double y : Deflections(model.width)) {
            const double p = model.p(y);
            ASSERT_TRUE(std::isfinite(p)) << "y = " << y;
            EXPECT_GT(p, 0.0) << "y = " << y;
            EXPECT_LE(p, model.bound * (1.0 + 1e-12)) << "y = " << y;
        }
    }
}
