#include "section/section_equilibrium.h"

#include <algorithm>

#include "section/slice_stresses.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/m_ei_curvature_tables.h"
#include "state/material_point_flags.h"
#include "state/section_force_results.h"
#include "state/section_model_kind.h"
#include "state/slice_model.h"

namespace {

int Slices() { return Slice_Model.Number_Of_Slices; }

// Lever arm of slice k about mid-depth: the height of its centre above it.
double Lever(int k) { return Slice_Model.Slice_Depth / 2.0 - Slice_Model.Slice_Y(k); }

// Sum of stress x area over slices first..last.
double Force_Sum(const Slice_Array& stress, const Slice_Array& area, int first, int last) {
    double total = 0.0;
    for (int k = first; k <= last; ++k) total += stress(k) * area(k);
    return total;
}

double Moment_Sum(const Slice_Array& stress, const Slice_Array& area, int first, int last) {
    double total = 0.0;
    for (int k = first; k <= last; ++k) total += stress(k) * area(k) * Lever(k);
    return total;
}

// Moment of slice forces over slices first..last.
double Slice_Force_Moment(const Slice_Array& force, int first, int last) {
    double total = 0.0;
    for (int k = first; k <= last; ++k) total += force(k) * Lever(k);
    return total;
}

// Slice forces area x stress over first..last into `force`; their sum.
double Slice_Forces(Slice_Array& force, const Slice_Array& area, const Slice_Array& stress, int first, int last) {
    double total = 0.0;
    for (int k = first; k <= last; ++k) {
        force(k) = area(k) * stress(k);
        total += force(k);
    }
    return total;
}

bool Has_Core() { return Active_Section.Active_Core_Diameter(1) > 0.0; }
bool Has_Core_Concrete() {
    return Active_Section.Core_Concrete_Law != Concrete_Law_None && Active_Section.b_FillCoreWithConcrete;
}

double Concrete_Force() {
    const Slice_Model_Record& m = Slice_Model;
    return Force_Sum(m.Concrete_Stress, m.Concrete_Slice_Area, 1, Slices());
}

// Confined core plus cover concrete of the confined kinds.
double Compute_Concrete_Force() {
    const Slice_Model_Record& m = Slice_Model;
    return Force_Sum(m.Confined_Concrete_Stress, m.Confined_Slice_Area, 1, Slices()) +
           Force_Sum(m.Unconfined_Concrete_Stress, m.Unconfined_Slice_Area, 1, Slices());
}

double Compute_Rebar_Force() {
    Slice_Model_Record& m = Slice_Model;
    return Slice_Forces(m.Rebar_Slice_Force, m.Rebar_Slice_Area, m.Rebar_Stress, 1, Slices());
}

double Compute_Casing_Force() {
    Slice_Model_Record& m = Slice_Model;
    if (Active_Section.Active_Wall_Thickness <= 0.0) {  // no casing
        m.Casing_Slice_Force.Fill(0.0);
        return 0.0;
    }
    return Slice_Forces(m.Casing_Slice_Force, m.Casing_Slice_Area, m.Casing_Stress, 1, Slices());
}

double Compute_Core_Force() {
    Slice_Model_Record& m = Slice_Model;
    if (!Has_Core()) return 0.0;
    return Slice_Forces(m.Steel_Slice_Force, m.Core_Slice_Area, m.Core_Steel_Stress, m.Core_Slice_Range.First,
                        m.Core_Slice_Range.Last);
}

double Compute_Concrete_Force_Inside_Core() {
    const Slice_Model_Record& m = Slice_Model;
    if (!Has_Core_Concrete()) return 0.0;
    return Force_Sum(m.Core_Concrete_Stress, m.Inner_Concrete_Slice_Area, 1, Slices());
}

double Compute_HPile_Force() {
    Slice_Model_Record& m = Slice_Model;
    return Slice_Forces(m.Steel_Slice_Force, m.HPSliceArea, m.Core_Steel_Stress, m.HPile_Slice_Range.First,
                        m.HPile_Slice_Range.Last);
}

// The component forces of the kind and their sum, added in the order of the kind.
void Sum_Component_Forces() {
    Section_Force_Results_Record& r = Section_Force_Results;
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile:
            r.Concrete_Force = Concrete_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Section_Axial_Force = r.Concrete_Force + r.Rebar_Force;
            break;
        case Model_Kind_Square_Pile_With_Core:
            r.Concrete_Force = Concrete_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Core_Force = Compute_Core_Force();
            r.Section_Axial_Force = r.Concrete_Force + r.Rebar_Force + r.Core_Force;
            break;
        case Model_Kind_Shaft_With_Pipe_Insert:
            r.Concrete_Force = Concrete_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Core_Force = Compute_Core_Force();
            r.Inner_Concrete_Force = Compute_Concrete_Force_Inside_Core();
            r.Section_Axial_Force = r.Concrete_Force + r.Rebar_Force + r.Core_Force + r.Inner_Concrete_Force;
            break;
        case Model_Kind_Shaft_With_Casing:
            r.Concrete_Force = Concrete_Force();
            r.Casing_Force = Compute_Casing_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Section_Axial_Force = r.Concrete_Force + r.Casing_Force + r.Rebar_Force;
            break;
        case Model_Kind_Shaft_With_Casing_And_Core:
            r.Casing_Force = Compute_Casing_Force();
            r.Core_Force = Compute_Core_Force();
            r.Inner_Concrete_Force = Compute_Concrete_Force_Inside_Core();
            r.Concrete_Force = Concrete_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Section_Axial_Force =
                r.Casing_Force + r.Core_Force + r.Inner_Concrete_Force + r.Concrete_Force + r.Rebar_Force;
            break;
        case Model_Kind_Steel_Pipe:
            r.Casing_Force = Compute_Casing_Force();
            r.Section_Axial_Force = r.Casing_Force;
            break;
        case Model_Kind_Rectangular_Confined:
        case Model_Kind_Drilled_Shaft_Confined:
            r.Concrete_Force = Compute_Concrete_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.Section_Axial_Force = r.Concrete_Force + r.Rebar_Force;
            break;
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            r.Concrete_Force = Concrete_Force();
            r.Casing_Force = Compute_Casing_Force();
            r.Rebar_Force = Compute_Rebar_Force();
            r.HPile_Force = Compute_HPile_Force();
            r.Section_Axial_Force = r.Concrete_Force + r.Casing_Force + r.Rebar_Force + r.HPile_Force;
            break;
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak:
            r.HPile_Force = Compute_HPile_Force();
            r.Section_Axial_Force = r.HPile_Force;
            break;
        default:
            break;  // the H-insert kinds are assigned to no section type
    }
}

// The stress routines of the kind, in the order that decides the point flags: the cover concrete law of the
// confined kinds runs last and decides Concrete_Cracked.
void Compute_Stresses(double curvature, double neutral_axis) {
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Reinforcement_Stresses_By_Law();
            break;
        case Model_Kind_Square_Pile_With_Core:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Reinforcement_Stresses_By_Law();
            Core_Steel_Slice_Stresses();
            break;
        case Model_Kind_Shaft_With_Pipe_Insert:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Reinforcement_Stresses_By_Law();
            Core_Steel_Slice_Stresses();
            Core_Concrete_Slice_Stresses(curvature, neutral_axis);
            break;
        case Model_Kind_Shaft_With_Casing:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Casing_Slice_Stresses();
            Reinforcement_Stresses_By_Law();
            break;
        case Model_Kind_Shaft_With_Casing_And_Core:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Casing_Slice_Stresses();
            Reinforcement_Stresses_By_Law();
            Core_Steel_Slice_Stresses();
            Core_Concrete_Slice_Stresses(curvature, neutral_axis);
            break;
        case Model_Kind_Steel_Pipe:
            Casing_Slice_Stresses();
            break;
        case Model_Kind_Rectangular_Confined:
        case Model_Kind_Drilled_Shaft_Confined:
            Confined_Concrete_Slice_Stresses(curvature, neutral_axis);
            Unconfined_Concrete_Slice_Stresses(curvature, neutral_axis);
            Rebar_Slice_Stresses();
            break;
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            Concrete_Slice_Stresses(curvature, neutral_axis);
            Casing_Slice_Stresses();
            Reinforcement_Stresses_By_Law();
            HPile_Slice_Stresses();
            break;
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak:
            HPile_Slice_Stresses();
            break;
        default:
            break;
    }
}

// The moments of the components of the kind, from the last evaluation, and their sum; true for the kinds
// whose moment is held when it falls (the kinds with concrete).
struct Moment_Sum_Result {
    double moment = 0.0;
    bool softening_adjusted = true;
};

Moment_Sum_Result Sum_Component_Moments() {
    const Slice_Model_Record& m = Slice_Model;
    Section_Force_Results_Record& r = Section_Force_Results;
    const int n = Slices();
    r.Concrete_Moment = r.Rebar_Moment = r.Casing_Moment = r.Core_Moment = r.Core_Concrete_Moment =
        r.HPile_Moment = 0.0;
    auto concrete = [&] { r.Concrete_Moment = Moment_Sum(m.Concrete_Stress, m.Concrete_Slice_Area, 1, n); };
    auto bars = [&] { r.Rebar_Moment = Slice_Force_Moment(m.Rebar_Slice_Force, 1, n); };
    auto casing = [&] { r.Casing_Moment = Slice_Force_Moment(m.Casing_Slice_Force, 1, n); };
    auto core = [&] {
        r.Core_Moment =
            Has_Core() ? Slice_Force_Moment(m.Steel_Slice_Force, m.Core_Slice_Range.First, m.Core_Slice_Range.Last)
                       : 0.0;
    };
    auto core_concrete = [&] {
        r.Core_Concrete_Moment = Moment_Sum(m.Core_Concrete_Stress, m.Inner_Concrete_Slice_Area, 1, n);
    };
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile:
            concrete();
            bars();
            return {r.Concrete_Moment + r.Rebar_Moment};
        case Model_Kind_Square_Pile_With_Core:
            concrete();
            bars();
            core();
            return {r.Concrete_Moment + r.Rebar_Moment + r.Core_Moment};
        case Model_Kind_Shaft_With_Pipe_Insert:
            concrete();
            bars();
            core();
            core_concrete();
            return {r.Concrete_Moment + r.Rebar_Moment + r.Core_Moment + r.Core_Concrete_Moment};
        case Model_Kind_Shaft_With_Casing:
            concrete();
            bars();
            casing();
            return {r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment};
        case Model_Kind_Shaft_With_Casing_And_Core:
            concrete();
            bars();
            casing();
            core();
            core_concrete();
            return {r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment + r.Core_Moment + r.Core_Concrete_Moment};
        case Model_Kind_Steel_Pipe:
            casing();
            return {r.Casing_Moment, false};
        case Model_Kind_Rectangular_Confined:
        case Model_Kind_Drilled_Shaft_Confined:
            r.Concrete_Moment = Moment_Sum(m.Confined_Concrete_Stress, m.Confined_Slice_Area, 1, n) +
                                Moment_Sum(m.Unconfined_Concrete_Stress, m.Unconfined_Slice_Area, 1, n);
            bars();
            return {r.Concrete_Moment + r.Rebar_Moment};
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            concrete();
            bars();
            casing();
            r.HPile_Moment =
                Slice_Force_Moment(m.Steel_Slice_Force, m.HPile_Slice_Range.First, m.HPile_Slice_Range.Last);
            return {r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment + r.HPile_Moment};
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak:
            r.HPile_Moment =
                Slice_Force_Moment(m.Steel_Slice_Force, m.HPile_Slice_Range.First, m.HPile_Slice_Range.Last);
            return {r.HPile_Moment, false};
        default:
            return {0.0, false};
    }
}

}  // namespace

void Compute_Axial_Thrust_Force(double curvature, double neutral_axis) {
    Compute_Slice_Strains(curvature, neutral_axis);
    Material_Point_Flags.Steel_Yielded = false;
    Compute_Stresses(curvature, neutral_axis);
    Sum_Component_Forces();
}

double Axial_Force_Residual(double curvature, double neutral_axis, double thrust) {
    Compute_Axial_Thrust_Force(curvature, neutral_axis);
    return Section_Force_Results.Section_Axial_Force - thrust;
}

void Sum_Section_Moments(int point, int curve) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double curvature = t.MC_Curvature(point, curve);
    const double neutral_axis = t.MC_Neutral_Axis(point, curve);
    const Moment_Sum_Result sum = Sum_Component_Moments();
    double moment = sum.moment;
    // A concrete section's moment does not fall from one point to the next when softening is adjusted.
    if (sum.softening_adjusted && point > 1 && Active_Section.Softening_Adjusted)
        moment = std::max(t.MC_Moment(point - 1, curve), moment);
    t.MC_Moment(point, curve) = moment;
    // A point of no curvature (a curve that does not bend) has no secant stiffness to speak of.
    t.MC_EI(point, curve) = curvature != 0.0 ? moment / curvature : 0.0;
    const double prestrain =
        Active_Section.Section_Material_Code != Section_Material_Steel ? Concrete_Law_Parameters.Concrete_Prestrain
                                                                       : 0.0;
    t.MC_Compression_Strain(point, curve) = prestrain + curvature * neutral_axis;
    t.MC_Tension_Strain(point, curve) = curvature * (neutral_axis - Slice_Model.Slice_Depth);
}
