#pragma once
// Helpers of the section tests: a slice stack over a given extent, and sums over the slices of an area array.

#include "section/slice_areas.h"
#include "section/slice_geometry.h"
#include "state/slice_model.h"

namespace section_test {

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
