#include "shapes/steel_shapes.h"

#include <cmath>

#include "base/pi_value.h"

Steel_Shape_Properties Pipe_Properties(double D, double t) {
    const double d = D - 2.0 * t;
    return {Pi_Value / 4.0 * (D * D - d * d), Pi_Value / 64.0 * (std::pow(D, 4) - std::pow(d, 4)),
            std::pow(D, 3) / 6.0 - std::pow(d, 3) / 6.0};
}

Steel_Shape_Properties H_Strong_Axis_Properties(double b, double d, double tf, double tw) {
    const double hw = d - 2.0 * tf;
    return {2.0 * b * tf + tw * hw, b * std::pow(d, 3) / 12.0 - (b - tw) * std::pow(hw, 3) / 12.0,
            b * tf * (d - tf) + tw * hw * hw / 4.0};
}

Steel_Shape_Properties H_Weak_Axis_Properties(double b, double d, double tf, double tw) {
    const double hw = d - 2.0 * tf;
    return {2.0 * b * tf + tw * hw, 2.0 * tf * std::pow(b, 3) / 12.0 + hw * std::pow(tw, 3) / 12.0,
            b * b * tf / 2.0 + tw * tw * hw / 4.0};
}
