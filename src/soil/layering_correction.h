#pragma once
// The layering correction: the equivalent top depth of every layer below the first, the depth at which the
// integral of the layer's own ultimate resistance from the ground surface equals the integral of the ultimate
// resistances of all layers above it (F0). Computed once per call, before the load cases.

#include <cmath>

// Runs the correction for every layer and writes its report section when the option is on.
void Layering_Correction();

// The equivalent-depth searches of the sands and of cemented c-phi soil for layer `layer`: each sets its
// Equivalent_Top_Depth (the true depth when no friction angle is given: Input Data Error 10).
void Equivalent_Depth_Reese_Sand(int layer);
void Equivalent_Depth_API_Sand(int layer);
void Equivalent_Depth_C_Phi(int layer);

// The search step: 1 cm, in inches (US customary) or metres.
double Equivalent_Depth_Step(int unit_code);

// The resistance laws of the clay searches (force/length) at depth z below the ground surface, with the soil
// data of the layer top: strength c, average unit weight gamma, width b. The cyclic soft clay law scales pu by
// 0.7211 z / xr without limiting z / xr to 1.
double Soft_Clay_Search_Resistance(double c, double gamma, double z, double b, double J, bool cyclic);
// The API sand search: A = max(3 - 0.8 z / b, 0.9) for static and cyclic loading alike, times the smaller of
// the wedge resistance at z and the flow-around resistance at z_deep.
double API_Sand_Search_Resistance(double phi, double gamma, double z, double z_deep, double b);

struct Equivalent_Depth_Search {
    double depth = 0.0;   // where the running integral reaches F0, or the true depth when it did not
    bool reached = false;
};

// Marches from the ground surface in steps of `step`, integrating law(z, z_deep) by the trapezoidal rule,
// until the integral reaches f0; the depth is interpolated within the last step. The flow-around resistance of
// the sand laws is taken at z_deep = max(z, (1 - |I / f0|) true_depth) from the second step on (I the running
// integral less f0 after the step before), at z before. A target of 0 or less, an integral that is not finite
// and a march past `depth_limit` keep the true depth.
template <typename Law>
Equivalent_Depth_Search March_To_Equivalent_Depth(double f0, double true_depth, double step, double depth_limit,
                                                  Law law) {
    Equivalent_Depth_Search search{true_depth, false};
    if (!(f0 > 1.0e-14) || !(step > 0.0)) return search;
    double z_before = 0.0;
    double p_before = law(0.0, 0.0);
    double integral_before = -f0;
    for (long long k = 1;; ++k) {
        const double z = static_cast<double>(k) * step;
        if (!(z <= depth_limit)) return search;
        double z_deep = z;
        if (k >= 2) z_deep = std::fmax(z, std::fmax(0.0, (1.0 - std::fabs(integral_before / f0)) * true_depth));
        const double p = law(z, z_deep);
        const double integral = integral_before + (p_before + p) * step / 2.0;
        if (!std::isfinite(integral)) return search;
        if (integral >= 0.0) {
            search.depth = z_before - (z - z_before) * integral_before / (integral - integral_before);
            search.reached = true;
            return search;
        }
        z_before = z;
        p_before = p;
        integral_before = integral;
    }
}

// The report section "Layering Correction Equivalent Depths of Soil & Rock Layers" of layers 1..`layers`.
void Write_Layering_Correction_Report(int layers);
