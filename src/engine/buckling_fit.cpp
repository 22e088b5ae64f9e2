#include "engine/buckling_fit.h"

#include <cmath>

#include "state/buckling_results.h"

Hyperbolic_Fit Hyperbolic_Buckling_Fit(int32_t stored) {
    const Buckling_Results_Record& r = Buckling_Results;
    Hyperbolic_Fit fit;
    fit.points = stored;
    if (stored <= 2) return fit;

    const double y1 = r.BK_Top_Deflection(1);
    const double t1 = r.BK_Thrust(1);
    for (int j = 2; j <= stored; ++j) {
        if (r.BK_Top_Deflection(j) * y1 <= 0.0) {
            fit.points = j - 1;
            break;
        }
    }
    const int n = fit.points - 1;  // pairs (u, v) of trials 2..points
    if (n < 1) return fit;
    for (int i = 2; i <= fit.points; ++i) {
        // Trials at the thrust of the first (equal minimum and maximum loads) say nothing about the growth of
        // the deflection with the thrust: there is no fit.
        if (r.BK_Thrust(i) == t1) return fit;
    }

    auto u = [&](int i) { return r.BK_Top_Deflection(i) - y1; };
    auto v = [&](int i) { return u(i) / (r.BK_Thrust(i) - t1); };
    double u_mean = 0.0, v_mean = 0.0;
    for (int i = 2; i <= fit.points; ++i) {
        u_mean += u(i);
        v_mean += v(i);
    }
    u_mean /= n;
    v_mean /= n;
    double s_uv = 0.0, s_uu = 0.0, s_vv = 0.0;
    for (int i = 2; i <= fit.points; ++i) {
        const double du = u(i) - u_mean, dv = v(i) - v_mean;
        s_uv += du * dv;
        s_uu += du * du;
        s_vv += dv * dv;
    }

    // A single pair, or pairs of one deflection, leave the slope undefined (0 / 0): no capacity is fitted.
    const double a = s_uv / s_uu;
    const double b = v_mean - a * u_mean;
    if (std::isfinite(a)) {
        fit.a = a;
        const double capacity = 1.0 / a + t1;
        // A slope of 0 is a deflection that grows in proportion to the thrust: no asymptote, no capacity.
        if (std::isfinite(capacity)) fit.capacity = capacity;
    }
    if (std::isfinite(b)) fit.b = b;
    const double correlation = s_uv / (n * std::sqrt(s_uu / n) * std::sqrt(s_vv / n));
    const double r_squared = correlation * correlation;
    if (std::isfinite(r_squared)) fit.r_squared = r_squared;
    return fit;
}
