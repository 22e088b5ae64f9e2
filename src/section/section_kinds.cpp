#include "section/section_kinds.h"

#include "base/pi_value.h"
#include "state/section_model_kind.h"
#include "state/section_shape_kind.h"
#include "state/steel_start_data.h"

namespace {

bool Is_AISC_Pipe(const Pile_Section& s) { return s.AISC_Family_Code == AISC_Family_Pipe; }

}  // namespace

int32_t Model_Kind_Of(const Pile_Section& s) {
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete:
            return s.Confined ? Model_Kind_Rectangular_Confined : Model_Kind_Square_Pile;
        case Section_Type_Drilled_Shaft:
            return s.Confined ? Model_Kind_Drilled_Shaft_Confined : Model_Kind_Drilled_Shaft;
        case Section_Type_Cased_Shaft:
            return Model_Kind_Shaft_With_Casing;
        case Section_Type_Cased_Shaft_With_Core:
            if (s.Core_Flag) return Model_Kind_Shaft_With_Casing_And_Core;
            return s.Core_Kind == Core_Kind_H_Strong_Axis || s.Core_Kind == Core_Kind_AISC_Strong_Axis
                       ? Model_Kind_Casing_And_H_Strong_Core
                       : Model_Kind_Casing_And_H_Weak_Core;
        case Section_Type_Steel_Pipe:
            return Model_Kind_Steel_Pipe;
        case Section_Type_Round_Prestressed:
            return Model_Kind_Drilled_Shaft;
        case Section_Type_Round_Hollow_Prestressed:
            return Model_Kind_Shaft_With_Pipe_Insert;  // the void is a core of zero wall
        case Section_Type_Square_Prestressed:
            return s.Corner_Chamfer == 0.0 ? Model_Kind_Square_Pile : Model_Kind_Noncircular_Pile;
        case Section_Type_Square_Hollow_Prestressed:
            return s.Corner_Chamfer == 0.0 ? Model_Kind_Square_Pile_With_Core : Model_Kind_Composite_Pile;
        case Section_Type_Octagonal_Prestressed:
            return Model_Kind_Noncircular_Pile;
        case Section_Type_Octagonal_Hollow_Prestressed:
            return Model_Kind_Composite_Pile;
        case Section_Type_H_Pile_Strong_Axis:
            return Model_Kind_Steel_H_Strong;
        case Section_Type_H_Pile_Weak_Axis:
            return Model_Kind_Steel_H_Weak;
        case Section_Type_AISC_Strong_Axis:
            return Is_AISC_Pipe(s) ? Model_Kind_Steel_Pipe : Model_Kind_Steel_H_Strong;
        case Section_Type_AISC_Weak_Axis:
            return Is_AISC_Pipe(s) ? Model_Kind_Steel_Pipe : Model_Kind_Steel_H_Weak;
        default:
            return 0;
    }
}

int32_t Shape_Kind_Of(const Pile_Section& s) {
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete: return Shape_Kind_Rectangular_Concrete;
        case Section_Type_Drilled_Shaft: return Shape_Kind_Drilled_Shaft;
        case Section_Type_Cased_Shaft: return Shape_Kind_Cased_Shaft;
        case Section_Type_Cased_Shaft_With_Core: return Shape_Kind_Cased_Shaft_With_Core;
        case Section_Type_Steel_Pipe: return Shape_Kind_Steel_Pipe;
        case Section_Type_Round_Prestressed: return Shape_Kind_Round_Prestressed;
        case Section_Type_Round_Hollow_Prestressed: return Shape_Kind_Round_Hollow_Prestressed;
        case Section_Type_Square_Prestressed:
        case Section_Type_Octagonal_Prestressed: return Shape_Kind_Square_Prestressed;
        case Section_Type_Square_Hollow_Prestressed:
        case Section_Type_Octagonal_Hollow_Prestressed: return Shape_Kind_Square_Hollow_Prestressed;
        case Section_Type_Elastic: return Shape_Kind_Elastic;
        case Section_Type_Elastic_With_Moment_Capacity: return Shape_Kind_Elastic_With_Moment_Capacity;
        case Section_Type_User_Curves: return Shape_Kind_User_Curves;
        case Section_Type_Micropile: return Shape_Kind_Micropile;
        case Section_Type_H_Pile_Strong_Axis: return Shape_Kind_H_Strong_Axis;
        case Section_Type_H_Pile_Weak_Axis: return Shape_Kind_H_Weak_Axis;
        case Section_Type_AISC_Strong_Axis: return Is_AISC_Pipe(s) ? Shape_Kind_Steel_Pipe : Shape_Kind_H_Strong_Axis;
        case Section_Type_AISC_Weak_Axis: return Is_AISC_Pipe(s) ? Shape_Kind_Steel_Pipe : Shape_Kind_H_Weak_Axis;
        default: return 0;
    }
}

bool Is_Steel_Section_Type(int32_t type) {
    return type == Section_Type_Steel_Pipe ||
           (type >= Section_Type_H_Pile_Strong_Axis && type <= Section_Type_AISC_Weak_Axis);
}

void Set_Steel_Start_Data(const Pile_Section& s) {
    const int32_t type = s.Section_Type;
    const bool aisc = type == Section_Type_AISC_Strong_Axis || type == Section_Type_AISC_Weak_Axis;
    const bool pipe = type == Section_Type_Steel_Pipe || (aisc && Is_AISC_Pipe(s));
    const bool shape = type == Section_Type_H_Pile_Strong_Axis || type == Section_Type_H_Pile_Weak_Axis ||
                       type == Section_Type_AISC_Strong_Axis || type == Section_Type_AISC_Weak_Axis;
    if (!pipe && !shape) return;
    Steel_Start_Data_Record& start = Steel_Start_Data;
    if (pipe) {
        const double D = s.Section_Diameter, d = s.Section_Diameter - 2.0 * s.Wall_Thickness;
        start.Steel_Area = Pi_Value / 4.0 * (D * D - d * d);
        start.Fibre_Distance = D / 2.0;
    } else {
        const double b = s.Section_Width, d = s.Section_Depth;
        start.Steel_Area = 2.0 * b * s.Flange_Thickness + (d - 2.0 * s.Flange_Thickness) * s.Web_Thickness;
        // Half the flange width for the strong-axis types and half the depth for the weak-axis types: this
        // only sets the size of the first curvature step.
        const bool strong = type == Section_Type_H_Pile_Strong_Axis || type == Section_Type_AISC_Strong_Axis;
        start.Fibre_Distance = strong ? b / 2.0 : d / 2.0;
    }
    start.Modulus = s.Steel_Modulus;
    start.Yield_Stress = s.Steel_Yield_Stress;
}
