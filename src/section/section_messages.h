#pragma once
// The numbered errors that section analysis raises, each written by one routine from its fixed texts.

// Input Data Error 37: an elastic section with a moment capacity whose bending stiffness or plastic moment
// is not positive at an end its tables are built for.
void Report_Elastic_Plastic_Data_Error(int section);

// Runtime Error 16: the neutral-axis search found no depth that balances the thrust within its pass limit.
void Report_Neutral_Axis_Not_Found();

// The thrust checks of a lateral run: a thrust of the section's list beyond a nominal axial capacity.
enum class Thrust_Limit {
    Compression,       // Runtime Error 24
    Tension,           // 25
    LRFD_Compression,  // 26
    LRFD_Tension,      // 27
};
// The thrust at position `position` of the list, the capacity it exceeds, both in kips or kN.
void Report_Thrust_Beyond_Capacity(Thrust_Limit limit, int position, double thrust, double capacity);

// Runtime Errors 49 (the smallest) and 50 (the largest): a compression load of the buckling analysis beyond the
// nominal axial compression capacity; both in kips or kN.
enum class Buckling_Load { Minimum, Maximum };
void Report_Buckling_Load_Beyond_Capacity(Buckling_Load which, double load, double capacity);

// Input Data Error 43: a steel pipe, H or AISC section whose steel area, extreme-fibre distance, elastic modulus
// or yield stress is zero or negative cannot be bent into a moment-curvature curve.
void Report_Steel_Section_Data_Error(int section);
