#pragma once
// The area of every material of the sliced section, slice by slice (Slice_Model). The geometry of the stack
// (SliceY, Slice_Depth, Slice_Width, the rotated outlines and positions) must be set first. Circles are spread
// over the slices by the area of the circle above each slice bottom; polygons by clipping between the slice
// boundaries. Lengths in inches or metres. Compute_Slice_Areas (slice_geometry.h) chooses them by model kind.

#include "state/slice_model.h"

// Slice_Y(k), the depth of the centre of slice k below the top: D / (2N) + (k - 1) D / N, accumulated.
void Compute_Slice_Centers();

// Concrete of a full circle of diameter Slice_Depth whose top is the top of the stack.
void Compute_Concrete_Slice_Areas();
// Concrete of the strips of a rectangular section: D B / N in every slice.
void Compute_Strip_Slice_Areas();
// Concrete of the section outline Rotated_Section_Polygon between the slice boundaries.
void Compute_Outline_Slice_Areas();
// Bars 1..num_bars at Rotated_Bar_Y: each is spread as the circle of its own area centred on the bar; the bar
// areas are then removed from Concrete_Slice_Area. Rebar_Slice_Area is cleared first.
void Compute_Rebar_Slice_Areas(int num_bars, const Bar_Position_Column& areas);
// The ring of a casing or pipe wall of outer diameter Slice_Depth and the given wall; none for a wall of zero or
// less. A concrete section loses the ring from its concrete.
void Compute_Casing_Slice_Areas(double wall_thickness, bool concrete_section);
// Core j of the core list (centre at Rotated_Core_Y(j)): the whole circle of diameter `diameter` leaves the
// concrete; a core with a wall, or one filled with concrete, keeps only the steel ring as core material, and
// the inner circle becomes core concrete when the core is filled and its concrete has a law.
void Compute_Core_Slice_Areas(int j, double diameter, double wall, bool filled_with_concrete,
                              bool core_concrete_has_law);
// The H shape Rotated_HPile_Polygon, removed from the concrete.
void Compute_HP_Slice_Areas();
// Rectangular section confined inside the cover: confined core of width B - 2 cover between Slice_Y_Min + cover
// and Slice_Y_Max - cover, cover concrete the rest; Concrete_Slice_Area their sum.
void Compute_Confined_Rectangle_Slice_Areas(double cover);
// Round section confined inside the cover: the confined core circle of diameter D - 2 cover; cover concrete the
// rest of the circle of diameter D; Concrete_Slice_Area the confined part.
void Compute_Confined_Circle_Slice_Areas(double cover);
