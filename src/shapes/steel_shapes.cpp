#include "shapes/steel_shapes.h"

#include <cmath>

#include "base/pi_value.h"
#include "state/pile_sections.h"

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

Steel_Shape_Properties Steel_Section_Properties(const Pile_Section& s) {
    switch (s.Section_Type) {
        case Section_Type_Steel_Pipe: return Pipe_Properties(s.Section_Diameter, s.Wall_Thickness);
        case Section_Type_H_Pile_Strong_Axis:
            return H_Strong_Axis_Properties(s.Section_Width, s.Section_Depth, s.Flange_Thickness, s.Web_Thickness);
        case Section_Type_H_Pile_Weak_Axis:
            return H_Weak_Axis_Properties(s.Section_Width, s.Section_Depth, s.Flange_Thickness, s.Web_Thickness);
        default: return {s.Area_Top, s.Inertia_Top, s.Plastic_Modulus};
    }
}

bool Core_Takes_Tabulated_Properties(const Pile_Section& s) {
    if (s.Section_Type != Section_Type_Cased_Shaft_With_Core) return false;
    const bool weak = s.Core_Kind == Core_Kind_H_Weak_Axis || s.Core_Kind == Core_Kind_AISC_Weak_Axis;
    return s.Core_Flag ? weak : s.Core_Kind == Core_Kind_AISC_Strong_Axis;
}
