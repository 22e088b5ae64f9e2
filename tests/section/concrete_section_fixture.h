#pragma once
// Reinforced concrete sections set directly in the records for the section driver (US customary input units:
// inches, psi), analysed with the report and plot files captured.

#include "section/steel_section_fixture.h"

namespace section_test {

// The concrete and bars of every section below: f'c = 4 ksi, fy = 60 ksi, Es = 29,000 ksi (input psi).
constexpr double Concrete_Ksi = 4.0;
constexpr double Bar_Yield_Ksi = 60.0;
constexpr double Bar_Modulus_Ksi = 29000.0;

// The transverse steel of the published confined-concrete case (Mander, Priestley and Park): a #5 spiral
// (0.31 sq. in., 0.625 in) at a pitch of 3 in, fyh = 60 ksi (input psi).
inline void Set_Published_Spiral(Pile_Section& s) {
    s.Confined = true;
    s.Confinement_Type = Confinement_Spiral;
    s.Transverse_Yield_Stress = 60000.0;
    s.Transverse_Bar_Area = 0.31;
    s.Transverse_Bar_Diameter = 0.625;
    s.Transverse_Bars_Per_Spacing = 1;
    s.Transverse_Spacing = 3.0;
}

class Concrete_Section_Test : public One_Section_Test {
protected:
    void SetUp() override {
        One_Section_Test::SetUp();
        Program_Options.PrintSummaryOnly = false;
        Program_Options.PrintNarrowReport = false;
        Program_Options.ComputePileBuckling = false;
        Program_Options.Axial_Thrust_Loading_Mode = 2;
    }
    static void Set_Concrete_And_Bar_Steel(Pile_Section& s) {
        s.Section_Length = 600.0;
        s.Concrete_Strength = Concrete_Ksi * 1000.0;
        s.Max_Aggregate_Size = 0.75;
        s.Rebar_Yield_Stress = Bar_Yield_Ksi * 1000.0;
        s.Rebar_Modulus = Bar_Modulus_Ksi * 1000.0;
    }
    // A rectangular pile of the given depth (in the bending direction) and width, without bars.
    static void Make_Rectangle(double depth, double width) {
        Pile_Section& s = Section();
        s.Section_Type = Section_Type_Rectangular_Concrete;
        s.Section_Depth = depth;
        s.Section_Width = width;
        s.Section_Diameter = width;
        Set_Concrete_And_Bar_Steel(s);
    }
    // One bar placed by hand at (x, y) from the centre (y towards the compression edge).
    static void Add_Bar(double x, double y, double diameter, double area) {
        Pile_Section& s = Section();
        const int i = ++s.NumBars;
        s.Bar_X(i) = x;
        s.Bar_Y(i) = y;
        s.Bar_Diameters(i) = diameter;
        s.Bar_Areas(i) = area;
    }
    // A drilled shaft of diameter D with a circular cage of single bars, laid out by the section analysis.
    static void Make_Shaft(double D, int bars, double bar_diameter, double bar_area, double cover) {
        Pile_Section& s = Section();
        s.Section_Type = Section_Type_Drilled_Shaft;
        s.Section_Diameter = D;
        Set_Concrete_And_Bar_Steel(s);
        s.Rebar_Circular_Layout = true;
        s.NumBars = bars;
        s.Num_Bar_Bundles = bars;
        s.Bars_Per_Bundle = 1;
        s.Bar_Diameter = bar_diameter;
        s.Bar_Area = bar_area;
        s.Cover_Thickness = cover;
    }
    // The shaft made a cased shaft: a steel casing of the given wall, Fy = 36 ksi, E = 29,000 ksi.
    static void Add_Casing(double wall) {
        Pile_Section& s = Section();
        s.Section_Type = Section_Type_Cased_Shaft;
        s.Wall_Thickness = wall;
        s.Steel_Yield_Stress = 36000.0;
        s.Steel_Modulus = 29.0e6;
    }
};

}  // namespace section_test
