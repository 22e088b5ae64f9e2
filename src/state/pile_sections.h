#pragma once
// The pile as a column of sections from the pile head down, one record per section. Filled by the SECTIONS
// reader and its sub-readers (section analysis adds the axial capacities, the echo one flag). Every call starts
// it blank (Clear_Pile_Sections). It is large (every section has room for the largest bar layout and user
// curves), so it has no constructor: it starts as zero pages that cost nothing until a call fills a section.
// Only the sections of the count last read are ever filled, so only those are cleared.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/table.h"
#include "base/text.h"

constexpr int Max_Sections = 20;
constexpr int Max_Bars = 300;                   // bars, or strands, per section (the bar arrays)
constexpr int Max_Strands = 150;
constexpr int Max_Concrete_Curve_Points = 100;  // input stress-strain curve of the concrete
constexpr int Max_User_Curves = 100;            // user moment curves of a type-13 section, one per thrust
constexpr int Max_User_Curve_Points = 150;
constexpr std::size_t AISC_Text_Length = 256;

// `Section_Type`. A type-13 section given as -13 (moment and curvature) is stored as 13.
enum Section_Type_Code : int32_t {
    Section_Type_Rectangular_Concrete = 0,
    Section_Type_Drilled_Shaft = 1,
    Section_Type_Cased_Shaft = 2,
    Section_Type_Cased_Shaft_With_Core = 3,
    Section_Type_Steel_Pipe = 4,
    Section_Type_Round_Prestressed = 5,
    Section_Type_Round_Hollow_Prestressed = 6,
    Section_Type_Square_Prestressed = 7,
    Section_Type_Square_Hollow_Prestressed = 8,
    Section_Type_Octagonal_Prestressed = 9,
    Section_Type_Octagonal_Hollow_Prestressed = 10,
    Section_Type_Elastic = 11,
    Section_Type_Elastic_With_Moment_Capacity = 12,
    Section_Type_User_Curves = 13,
    Section_Type_Micropile = 14,
    Section_Type_H_Pile_Strong_Axis = 15,
    Section_Type_H_Pile_Weak_Axis = 16,
    Section_Type_AISC_Strong_Axis = 17,
    Section_Type_AISC_Weak_Axis = 18,
};

// `Elastic_Shape_Code` of section types 11 and 12.
enum Elastic_Shape : int32_t {
    Elastic_Shape_Rectangular = 1,
    Elastic_Shape_Circular_Pile = 2,
    Elastic_Shape_Circular_Pipe = 3,
    Elastic_Shape_H_Strong_Axis = 4,
    Elastic_Shape_H_Weak_Axis = 5,
    Elastic_Shape_Embedded_Pole = 6,  // a pole in a drilled hole
    Elastic_Shape_AISC_Strong_Axis = 7,
    Elastic_Shape_AISC_Weak_Axis = 8,
    Elastic_Shape_General = 9,
};

// `Core_Kind` of a type-3 section.
enum Core_Kind_Code : int32_t {
    Core_Kind_Pipe = 0,
    Core_Kind_H_Strong_Axis = 1,
    Core_Kind_H_Weak_Axis = 2,
    Core_Kind_AISC_Strong_Axis = 3,
    Core_Kind_AISC_Weak_Axis = 4,
};

// An octagonal pile (types 9 and 10) of width w across its flats: each flat reaches this fraction of w from the
// centre line to a corner.
constexpr double Octagon_Corner_Ratio = 0.2071;

constexpr int32_t AISC_Family_Pipe = 12;  // `AISC_Family_Code` of a round pipe
constexpr int32_t Confinement_Spiral = 1;  // `Confinement_Type`; any other value means hoops

// `Strand_Type`: the strand catalogue's types.
enum Strand_Type_Code : int32_t {
    Strand_Type_PCI_250 = 0,
    Strand_Type_PCI_270 = 1,
    Strand_Type_PCI_300 = 2,
    Strand_Type_Smooth_Bar_145 = 3,   // smooth bars, 145 ksi
    Strand_Type_Smooth_Bar_160 = 4,   // smooth bars, 160 ksi
    Strand_Type_Deformed_Bar = 5,     // deformed bars, 150-160 ksi
    Strand_Type_CFCC = 6,             // carbon fibre composite cable
};

// `Strand_Layout_Type` of strands placed automatically.
enum Strand_Layout : int32_t {
    Strand_Layout_Circle = 0,
    Strand_Layout_Square_1 = 1,
    Strand_Layout_Square_2 = 2,
};

// One pile section. Units as stored by the reader: section lengths and end depths in ft / m (ft become in after
// the echo); dimensions in in / m (SI millimetres are divided by 1000 on reading, mm2 by 1.0E6, mm4 by 1.0E12,
// mm3 by 1.0E9); stresses and moduli psi / kPa; forces lb / kN; moments in-lb / kN-m.
struct Pile_Section {
    // Kind and geometry.
    int32_t Section_Type = 0;
    int32_t Elastic_Shape_Code = 0;     // types 11 and 12
    double Section_Length = 0.0;        // along the pile
    double Section_Width = 0.0;         // rectangle (0); flange width of H and AISC sections and cores
    double Section_Depth = 0.0;         // rectangle (0); depth of H and AISC sections and cores
    double Section_Diameter = 0.0;      // the principal dimension: shaft, casing, pipe or pile diameter, width
                                        // of square and octagonal piles, drilled hole of an embedded pole
    double Corner_Chamfer = 0.0;        // square and octagonal prestressed piles
    double Void_Diameter = 0.0;         // hollow prestressed piles
    double Wall_Thickness = 0.0;        // casing or pipe
    double Flange_Thickness = 0.0;      // H and AISC shapes
    double Web_Thickness = 0.0;
    double Section_Top_Depth = 0.0;     // below the pile head (types 0 and 12)
    double Section_Bottom_Depth = 0.0;

    // Steel shapes and cores.
    double Steel_Yield_Stress = 0.0;    // casing, pipe, H or AISC steel
    double Steel_Modulus = 0.0;
    int32_t Core_Kind = 0;              // Core_Kind_Code
    double Core_Diameter = 0.0;         // pipe core: outside diameter
    double Core_Wall_Thickness = 0.0;
    double Core_Yield_Stress = 0.0;
    double Core_Modulus = 0.0;
    double Core_Area = 0.0;             // tabulated properties of an AISC core
    double Core_Inertia = 0.0;
    double Core_Plastic_Modulus = 0.0;
    bool Core_Flag = false;             // the core (type 3) or the AISC shape (17, 18) is a round pipe
    bool b_FillCoreWithConcrete = false;
    int32_t AISC_Family_Code = 0;       // AISC_Family_Pipe = round pipe
    int32_t AISC_Shape_Code = 0;        // kept as read; no computation uses it
    Fixed_Text<AISC_Text_Length> AISC_Section_Type;  // as read, padded to AISC_Text_Length characters
    Fixed_Text<AISC_Text_Length> AISC_Section_Name;
    double Area_Top = 0.0;              // AISC section area; top area of elastic sections
    double Inertia_Top = 0.0;           // AISC section inertia about the axis of its type; top of elastic
    double Plastic_Modulus = 0.0;       // AISC section

    // Concrete.
    double Concrete_Strength = 0.0;     // f'c
    double Max_Aggregate_Size = 0.0;
    bool Default_Tensile_Strength = false;
    double Concrete_Tensile_Strength = 0.0;  // read only when the default is not used
    bool Use_Input_Concrete_Curve = false;
    int32_t Concrete_Curve_Points = 0;
    Table<double, Max_Concrete_Curve_Points> Concrete_Curve_Strain;
    Table<double, Max_Concrete_Curve_Points> Concrete_Curve_Stress;
    bool Compute_Elastoplastic = false;  // build the equivalent elastoplastic moment-curvature curve
    bool Adjust_Softening = false;       // adjust the softening branch of the moment-curvature curve

    // Longitudinal bars. A generated layout has one bar size; the arrays hold every bar (or strand).
    double Rebar_Yield_Stress = 0.0;
    double Rebar_Modulus = 0.0;          // of the strands too, from the strand catalogue
    bool Rebar_Same_As_Above = false;    // kept as read; no computation uses it
    bool Rebar_Circular_Layout = false;  // bars generated on a circle
    bool Rebar_Rectangular_Layout = false;  // bars generated on a rectangle
    int32_t Rebar_Layout_Code = 0;       // kept as read; no computation uses it
    int32_t NumBars = 0;                 // at most Max_Bars; Num_Bar_Bundles x Bars_Per_Bundle when generated
    int32_t Num_Bar_Bundles = 0;         // bundle positions (section analysis: Bar_Bundle_Count)
    int32_t Bars_Per_Bundle = 0;         // 1 to 3
    int32_t Bundles_Along_Width = 0;     // rectangular layout, x (section analysis: Bars_Along_Width)
    int32_t Bundles_Along_Depth = 0;     // rectangular layout, y (section analysis: Bars_Along_Depth)
    double Bar_Diameter = 0.0;           // the bar of a generated layout
    double Bar_Area = 0.0;
    double Cover_Thickness = 0.0;        // clear cover to the longitudinal bars
    double Cage_Offset = 0.0;            // offset of the cage centre along y, added to every Bar_Y
    Table<double, Max_Bars> Bar_Diameters;  // per bar or strand
    Table<double, Max_Bars> Bar_Areas;
    Table<double, Max_Bars> Bar_X;       // position, origin at the section centre
    Table<double, Max_Bars> Bar_Y;
    Table<int32_t, Max_Bars> Manual_Bar_Codes;  // second value of each manual bar line; kept, unused

    // Confinement and strain hardening.
    bool Confined = false;
    int32_t Confinement_Type = 0;        // Confinement_Spiral, else hoops
    int32_t Confinement_Code_2 = 0;      // kept as read; no computation uses it
    int32_t Transverse_Bars_Per_Spacing = 0;
    int32_t Rect_Confinement_Count_1 = 0;  // rectangular layouts only (section analysis: Transverse_Legs_X)
    int32_t Rect_Confinement_Count_2 = 0;  // (section analysis: Transverse_Legs_Y)
    double Transverse_Yield_Stress = 0.0;
    double Transverse_Bar_Diameter = 0.0;
    double Transverse_Bar_Area = 0.0;
    double Transverse_Spacing = 0.0;
    bool Strain_Hardening = false;
    // Hardening of the longitudinal bars (section analysis: Hardening_Stress_Ratio, Hardening_Onset_Strain,
    // Hardening_Ultimate_Strain).
    double Strain_Hardening_Ratio = 0.0;   // ultimate to yield stress
    double Strain_Hardening_Strain = 0.0;  // strain at the onset of hardening
    double Ultimate_Steel_Strain = 0.0;

    // Prestressing strands; they share the bar arrays (strand i at entry i).
    int32_t Strand_Type = 0;              // Strand_Type_Code
    int32_t Number_Of_Strands = 0;        // at most Max_Strands
    bool Uniform_Strand_Area = false;     // strands placed automatically, all of one size
    int32_t Uniform_Strand_Size_Code = 0;
    Table<int32_t, Max_Strands> Strand_Size_Codes;  // catalogue size code of each strand
    int32_t Strand_Layout_Type = 0;       // Strand_Layout
    double Strand_Ultimate_Strength = 0.0;  // fpu from the catalogue: psi for types 0-5 in both unit
                                            // systems; type 6 psi / kPa
    double Strand_Diameter = 0.0;         // one automatically placed strand (that of strand 1)
    double Strand_Area = 0.0;
    double Strand_Cover = 0.0;
    double Initial_Prestress = 0.0;
    double Prestress_Loss_Fraction = 0.0;

    // Elastic sections (types 11 and 12), interpolated between top and bottom.
    double Elastic_Modulus = 0.0;
    double Width_Top = 0.0;               // width or outside diameter; flange width; pole diameter
    double Width_Bottom = 0.0;
    double Second_Dimension_Top = 0.0;    // depth of rectangles, H and AISC shapes; wall of pipes
    double Second_Dimension_Bottom = 0.0;
    double Area_Bottom = 0.0;
    double Inertia_Bottom = 0.0;
    double Plastic_Moment_Top = 0.0;      // type 12
    double Plastic_Moment_Bottom = 0.0;
    double Shear_Capacity_Top = 0.0;      // input shear capacity (every type but 11)
    double Shear_Capacity_Bottom = 0.0;   // type 12
    bool Has_Shear_Capacity = false;      // the input shear capacity is above 0
    bool Is_Tapered = false;              // top and bottom properties differ

    // User moment curves (type 13), one per axial thrust; point index first. Moment in-lb / kN-m, bending
    // stiffness lb-in2 / kN-m2, curvature rad/in / rad/m.
    int32_t User_Curve_Count = 0;         // at most Max_User_Curves
    Table<int32_t, Max_User_Curves> User_Curve_Points;  // at most Max_User_Curve_Points
    Table<double, Max_User_Curves> User_Thrusts;
    Table2<double, Max_User_Curve_Points, Max_User_Curves> User_Moment;
    Table2<double, Max_User_Curve_Points, Max_User_Curves> User_EI;
    Table2<double, Max_User_Curve_Points, Max_User_Curves> User_Curvature;
    // Exactly one of the two is set (section analysis: User_Curves_M_EI, User_Curves_M_Curvature).
    bool User_Curves_As_EI = false;         // given as moment and bending stiffness (type code 13)
    bool User_Curves_As_Curvature = false;  // given as moment and curvature (type code -13)
    bool User_Curves_Bilinear = false;      // three-point elastic-plastic curves; set by the echo

    // Written by section analysis, never read from the input.
    double Nominal_Axial_Compression = 0.0;  // lb / kN
    double Nominal_Axial_Tension = 0.0;      // lb / kN, negative
};

struct Pile_Sections_Record {
    int32_t Number_Of_Sections = 0;   // at most Max_Sections
    double Pile_Length = 0.0;         // depth of the pile tip below the head: the sum of the section lengths
    Table<Pile_Section, Max_Sections> Section;      // section 1 at the pile head
    Table<double, Max_Sections> Section_Shear_Capacity;  // Shear_Capacity_Top when above 0, else unchanged
};
extern constinit Pile_Sections_Record Pile_Sections;
