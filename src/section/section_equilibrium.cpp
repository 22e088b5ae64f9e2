#include "section/section_equilibrium.h"

#include <algorithm>

#include "section/slice_stresses.h"
#include "state/active_section.h"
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

// The materials a section is made of, each with its stress law, force and moment.
enum class Component {
    Concrete,           // the section concrete, and the bars with it: their stresses and forces in one pass
    Confined_Concrete,  // confined core and cover concrete (the cover law runs last and decides the crack flag)
    Bars,               // bars or strands by their law, always with the section concrete
    Confined_Bars,      // the bars of a confined section (with strain hardening)
    Casing,             // casing or steel pipe wall
    Core_Steel,
    Core_Concrete,      // concrete filling a core
    H_Shape,
};

constexpr int Max_Components = 5;

// The components of a kind in the three orders that matter: the stress laws (which decide the point flags),
// the sum of the forces and the sum of the moments; and whether its moment is held when it falls (the kinds
// with concrete).
struct Composition {
    int count = 0;
    Component stresses[Max_Components] = {};
    Component forces[Max_Components] = {};
    Component moments[Max_Components] = {};
    bool softening_adjusted = false;
};

using C = Component;
constexpr Composition Concrete_And_Bars = {2, {C::Concrete, C::Bars}, {C::Concrete, C::Bars}, {C::Concrete, C::Bars},
                                           true};
constexpr Composition With_Core = {3,
                                   {C::Concrete, C::Bars, C::Core_Steel},
                                   {C::Concrete, C::Bars, C::Core_Steel},
                                   {C::Concrete, C::Bars, C::Core_Steel},
                                   true};
constexpr Composition With_Filled_Core = {4,
                                          {C::Concrete, C::Bars, C::Core_Steel, C::Core_Concrete},
                                          {C::Concrete, C::Bars, C::Core_Steel, C::Core_Concrete},
                                          {C::Concrete, C::Bars, C::Core_Steel, C::Core_Concrete},
                                          true};
constexpr Composition With_Casing = {3,
                                     {C::Concrete, C::Casing, C::Bars},
                                     {C::Concrete, C::Casing, C::Bars},
                                     {C::Concrete, C::Bars, C::Casing},
                                     true};
constexpr Composition With_Casing_And_Core = {5,
                                              {C::Concrete, C::Casing, C::Bars, C::Core_Steel, C::Core_Concrete},
                                              {C::Casing, C::Core_Steel, C::Core_Concrete, C::Concrete, C::Bars},
                                              {C::Concrete, C::Bars, C::Casing, C::Core_Steel, C::Core_Concrete},
                                              true};
constexpr Composition Pipe_Wall = {1, {C::Casing}, {C::Casing}, {C::Casing}, false};
constexpr Composition Confined = {2,
                                  {C::Confined_Concrete, C::Confined_Bars},
                                  {C::Confined_Concrete, C::Confined_Bars},
                                  {C::Confined_Concrete, C::Confined_Bars},
                                  true};
constexpr Composition With_Casing_And_H = {4,
                                           {C::Concrete, C::Casing, C::Bars, C::H_Shape},
                                           {C::Concrete, C::Casing, C::Bars, C::H_Shape},
                                           {C::Concrete, C::Bars, C::Casing, C::H_Shape},
                                           true};
constexpr Composition H_Shape_Alone = {1, {C::H_Shape}, {C::H_Shape}, {C::H_Shape}, false};
constexpr Composition Nothing = {};

// The H-insert kinds are assigned to no section type and are made of nothing.
const Composition& Composition_Of(int kind) {
    switch (kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile: return Concrete_And_Bars;
        case Model_Kind_Square_Pile_With_Core: return With_Core;
        case Model_Kind_Shaft_With_Pipe_Insert: return With_Filled_Core;
        case Model_Kind_Shaft_With_Casing: return With_Casing;
        case Model_Kind_Shaft_With_Casing_And_Core: return With_Casing_And_Core;
        case Model_Kind_Steel_Pipe: return Pipe_Wall;
        case Model_Kind_Rectangular_Confined:
        case Model_Kind_Drilled_Shaft_Confined: return Confined;
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core: return With_Casing_And_H;
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak: return H_Shape_Alone;
        default: return Nothing;
    }
}

// Whether every kind's composition takes its concrete and bars together, the concrete first: the pass of the
// concrete finds the slice strains as well, which the other laws read.
constexpr bool Concrete_Comes_First_With_Bars(const Composition& composition) {
    bool concrete = false;
    bool bars = false;
    for (int i = 0; i < composition.count; ++i) {
        concrete = concrete || composition.stresses[i] == C::Concrete;
        bars = bars || composition.stresses[i] == C::Bars;
    }
    return concrete == bars && (!concrete || composition.stresses[0] == C::Concrete);
}
static_assert(Concrete_Comes_First_With_Bars(Concrete_And_Bars) && Concrete_Comes_First_With_Bars(With_Core) &&
              Concrete_Comes_First_With_Bars(With_Filled_Core) && Concrete_Comes_First_With_Bars(With_Casing) &&
              Concrete_Comes_First_With_Bars(With_Casing_And_Core) && Concrete_Comes_First_With_Bars(Pipe_Wall) &&
              Concrete_Comes_First_With_Bars(Confined) && Concrete_Comes_First_With_Bars(With_Casing_And_H) &&
              Concrete_Comes_First_With_Bars(H_Shape_Alone) && Concrete_Comes_First_With_Bars(Nothing));

void Compute_Stress(Component c, double curvature, double neutral_axis) {
    Section_Force_Results_Record& r = Section_Force_Results;
    switch (c) {
        case C::Concrete: {
            const Concrete_And_Bar_Forces forces = Concrete_And_Bar_Slices(curvature, neutral_axis);
            r.Concrete_Force = forces.concrete;
            r.Rebar_Force = forces.bars;
            break;
        }
        case C::Confined_Concrete:
            Confined_Concrete_Slice_Stresses(curvature, neutral_axis);
            Unconfined_Concrete_Slice_Stresses(curvature, neutral_axis);
            break;
        case C::Bars: break;  // in the pass of the concrete
        case C::Confined_Bars: Rebar_Slice_Stresses(); break;
        case C::Casing: Casing_Slice_Stresses(); break;
        case C::Core_Steel: Core_Steel_Slice_Stresses(); break;
        case C::Core_Concrete: Core_Concrete_Slice_Stresses(curvature, neutral_axis); break;
        case C::H_Shape: HPile_Slice_Stresses(); break;
    }
}

// The component's force, kept in its field of Section_Force_Results (where the pass of the concrete and bars
// has put theirs).
double Component_Force(Component c) {
    Section_Force_Results_Record& r = Section_Force_Results;
    switch (c) {
        case C::Concrete: return r.Concrete_Force;
        case C::Confined_Concrete: return r.Concrete_Force = Compute_Concrete_Force();
        case C::Bars: return r.Rebar_Force;
        case C::Confined_Bars: return r.Rebar_Force = Compute_Rebar_Force();
        case C::Casing: return r.Casing_Force = Compute_Casing_Force();
        case C::Core_Steel: return r.Core_Force = Compute_Core_Force();
        case C::Core_Concrete: return r.Inner_Concrete_Force = Compute_Concrete_Force_Inside_Core();
        case C::H_Shape: return r.HPile_Force = Compute_HPile_Force();
    }
    return 0.0;
}

// The component's moment about mid-depth from the last evaluation, kept in its field of
// Section_Force_Results: the concrete from stress x area, the steel from its slice forces.
double Component_Moment(Component c) {
    const Slice_Model_Record& m = Slice_Model;
    Section_Force_Results_Record& r = Section_Force_Results;
    const int n = Slices();
    switch (c) {
        case C::Concrete: return r.Concrete_Moment = Moment_Sum(m.Concrete_Stress, m.Concrete_Slice_Area, 1, n);
        case C::Confined_Concrete:
            return r.Concrete_Moment = Moment_Sum(m.Confined_Concrete_Stress, m.Confined_Slice_Area, 1, n) +
                                       Moment_Sum(m.Unconfined_Concrete_Stress, m.Unconfined_Slice_Area, 1, n);
        case C::Bars:
        case C::Confined_Bars: return r.Rebar_Moment = Slice_Force_Moment(m.Rebar_Slice_Force, 1, n);
        case C::Casing: return r.Casing_Moment = Slice_Force_Moment(m.Casing_Slice_Force, 1, n);
        case C::Core_Steel:
            return r.Core_Moment = Has_Core() ? Slice_Force_Moment(m.Steel_Slice_Force, m.Core_Slice_Range.First,
                                                                   m.Core_Slice_Range.Last)
                                              : 0.0;
        case C::Core_Concrete:
            return r.Core_Concrete_Moment = Moment_Sum(m.Core_Concrete_Stress, m.Inner_Concrete_Slice_Area, 1, n);
        case C::H_Shape:
            return r.HPile_Moment =
                       Slice_Force_Moment(m.Steel_Slice_Force, m.HPile_Slice_Range.First, m.HPile_Slice_Range.Last);
    }
    return 0.0;
}

}  // namespace

void Compute_Axial_Thrust_Force(double curvature, double neutral_axis) {
    const Composition& composition = Composition_Of(Section_Model_Kind);
    // The pass of the concrete, always the first, finds the strains on its way.
    const bool concrete_first = composition.count > 0 && composition.stresses[0] == C::Concrete;
    if (!concrete_first) Compute_Slice_Strains(curvature, neutral_axis);
    Material_Point_Flags.Steel_Yielded = false;
    for (int i = 0; i < composition.count; ++i) Compute_Stress(composition.stresses[i], curvature, neutral_axis);
    double total = 0.0;
    for (int i = 0; i < composition.count; ++i) total += Component_Force(composition.forces[i]);
    Section_Force_Results.Section_Axial_Force = total;
}

double Axial_Force_Residual(double curvature, double neutral_axis, double thrust) {
    Compute_Axial_Thrust_Force(curvature, neutral_axis);
    return Section_Force_Results.Section_Axial_Force - thrust;
}

void Sum_Section_Moments(int point, int curve) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double curvature = t.MC_Curvature(point, curve);
    const double neutral_axis = t.MC_Neutral_Axis(point, curve);
    Section_Force_Results_Record& r = Section_Force_Results;
    r.Concrete_Moment = r.Rebar_Moment = r.Casing_Moment = r.Core_Moment = r.Core_Concrete_Moment =
        r.HPile_Moment = 0.0;
    const Composition& composition = Composition_Of(Section_Model_Kind);
    double moment = 0.0;
    for (int i = 0; i < composition.count; ++i) moment += Component_Moment(composition.moments[i]);
    // A concrete section's moment does not fall from one point to the next when softening is adjusted.
    if (composition.softening_adjusted && point > 1 && Active_Section.Softening_Adjusted)
        moment = std::max(t.MC_Moment(point - 1, curve), moment);
    t.MC_Moment(point, curve) = moment;
    // A point of no curvature (a curve that does not bend) has no secant stiffness to speak of.
    t.MC_EI(point, curve) = curvature != 0.0 ? moment / curvature : 0.0;
    // The slice strains are the total strains: the concrete law reads them without the prestrain and the strands
    // add their own, so the shortening by prestress is already in them and is not added again.
    t.MC_Compression_Strain(point, curve) = curvature * neutral_axis;
    t.MC_Tension_Strain(point, curve) = curvature * (neutral_axis - Slice_Model.Slice_Depth);
}
