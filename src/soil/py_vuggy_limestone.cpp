// Vuggy limestone p-y curves after the published strong-rock criterion for vuggy limestone (Reese and Nyman,
// 1978): two straight lines up to the resistance b su, with a residual resistance beyond.

#include "soil/py_vuggy_limestone.h"

namespace {

constexpr double Small_Deflection = 1.0e-14;  // below it the secant is the first line's slope

}  // namespace

Vuggy_Limestone_Curve Make_Vuggy_Limestone_Curve(double qu, double b, double gamma, double z) {
    Vuggy_Limestone_Curve curve;
    curve.su = qu / 2.0;
    curve.b = b;
    curve.y1 = 0.0004 * b;
    curve.ki = 2000.0 * curve.su;
    // The second line rises by 0.2 b su at slope 100 su: 0.002 b for any strength, also a zero one.
    const double rise = curve.su != 0.0 ? (b * curve.su - 0.8 * b * curve.su) / (100.0 * curve.su) : 0.002 * b;
    curve.y2 = curve.y1 + rise;
    curve.residual = 0.5 * gamma * b * z;
    return curve;
}

double Vuggy_Limestone_Resistance(const Vuggy_Limestone_Curve& curve, double y) {
    if (y < curve.y1) return curve.ki * y;
    if (y <= curve.y2) return 0.8 * curve.b * curve.su + 100.0 * curve.su * (y - curve.y1);
    return curve.residual;
}

double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& curve, double y, double pm, double ym) {
    if (y < Small_Deflection) return curve.ki / ym;
    return pm * Vuggy_Limestone_Resistance(curve, y) / y / ym;
}

Py_Point_Values Vuggy_Limestone_Printed_Deflections(const Vuggy_Limestone_Curve& curve) {
    Py_Point_Values y{};
    for (std::size_t j = 1; j < y.size(); ++j)
        y[j] = curve.y1 + static_cast<double>(j - 1) * (curve.y2 - curve.y1) / 15.0;
    return y;
}
