#pragma once
// The cross-section being analysed cut into Number_Of_Slices horizontal slices of equal thickness, from the
// compression edge (slice 1, top) to the tension edge (slice N): per slice the area of every material, the
// strain at its centre, the stress of every material and the slice forces of the steel. One instance, rebuilt
// whenever a section or station is prepared; the stress and force arrays are rewritten at every trial of the
// neutral-axis search. Only the arrays that the section's model kind uses are meaningful; the others keep what
// an earlier section left. Lengths in inches (US customary) or metres (SI), areas in their square, stresses in
// ksi or kPa, forces in kips or kN.

#include <cstdint>

#include "base/point_list.h"
#include "base/table.h"
#include "state/pile_sections.h"

constexpr int Max_Slices = 100;

using Slice_Array = Table<double, Max_Slices>;
using Bar_Position_Column = Table<double, Max_Bars>;
using Core_Position_Column = Table<double, Max_Point_List_Entries>;  // room of the core list

// First and last slice that a core circle or an H shape reaches; empty when First > Last.
struct Slice_Range {
    int32_t First = 1;
    int32_t Last = 0;
};

struct Slice_Model_Record {
    int32_t Number_Of_Slices = Max_Slices;  // N, always 100
    // Geometry, set when the section is prepared.
    double Slice_Depth = 0.0;       // D, height of the slice stack across the bending axis
    double Slice_Width = 0.0;       // B, width of the rectangular sections (strip width)
    double Slice_Y_Min = 0.0;       // lowest and highest y of the outline (outline kinds)
    double Slice_Y_Max = 0.0;
    double Slice_Thickness = 0.0;   // D / N
    Table<double, Max_Slices + 1> SliceY;  // boundaries: SliceY(1) the top; slice k between SliceY(k+1) and SliceY(k)
    Slice_Array Slice_Y;            // depth of the centre of slice k below the top
    Table2<double, 2, 2> Slice_Rotation;  // rotation by the loading angle a: (1,1) cos a, (2,1) sin a, (1,2) -sin a
    Point_List Rotated_Section_Polygon;   // the section outline, with its vertex count
    Point_List Rotated_HPile_Polygon;     // the H shape, or the confined core rectangle
    Bar_Position_Column Rotated_Bar_X;
    Bar_Position_Column Rotated_Bar_Y;
    Core_Position_Column Rotated_Core_X;
    Core_Position_Column Rotated_Core_Y;

    // Areas of each material per slice.
    Slice_Array Concrete_Slice_Area;        // net area of the section concrete
    Slice_Array Unconfined_Slice_Area;      // cover concrete of a confined section (bars not removed)
    Slice_Array Confined_Slice_Area;        // confined core concrete (bars not removed)
    Slice_Array Rebar_Slice_Area;           // bars or strands
    Slice_Array Casing_Slice_Area;          // casing or pipe wall
    Slice_Array Core_Slice_Area;            // steel ring of a pipe core, or the whole circle of a solid core or void
    Slice_Array Inner_Concrete_Slice_Area;  // concrete filling a core
    Slice_Array HPSliceArea;                // H shape
    Slice_Range Core_Slice_Range;
    Slice_Range HPile_Slice_Range;

    // State of the last trial.
    Slice_Array Slice_Strain;  // at the slice centre, compression positive
    Slice_Array Concrete_Stress;
    Slice_Array Unconfined_Concrete_Stress;
    Slice_Array Confined_Concrete_Stress;
    Slice_Array Core_Concrete_Stress;
    Slice_Array Rebar_Stress;
    Slice_Array Casing_Stress;
    Slice_Array Core_Steel_Stress;  // core steel or H shape
    Slice_Array Rebar_Slice_Force;
    Slice_Array Casing_Slice_Force;
    Slice_Array Steel_Slice_Force;  // core steel or H shape, only the slices of the range computed last
};
extern Slice_Model_Record Slice_Model;
