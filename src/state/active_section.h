#pragma once
// The working copy of the pile section being analysed, in section-analysis units: kips, inches and ksi in US
// customary runs (the input psi divided by 1000), kN, metres and kPa in SI runs. Filled by the section driver
// and the dimension blocks for the sliced types; the elastic and user-curve types set only the fields of the
// common preparation, so the rest keeps what the section before left; every call starts it blank.

#include <cstdint>

#include "base/point_list.h"
#include "base/table.h"
#include "state/axial_thrust_list.h"
#include "state/pile_sections.h"

// Stations along a section at which its dimensions are held; a section of uniform shape uses station 1.
constexpr int Max_Section_Stations = 12;

// `Concrete_Law` and `Core_Concrete_Law`.
enum Concrete_Law_Code : int32_t {
    Concrete_Law_None = 1,
    Concrete_Law_Concrete = 2,
};

// `Section_Material_Code`.
enum Section_Material : int32_t {
    Section_Material_Steel = 1,
    Section_Material_Concrete = 2,
};

// `Reinforcement_Law`: the law of the longitudinal steel. Codes 4 to 10 are the strand and high-strength bar
// laws of strand types 0 to 6; there is no code 3.
enum Reinforcement_Law_Code : int32_t {
    Reinforcement_Law_Steel_Shape = 1,
    Reinforcement_Law_Rebar = 2,
    Reinforcement_Law_PCI_250 = 4,
    Reinforcement_Law_PCI_270 = 5,
    Reinforcement_Law_PCI_300 = 6,
    Reinforcement_Law_Smooth_Bar_145 = 7,
    Reinforcement_Law_Smooth_Bar_160 = 8,
    Reinforcement_Law_Deformed_Bar = 9,
    Reinforcement_Law_CFCC = 10,
};

struct Active_Section_Record {
    // Dimensions per station.
    Table<double, Max_Section_Stations> Active_Depth;  // in the bending direction: diameter of round sections
                                                       // and pipes, depth of rectangles and H shapes, width of
                                                       // square and octagonal piles
    Table<double, Max_Section_Stations> Active_Width;  // width of rectangles, flange width of H shapes, width
                                                       // of square and octagonal piles
    Table<double, Max_Section_Stations> Active_Core_Diameter;  // outside diameter of a pipe core; void of a
                                                               // hollow prestressed pile; 0 without core
    Table<double, Max_Section_Stations> Active_Core_Flange_Width;  // H or AISC core
    Table<double, Max_Section_Stations> Active_Core_Depth;
    int32_t Active_Station_Count = 1;
    // Loading angle of each moment-curvature curve (radians); every analysis the system runs uses 0.
    Table<double, Max_Axial_Thrusts> Loading_Angle;

    // Concrete.
    double Active_Aggregate_Size = 0.0;
    double Active_Concrete_Strength = 0.0;             // f'c
    int32_t Concrete_Law = Concrete_Law_Concrete;      // Concrete_Law_Code of the section concrete
    int32_t Core_Concrete_Law = Concrete_Law_None;     // and of the concrete inside a core
    int32_t Section_Material_Code = 0;                 // Section_Material
    int32_t Reinforcement_Law = 0;                     // Reinforcement_Law_Code
    bool Elastoplastic_Requested = false;              // copy of Compute_Elastoplastic
    bool Softening_Adjusted = true;                    // copy of Adjust_Softening; true without that option
    bool b_FillCoreWithConcrete = false;

    // Longitudinal bars or strands.
    int32_t NumBars = 0;
    int32_t Active_Bars_Per_Bundle = 0;
    int32_t Active_Bundle_Count = 0;
    double Active_Uniform_Bar_Area = 0.0;              // the bar of a generated layout
    double Active_Cover = 0.0;                         // to the longitudinal bars (or strands)
    double Active_Rebar_Yield = 0.0;                   // fpu of strands
    double Active_Rebar_Modulus = 0.0;
    bool Active_Circular_Layout = false;
    bool Active_Rectangular_Layout = false;
    bool Cage_Offset_Present = false;                  // |Cage_Offset| exceeds 1e-6
    Table<double, Max_Bars> Active_Bar_Diameters;
    Table<double, Max_Bars> Active_Bar_Areas;
    Table<double, Max_Bars> Active_Bar_X;
    Table<double, Max_Bars> Active_Bar_Y;

    // Prestress (prestressed sections).
    double Active_Initial_Prestress = 0.0;
    double Active_Prestress_Loss_Fraction = 0.0;

    // Casing, pipe or H steel, and the core of a cased shaft (of the H or AISC shape itself for types 15-18).
    double Active_Steel_Yield = 0.0;
    double Active_Steel_Modulus = 0.0;
    double Active_Wall_Thickness = 0.0;                // casing or pipe
    double Active_Steel_Area = 0.0;                    // pipe, H or AISC section, or core of a cased shaft
    double Active_Core_Yield = 0.0;
    double Active_Core_Modulus = 0.0;
    double Active_Core_Wall = 0.0;                     // pipe core; 0 for a void
    double Active_Web_Thickness = 0.0;                 // H section or H core
    double Active_Flange_Thickness = 0.0;

    Point_List Section_Polygon;                        // outline of a polygonal section
    Point_List Core_List;                              // centres of the cores
};
extern Active_Section_Record Active_Section;
