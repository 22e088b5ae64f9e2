#pragma once
// Helpers of the section tests: a slice stack over a given extent, and sums over the slices of an area array.

#include "section/slice_areas.h"
#include "section/slice_geometry.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/material_point_flags.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/run_control.h"
#include "state/section_model_kind.h"
#include "state/section_unit_code.h"
#include "state/slice_model.h"
#include "state/strain_hardening_parameters.h"
#include "support/saved_record.h"

namespace section_test {

// Keeps Slice_Model as a test found it.
class Slice_Model_Fixture {
public:
    Slice_Model_Fixture() : saved_(Slice_Model) {}

private:
    test_support::Saved_Record<Slice_Model_Record> saved_;
};

// Keeps every record that the slicing and the material laws read or write as a test found it, with section 1
// of the pile, which the tests use as the current section.
class Section_Records_Fixture {
public:
    Section_Records_Fixture()
        : slices_(Slice_Model), active_(Active_Section), kind_(Section_Model_Kind), units_(Section_Unit_Code),
          law_(Concrete_Law_Parameters), confined_(Confined_Concrete_Parameters),
          hardening_(Strain_Hardening_Parameters), flags_(Material_Point_Flags), steel_(Reinforcement_Steel),
          run_(Run_Control), options_(Program_Options), section_(Pile_Sections.Section(1)) {
        Run_Control.Current_Section_Number = 1;
    }

private:
    test_support::Saved_Record<Slice_Model_Record> slices_;
    test_support::Saved_Record<Active_Section_Record> active_;
    test_support::Saved_Record<int32_t> kind_;
    test_support::Saved_Record<int32_t> units_;
    test_support::Saved_Record<Concrete_Law_Parameters_Record> law_;
    test_support::Saved_Record<Confined_Concrete_Parameters_Record> confined_;
    test_support::Saved_Record<Strain_Hardening_Parameters_Record> hardening_;
    test_support::Saved_Record<Material_Point_Flags_Record> flags_;
    test_support::Saved_Record<Reinforcement_Steel_Record> steel_;
    test_support::Saved_Record<Run_Control_Record> run_;
    test_support::Saved_Record<Program_Options_Record> options_;
    test_support::Saved_Record<Pile_Section> section_;
};

// A stack of 100 slices of the given depth whose top lies at `top`, with its slice centres.
inline void Make_Stack(double top, double depth) {
    Slice_Model.Number_Of_Slices = Max_Slices;
    Slice_Model.Slice_Depth = depth;
    Set_Slice_Levels(top, depth / Max_Slices);
    Compute_Slice_Centers();
}

inline double Sum(const Slice_Array& area) {
    double total = 0.0;
    for (int k = 1; k <= Max_Slices; ++k) total += area(k);
    return total;
}

// Moment about mid-depth of the slice forces stress x area (force x length), compression above positive.
inline double Moment(const Slice_Array& stress, const Slice_Array& area) {
    double total = 0.0;
    for (int k = 1; k <= Max_Slices; ++k)
        total += stress(k) * area(k) * (Slice_Model.Slice_Depth / 2.0 - Slice_Model.Slice_Y(k));
    return total;
}

inline double Force(const Slice_Array& stress, const Slice_Array& area) {
    double total = 0.0;
    for (int k = 1; k <= Max_Slices; ++k) total += stress(k) * area(k);
    return total;
}

// Second moment of the slice areas about the mid-depth of the stack (length^4), each slice's area at its centre.
inline double Second_Moment(const Slice_Array& area) {
    double total = 0.0;
    for (int k = 1; k <= Max_Slices; ++k) {
        const double lever = Slice_Model.Slice_Depth / 2.0 - Slice_Model.Slice_Y(k);
        total += area(k) * lever * lever;
    }
    return total;
}

}  // namespace section_test
