// Sections that cannot exist are refused as they are read, each with an input error that names the section and
// the value: bars and strands outside the concrete, in the void, across or inside the steel of a core or on one
// another beyond touching (an overlap of up to 2 % of the smaller diameter, the rounding of written positions,
// touches), cores larger than their casing, H shapes without thickness, whose web is wider than their flanges or
// whose flanges meet, steel shapes without area or moment of inertia (Input Data Error 45; without plastic
// modulus where the run reports it), materials without strength, stiffness or size, bars that harden to less
// than their yield stress or from past their ultimate strain, a negative prestress and a loss of prestress
// outside 0 to 1 (46), values too large for any section (57) and user moment curves whose curvature falls as
// their moment rises (47). Sections at the very limits are read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "input/section_checks.h"
#include "input/sections_reader.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class SectionChecks : public input_test::Input_Reader_Test {};

std::string Number(double value) { return std::to_string(value) + "\n"; }

const std::string Curve_Options =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

std::string Concrete(double fc = 4000.0, double aggregate = 0.75) {
    return Number(fc) + Number(aggregate) +
           "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}

// Eight #8 bars (1.0 in, 0.79 sq. in.) on a circle with 3 in of cover, the cage moved along y by `offset`.
std::string Circle_Of_Bars(double offset = 0.0, double fy = 60000.0, double es = 29.0e6) {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + Number(fy) + Number(es) +
           "8\n1\n0\n1.0\n0.79\n3\n" + Number(offset);
}

// Bundles of #8 bars (1.0 in, 0.79 sq. in.) on a circle with 3 in of cover.
std::string Circle_Of_Bundles(int bundles, int bars_per_bundle) {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n" +
           std::to_string(bundles) + "\n" + std::to_string(bars_per_bundle) + "\n0\n1.0\n0.79\n3\n0\n";
}

// One bar of diameter d and area a placed by hand at (x, y).
std::string Bar_By_Hand(double d, double a, double x, double y) {
    return "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n1\n1 0 " +
           std::to_string(d) + " " + std::to_string(a) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A 36 in drilled shaft (type 1), unconfined.
std::string Shaft(const std::string& bars, double fc = 4000.0) {
    return "1\n60\n0\n36\n" + Concrete(fc) + bars + "Unconfined Section\n" + Curve_Options;
}

// The shaft with twelve #9 bars on a circle, confined by #4 spirals at 3 in, its bars hardening from the onset
// strain to the ultimate stress (the ratio times the yield stress) at the ultimate strain.
std::string Hardening_Shaft(double ratio, double onset, double ultimate) {
    return "1\n60\n0\n36\n" + Concrete() +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.128\n1.0\n3\n"
           "0\nConfined Section\n1\n0\n1\n60000\n0.5\n0.2\n3.0\nStrain Hardening for Longitudinal Reinforcement\n" +
           Number(ratio) + Number(onset) + Number(ultimate) + Curve_Options;
}

// A 900 mm drilled shaft (type 1) of 28 MPa concrete, unconfined, in an SI run.
std::string Shaft_SI(const std::string& bars) {
    return "1\n18\n0\n900\n" + Concrete(28000.0, 19.0) + bars + "Unconfined Section\n" + Curve_Options;
}

// A 914.4 mm cased shaft with a core (type 3) in an SI run: a casing wall of 12.7 mm, an empty pipe core of
// 406.4 mm by 12.7 mm.
std::string Cored_Shaft_SI(const std::string& bars) {
    return "3\n18\n0\n914.4\n12.7\n248000\n200000000\nSteel Pipe Section Core\n406.4\n12.7\n248000\n200000000\n"
           "Core not filled\n" +
           Concrete(28000.0, 19.0) + bars + Curve_Options;
}

// A 24 in deep, 18 in wide rectangular pile (type 0), unconfined.
std::string Rectangle(const std::string& bars) {
    return "0\n60\n0\n24\n18\n" + Concrete() + bars + "Unconfined Section\n" + Curve_Options;
}

// Four bundles of two #8 bars at the corners of a rectangular layout with 2 in of cover.
const std::string Rectangle_Of_Bundles = "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                                         "60000\n29000000\n4\n2\n2\n2\n0\n1.0\n0.79\n2\n0\n";

// A 36 in cased shaft (type 2) with a casing wall of 0.5 in.
std::string Cased_Shaft(const std::string& bars, double casing_fy = 36000.0, double casing_modulus = 29.0e6) {
    return "2\n60\n0\n36\n0.5\n" + Number(casing_fy) + Number(casing_modulus) + Concrete() + bars + Curve_Options;
}

// A 36 in cased shaft with a core (type 3), its core lines given; the bars by default on the circle of radius
// (35 - 1) / 2 - 3 = 14 in inside the casing.
std::string Cored_Shaft(const std::string& core, const std::string& bars = Circle_Of_Bars()) {
    return "3\n60\n0\n36\n0.5\n36000\n29000000\n" + core + Concrete() + bars + Curve_Options;
}
std::string Pipe_Core(double diameter, double modulus = 29.0e6, bool filled = true) {
    return "Steel Pipe Section Core\n" + Number(diameter) + "0.5\n36000\n" + Number(modulus) +
           (filled ? "Core filled with concrete\n" : "Core not filled\n");
}
std::string H_Core(double b, double d, double tf, double tw, const char* axis = "Strong") {
    return "Steel H " + std::string(axis) + " Axis Section Core\n" + Number(b) + Number(d) + Number(tf) + Number(tw) +
           "36000\n29000000\n";
}
// An AISC W14X90 core bent about its strong axis with its tabulated area, moment of inertia and plastic modulus.
std::string AISC_H_Core(double area, double inertia) {
    return "Steel AISC Strong Axis Section Core\n3\n5\nW\nW14X90\n14.5\n14\n0.71\n0.44\n" + Number(area) +
           Number(inertia) + "157\n50000\n29000000\n";
}

// A steel H pile (type 15 or 16).
std::string H_Pile(int type, double b, double d, double tf, double tw, double modulus = 29.0e6) {
    return std::to_string(type) + "\n60\n0\n" + Number(b) + Number(d) + Number(tf) + Number(tw) + "50000\n" +
           Number(modulus) + "Do not Compute ElastoPlastic Moment Curvature\n";
}

// A 24 in steel pipe pile (type 4) of the wall thickness given.
std::string Steel_Pipe(double wall, double modulus = 29.0e6) {
    return "4\n60\n0\n24\n" + Number(wall) + "36000\n" + Number(modulus) +
           "Do not Compute ElastoPlastic Moment Curvature\n";
}

// An AISC W14X90 (type 17) with its tabulated area, moment of inertia and plastic modulus.
std::string AISC_Shape(double area, double inertia, double plastic_modulus, double modulus = 29.0e6) {
    return "17\n60\n0\n3\n5\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n" + Number(area) + Number(inertia) +
           Number(plastic_modulus) + "50000\n" + Number(modulus) + "Do not Compute ElastoPlastic Moment Curvature\n";
}

// A 36 in round elastic section (type 11, or 12 with its moment capacities), shape 2, of the modulus given.
std::string Elastic_Section(int type, double modulus) {
    const std::string head = type == 11 ? "11\n60\n" : "12\n60\n90000\n80000\n";
    const std::string moments = type == 11 ? "" : "5000000\n5000000\n";
    return head + "2\n" + Number(modulus) + moments + "36\n36\n1017.9\n1017.9\n82448\n82448\n";
}

// The pairs "a b" of a list "a b;a b;...".
std::vector<std::string> Pairs(const std::string& list) {
    std::vector<std::string> pairs;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find(';', at), list.size());
        pairs.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return pairs;
}

// Bars of diameter d and area a placed by hand at the positions listed as "x y" pairs.
std::string Bars_By_Hand(double d, const std::string& bars, double a = 0.79) {
    const std::vector<std::string> positions = Pairs(bars);
    std::string lines;
    for (std::size_t i = 0; i < positions.size(); ++i)
        lines += std::to_string(i + 1) + " 0 " + std::to_string(d) + " " + std::to_string(a) + " " + positions[i] +
                 "\n";
    return "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n" +
           std::to_string(positions.size()) + "\n" + lines;
}

// A prestressed pile of the type with its shape lines, and strands given by hand (PCI 270, 0.5 in, size 3)
// at the positions listed as "x y" pairs, with the loss fraction and the initial prestress given.
std::string Prestressed(int type, const std::string& shape, const std::string& strands, double fc = 6000.0,
                        double loss = 0.2, double prestress = 200000.0) {
    const std::vector<std::string> positions = Pairs(strands);
    std::string lines;
    for (std::size_t i = 0; i < positions.size(); ++i) lines += std::to_string(i + 1) + " 3 " + positions[i] + "\n";
    return std::to_string(type) + "\n60\n0\n" + shape + Concrete(fc) + "Manually-positioned strands\n1\n" +
           std::to_string(positions.size()) + "\n" + Number(prestress) + Number(loss) + lines + Curve_Options;
}

// A section given by moment curves (type -13): one curve through the points "moment curvature;...", each value
// on a line of its own.
std::string Moment_Curvature_Curve(const std::string& points) {
    const std::vector<std::string> pairs = Pairs(points);
    std::string lines;
    for (const std::string& pair : pairs) {
        const std::size_t blank = pair.find(' ');
        lines += pair.substr(0, blank) + "\n" + pair.substr(blank + 1) + "\n";
    }
    return "-13\n60\n0\n36\n1\n0\n" + std::to_string(pairs.size()) + "\n" + lines;
}

struct Case {
    const char* what;
    std::string section;  // the lines after the section number
    int error;            // the status: 100 + the input error number
    std::string text;     // a line of the error block
    bool si = false;      // an SI run: dimensions in millimetres
};

void Expect_Read(const Case& c) {
    if (c.si) Program_Options.IUNITS = Units_Code_SI;
    Input_Text input("1\n1\n" + c.section + "END\n");
    Read_Sections();
    EXPECT_EQ(Error_Number(), c.error) << c.what;
    const std::string report = input.Report();
    if (c.error == 0) {
        EXPECT_EQ(input.Next_Line(), "END") << c.what;
        return;
    }
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. " + std::to_string(c.error - 100) + " ****")) << c.what;
    EXPECT_TRUE(Contains(report, c.text)) << c.what << "\n" << report;
}

TEST_F(SectionChecks, ShapesThatCannotBeBuiltAreInputErrors) {
    const Case cases[] = {
        {"bar above the shaft", Shaft(Bar_By_Hand(1.128, 1.0, 0.0, 100.0)), 145,
         "Problem:  Bar 1 of section 1 (diameter 1.128 in) lies outside the concrete of the section:"},
        {"bar reaching past the shaft's side", Shaft(Bar_By_Hand(1.0, 0.79, 17.6, 0.0)), 145,
         "          its centre, at x = 17.600 in, y = 0.000 in,"},
        // R = (36 - 1) / 2 - 3 = 14.5: the bar at the top reaches 14.5 + 3.6 + 0.5 = 18.6 in.
        {"cage offset past the cover", Shaft(Circle_Of_Bars(3.6)), 145,
         "          its centre, at x = 0.000 in, y = 18.100 in after the cage offset of 3.600 in,"},
        {"bar outside the width of a rectangle", Rectangle(Bar_By_Hand(1.0, 0.79, 8.6, 0.0)), 145,
         "lies outside the concrete of the section:"},
        // Inside the casing the cage lies on R = (35 - 1) / 2 - 3 = 14: with 3.1 in of offset it reaches 17.6 in,
        // past the 17.5 in of the concrete.
        {"cased cage offset past the casing", Cased_Shaft(Circle_Of_Bars(3.1)), 145,
         "y = 17.100 in after the cage offset of 3.100 in,"},
        {"pipe core wider than the casing", Cored_Shaft(Pipe_Core(36.0)), 145,
         "Problem:  The pipe core of section 1 has an outside diameter of 36.000 in,"},
        {"H core whose flanges reach the casing", Cored_Shaft(H_Core(25.0, 25.0, 1.0, 0.6)), 145,
         "          more than the 35.000 in inside the casing that holds it."},
        {"H core of web wider than its flanges", Cored_Shaft(H_Core(10.0, 10.0, 0.5, 11.0)), 145,
         "Problem:  The H core of section 1 has a web thickness of 11.000 in, more than its flange width"},
        {"H pile of web wider than its flanges", H_Pile(15, 14.585, 13.61, 0.505, 20.0), 145,
         "Problem:  The H shape of section 1 has a web thickness of 20.000 in, more than its flange width of "
         "14.585 in."},
        {"H pile whose flanges meet", H_Pile(16, 14.585, 13.61, 7.0, 0.505), 145,
         "flange thickness of 7.000 in, more than half its depth of 13.610 in."},
        {"H pile of negative web", H_Pile(15, 14.585, 13.61, 0.505, -0.505), 145,
         "and a web thickness of -0.505 in; neither can be zero or less."},
        {"H pile without flange thickness", H_Pile(16, 14.585, 13.61, 0.0, 0.505), 145,
         "Problem:  The H shape of section 1 has a flange thickness of 0.000 in and a web thickness of 0.505 in;"},
        {"H pile without web thickness", H_Pile(15, 14.585, 13.61, 0.505, 0.0), 145,
         "and a web thickness of 0.000 in; neither can be zero or less."},
        {"H core without web thickness", Cored_Shaft(H_Core(10.0, 10.0, 0.5, 0.0)), 145,
         "Problem:  The H core of section 1 has a flange thickness of 0.500 in and a web thickness of 0.000 in;"},
        // A pipe without wall has neither area nor moment of inertia.
        {"steel pipe without wall", Steel_Pipe(0.0), 145,
         "Problem:  The steel pipe of section 1 has a cross-sectional area of 0.000 sq. in."},
        {"AISC shape without area", AISC_Shape(0.0, 999.0, 157.0), 145,
         "Problem:  The AISC shape of section 1 has a cross-sectional area of 0.000 sq. in."},
        {"AISC shape of negative inertia", AISC_Shape(26.5, -999.0, 157.0), 145,
         "Problem:  The AISC shape of section 1 has a moment of inertia of -999.000 in^4."},
        {"AISC core without its tabulated area", Cored_Shaft(AISC_H_Core(0.0, 999.0)), 145,
         "Problem:  The core of section 1 has a cross-sectional area of 0.000 sq. in."},
        {"bars closer than their diameters", Shaft(Bars_By_Hand(1.0, "0 0;0.9 0")), 145,
         "Problem:  Bars 1 and 2 of section 1 (diameters 1.000 in and 1.000 in) overlap:"},
        // 100 bundles on the circle of 14.5 in radius stand 0.91 in apart, closer than their 1 in bars.
        {"bundles of a circle closer than their bars", Shaft(Circle_Of_Bundles(100, 1)), 145,
         "          less than the sum of their radii, 1.000 in."},
        {"strands on one another", Prestressed(7, "14\n0\n", "4.75 4.75;4.75 4.35"), 145,
         "Problem:  Strands 1 and 2 of section 1 (diameters 0.500 in and 0.500 in) overlap:"},
        // On the circle of 14 in radius the bars reach from 13.5 to 14.5 in off the centre.
        {"bars in an empty pipe core", Cored_Shaft(Pipe_Core(30.0, 29.0e6, false)), 145,
         "Problem:  Bar 1 of section 1 (diameter 1.000 in) lies in the void of the pipe core, of inside diameter "
         "29.000 in:"},
        {"bars across a pipe core's wall", Cored_Shaft(Pipe_Core(29.0)), 145,
         "Problem:  Bar 1 of section 1 (diameter 1.000 in) crosses the wall of the pipe core, of outside diameter "
         "29.000 in and wall 0.500 in:"},
        // The flanges of an H 28 in deep lie from 13 to 14 in off the centre across y: bar 3 sits on the upper one.
        {"bar on the flange of an H core", Cored_Shaft(H_Core(10.0, 28.0, 1.0, 0.6)), 145,
         "Problem:  Bar 3 of section 1 (diameter 1.000 in) is crossed by a flange of the H core:"},
        // Bent about its weak axis the H lies a quarter turned: its flanges stand across x, where bar 1 lies.
        {"bar on the flange of a weak-axis H core", Cored_Shaft(H_Core(10.0, 28.0, 1.0, 0.6, "Weak")), 145,
         "Problem:  Bar 1 of section 1 (diameter 1.000 in) is crossed by a flange of the H core:"},
        {"bar on the web of an H core", Cored_Shaft(H_Core(10.0, 20.0, 1.0, 0.6), Bar_By_Hand(1.0, 0.79, 0.0, 5.0)),
         145, "          its centre, at x = 0.000 in, y = 5.000 in, must lie at least its own radius off the steel"},
        {"strands in the void", Prestressed(6, "36\n34\n", "15.25 0;-15.25 0"), 145,
         "Problem:  Strand 1 of section 1 (diameter 0.500 in) lies in the void of the pile, of diameter 34.000 in:"},
        {"strand out of a square", Prestressed(7, "14\n0\n", "4.75 4.75;6.9 0"), 145,
         "Problem:  Strand 2 of section 1 (diameter 0.500 in) lies outside the concrete of the section:"},
        // The chamfer of 2 in cuts the corner along |x| + |y| = 12 in: a strand at (5.9, 5.9) lies 0.14 in from
        // it, less than its radius.
        {"strand in a chamfered corner", Prestressed(7, "14\n2\n", "5.9 5.9"), 145, "lies outside the concrete"},
        // The octagon's corners are cut along |x| + |y| = 7 + 0.2071 x 14 = 9.8994 in.
        {"strand in an octagon's corner", Prestressed(9, "14\n", "5 5"), 145, "lies outside the concrete"},
        {"negative chamfer", Prestressed(7, "14\n-1\n", "0 0"), 145,
         "Problem:  The corner chamfer of section 1 is -1.000 in, with a pile width of 14.000 in."},
        {"negative void", Prestressed(8, "14\n-2\n0\n", "4.75 4.75"), 145,
         "Problem:  The void of section 1 has a diameter of -2.000 in."},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

TEST_F(SectionChecks, MaterialsWithoutStrengthStiffnessOrSizeAreInputErrors) {
    const Case cases[] = {
        {"no concrete strength", Shaft(Circle_Of_Bars(), 0.0), 146,
         "Problem:  Section 1 has a concrete compressive strength f'c of 0.000 psi."},
        {"negative concrete strength", Prestressed(7, "14\n0\n", "0 0", -1.0), 146,
         "compressive strength f'c of -1.000 psi."},
        {"bars without yield stress", Shaft(Circle_Of_Bars(0.0, 0.0)), 146,
         "Problem:  Section 1 has a yield stress of its bars of 0.000 psi."},
        {"bars of negative modulus", Shaft(Circle_Of_Bars(0.0, 60000.0, -29.0e6)), 146,
         "an elastic modulus of its bars of -29000000.000 psi."},
        {"bar without diameter", Shaft(Bar_By_Hand(0.0, 0.79, 0.0, 0.0)), 146,
         "Problem:  Bar 1 of section 1 has a diameter of 0.000 in."},
        {"bar of negative area", Shaft(Bar_By_Hand(1.0, -0.79, 0.0, 0.0)), 146,
         "Problem:  Bar 1 of section 1 has an area of -0.790 sq. in."},
        {"casing without yield stress", Cased_Shaft(Circle_Of_Bars(), 0.0), 146, "a yield stress of its casing of"},
        {"core without modulus", Cored_Shaft(Pipe_Core(8.625, 0.0)), 146, "an elastic modulus of its core of"},
        {"negative loss of prestress", Prestressed(7, "14\n0\n", "0 0", 6000.0, -0.1), 146,
         "Problem:  Section 1 has a fraction of loss of prestress of -0.100."},
        {"loss of more than the prestress", Prestressed(7, "14\n0\n", "0 0", 6000.0, 1.2), 146,
         "Problem:  Section 1 has a fraction of loss of prestress of 1.200."},
        {"negative prestress", Prestressed(7, "14\n0\n", "0 0", 6000.0, 0.2, -247860.0), 146,
         "Problem:  Section 1 has an initial prestress of -247860.000 lbs."},
        {"bars hardening to less than their yield stress", Hardening_Shaft(0.9, 0.008, 0.09), 146,
         "Problem:  Section 1 has a ratio of ultimate to yield stress of its bars of 0.900."},
        {"bars hardening from their ultimate strain", Hardening_Shaft(1.5, 0.09, 0.09), 146,
         "Problem:  Section 1 has a strain at the onset of strain hardening of 0.0900, at or past the ultimate "
         "strain of 0.0900."},
        {"casing without modulus", Cased_Shaft(Circle_Of_Bars(), 36000.0, 0.0), 146,
         "Problem:  Section 1 has an elastic modulus of its casing of 0.000 psi."},
        {"steel pipe without modulus", Steel_Pipe(0.5, 0.0), 146,
         "Problem:  Section 1 has an elastic modulus of its steel of 0.000 psi."},
        {"H pile of negative modulus", H_Pile(15, 14.585, 13.61, 0.505, 0.505, -29.0e6), 146,
         "an elastic modulus of its steel of -29000000.000 psi."},
        {"AISC shape without modulus", AISC_Shape(26.5, 999.0, 157.0, 0.0), 146,
         "an elastic modulus of its steel of 0.000 psi."},
        {"elastic section without modulus", Elastic_Section(11, 0.0), 146,
         "Problem:  Section 1 has an elastic modulus of 0.000 psi."},
        {"elastic section with a moment capacity and a negative modulus", Elastic_Section(12, -1.0), 146,
         "Problem:  Section 1 has an elastic modulus of -1.000 psi."},
        {"shaft of 1e308 in", "1\n60\n0\n1e308\n" + Concrete() + Circle_Of_Bars() + "Unconfined Section\n" +
                                   Curve_Options,
         157, "Problem:  The value 1.0000+308 in the data of section 1 is larger in magnitude than 1.0E+30,"},
        {"bar at 1e31 in", Shaft(Bar_By_Hand(1.0, 0.79, 0.0, 1.0e31)), 157, "larger in magnitude than 1.0E+30,"},
        {"stiffness beyond any number", Moment_Curvature_Curve("1e29 1e-300;2e29 1e-3"), 157,
         "Problem:  The bending stiffness of point 1 of moment curve 1 of section 1 computed from its input is not "
         "a finite number."},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

// Bars and strands placed by hand where a designer writes them, to 0.001 in or 0.1 mm, touch what they were
// meant to touch: the rounding brings them closer by a little, which counts as touching up to 2 % of the smaller
// diameter concerned, against one another, the outside, a void, the wall of a pipe core or the steel of an H core.
TEST_F(SectionChecks, BarsAndStrandsTouchingToTheRoundingOfWrittenPositionsAreRead) {
    const Case cases[] = {
        // Two bundles of three #11 bars: the third bar of each lies 1.41 x sin 60 = 1.2211 in off the other two,
        // written 1.221, so 1.4099 in from them.
        {"bundles of #11 bars by hand to 0.001 in",
         Shaft(Bars_By_Hand(1.41, "-0.705 12;0.705 12;0 13.221;-0.705 -12;0.705 -12;0 -13.221", 1.56)), 0, ""},
        // A bundle of three #8 bars on the circle of 14 in radius, turned to 345 degrees: 0.0011 in closer.
        {"bundle of #8 bars turned on a circle, to 0.001 in",
         Shaft(Bars_By_Hand(1.0, "13.652 -3.141;13.394 -4.106;12.686 -3.399")), 0, ""},
        // A #11 bar touching the side at 45 degrees lies at 17.295 / sqrt 2 = 12.2295 in each way, written 12.230.
        {"#11 bar touching the side at 45 degrees, to 0.001 in", Shaft(Bars_By_Hand(1.41, "12.23 12.23", 1.56)), 0,
         ""},
        // Bundles of three 36 mm bars: the third bar lies 35.8 x sin 60 = 31.004 mm off the other two, written 31.0.
        {"bundles of 35.8 mm bars by hand to 0.1 mm",
         Shaft_SI(Bars_By_Hand(35.8, "-17.9 304.8;17.9 304.8;0 335.8;-17.9 -304.8;17.9 -304.8;0 -335.8", 1006.0)),
         0, "", true},
        // Bundles of three 10 mm bars on the circle of 350 mm radius, turned to 51 and 231 degrees: the rounding
        // brings two of them 0.114 mm (1.1 %) closer.
        {"bundles of 10 mm bars turned on a circle, to 0.1 mm",
         Shaft_SI(Bars_By_Hand(10.0, "216.4 275.1;224.1 268.9;214.8 265.3;-216.4 -275.1;-224.1 -268.9;-214.8 -265.3",
                               78.5)),
         0, "", true},
        // Eight 25 mm bars on the circle of 203.2 + 1 + 12.5 = 216.7 mm radius, 1 mm clear of the core.
        {"cage 1 mm clear of an empty pipe core",
         Cored_Shaft_SI(Bars_By_Hand(
             25.0, "216.7 0;153.2 153.2;0 216.7;-153.2 153.2;-216.7 0;-153.2 -153.2;0 -216.7;153.2 -153.2", 491.0)),
         0, "", true},
        // Half-inch strands at 2 in, four diameters, along the faces of a 14 in square pile with 2 in of cover.
        {"strands at 2 in along the faces of a square pile",
         Prestressed(7, "14\n0\n", "-4 4.75;-2 4.75;0 4.75;2 4.75;4 4.75;-4 -4.75;-2 -4.75;0 -4.75;2 -4.75;4 -4.75"),
         0, ""},
        // Sixteen 12.7 mm strands on the circle of 250 mm radius in the wall of a 600 mm pile with a 400 mm void.
        {"strands on a circle in a hollow pile, to 0.1 mm",
         Prestressed(6, "600\n400\n",
                     "250 0;231 95.7;176.8 176.8;95.7 231;0 250;-95.7 231;-176.8 176.8;-231 95.7;-250 0;-231 -95.7;"
                     "-176.8 -176.8;-95.7 -231;0 -250;95.7 -231;176.8 -176.8;231 -95.7",
                     40000.0),
         0, "", true},
        // Just within touching: 1.5 % or 1.6 % of the diameter.
        {"bars overlapping by 0.015 in", Shaft(Bars_By_Hand(1.0, "0 0;0.985 0")), 0, ""},
        {"strands overlapping by 0.008 in", Prestressed(7, "14\n0\n", "4.75 4.75;4.75 4.258"), 0, ""},
        {"bar overlapping the outside by 0.015 in", Shaft(Bar_By_Hand(1.0, 0.79, 17.515, 0.0)), 0, ""},
        {"strand overlapping the void by 0.008 in", Prestressed(6, "36\n30\n", "15.242 0"), 0, ""},
        {"bars overlapping an empty pipe core by 0.015 in", Cored_Shaft(Pipe_Core(27.03, 29.0e6, false)), 0, ""},
        {"bars overlapping a filled pipe core's wall from inside by 0.015 in", Cored_Shaft(Pipe_Core(29.97)), 0, ""},
        {"bars overlapping the flange of an H core by 0.015 in", Cored_Shaft(H_Core(10.0, 27.03, 1.0, 0.6)), 0, ""},
        {"bar overlapping the web of an H core by 0.015 in",
         Cored_Shaft(H_Core(10.0, 20.0, 1.0, 0.6), Bar_By_Hand(1.0, 0.79, 0.785, 0.0)), 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

// Just beyond touching (2.4 % or 2.5 % of the smaller diameter) the section is refused, and the block shows the
// overlap itself beside what touching allows.
TEST_F(SectionChecks, OverlapsBeyondTouchingAreRefusedWithTheOverlapShown) {
    const std::string beyond = " more than the 0.0200 in (2 % of its diameter) that counts as touching.";
    const std::string pair_of_bars =
        "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n2\n"
        "1 0 1.41 1.56 0 0\n2 0 1.0 0.79 1.184 0\n";
    const Case cases[] = {
        {"bars overlapping by 0.025 in", Shaft(Bars_By_Hand(1.0, "0 0;0.975 0")), 145,
         "          They overlap by 0.0250 in, more than the 0.0200 in (2 % of the smaller diameter) that counts as "
         "touching."},
        // The #11 bar would allow 0.0282 in; the #8 bar beside it allows 0.0200 in.
        {"bars of two sizes overlapping by 0.021 in", Shaft(pair_of_bars), 145,
         "They overlap by 0.0210 in, more than the 0.0200 in (2 % of the smaller diameter)"},
        {"25 mm bars overlapping by 0.6 mm", Shaft_SI(Bars_By_Hand(25.0, "0 0;24.4 0", 491.0)), 145,
         "They overlap by 0.600 mm, more than the 0.500 mm (2 % of the smaller diameter)", true},
        {"strands overlapping by 0.012 in", Prestressed(7, "14\n0\n", "4.75 4.75;4.75 4.262"), 145,
         "They overlap by 0.0120 in, more than the 0.0100 in (2 % of the smaller diameter)"},
        {"bar overlapping the outside by 0.025 in", Shaft(Bar_By_Hand(1.0, 0.79, 17.525, 0.0)), 145,
         "          It overlaps the outside by 0.0250 in," + beyond},
        {"strand overlapping the void by 0.012 in", Prestressed(6, "36\n30\n", "15.238 0"), 145,
         "          It overlaps the void by 0.0120 in, more than the 0.0100 in (2 % of its diameter)"},
        {"bars overlapping an empty pipe core by 0.025 in", Cored_Shaft(Pipe_Core(27.05, 29.0e6, false)), 145,
         "          It overlaps the core by 0.0250 in," + beyond},
        {"bars overlapping a filled pipe core's wall from inside by 0.025 in", Cored_Shaft(Pipe_Core(29.95)), 145,
         "          It overlaps the wall by 0.0250 in," + beyond},
        {"bars overlapping the flange of an H core by 0.025 in", Cored_Shaft(H_Core(10.0, 27.05, 1.0, 0.6)), 145,
         "          It overlaps the flange by 0.0250 in," + beyond},
        {"bar overlapping the web of an H core by 0.025 in",
         Cored_Shaft(H_Core(10.0, 20.0, 1.0, 0.6), Bar_By_Hand(1.0, 0.79, 0.775, 0.0)), 145,
         "          It overlaps the web by 0.0250 in," + beyond},
        // Far beyond, the overlap is the bar's whole way into the core: 1.5 in past the outside of a core of
        // 15 in radius for bars on the circle of 14 in.
        {"bars in an empty pipe core", Cored_Shaft(Pipe_Core(30.0, 29.0e6, false)), 145,
         "          It overlaps the core by 1.500 in," + beyond},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

// A user moment curve bends more under a larger moment: a curvature that falls where the moment rises is refused,
// given as curvature (type -13) or as the moment over the bending stiffness (type 13). A curve that softens,
// its moment falling as it bends on, is read.
TEST_F(SectionChecks, UserCurveWhoseCurvatureFallsAsItsMomentRisesIsAnInputError) {
    const Case cases[] = {
        {"curvature falling", Moment_Curvature_Curve("1e6 1e-3;1e7 1e-4;2e7 1e-5"), 147,
         "Problem:  On moment curve 1 of pile section 1, from point 1 to point 2, the moment rises from 1.0000E+06 "
         "to 1.0000E+07"},
        {"stiffness rising faster than the moment", "13\n60\n0\n36\n1\n0\n2\n1e6\n1e9\n2e6\n1e10\n", 147,
         "          while the curvature (moment over bending stiffness) falls from 1.0000E-03 to 2.0000E-04."},
        {"softening curve", Moment_Curvature_Curve("0 0;1e7 1e-4;2e7 3e-4;1.5e7 6e-4"), 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

// A run with moment-curvature analysis reports the plastic moment capacity, yield stress times plastic modulus, of
// a steel section; an elastic run never uses the plastic modulus.
TEST_F(SectionChecks, SteelShapeWithoutPlasticModulusIsAnInputErrorWhereTheRunReportsIt) {
    struct Run_Case {
        int32_t analysis_type;
        int error;
    };
    const Run_Case cases[] = {{0, 0}, {Analysis_Type_EI_Only, 145}, {Analysis_Type_Lateral, 145}};
    for (const Run_Case& c : cases) {
        SetUp();
        Program_Options.i_Analysis_Type = c.analysis_type;
        Input_Text input("1\n1\n" + AISC_Shape(26.5, 999.0, 0.0) + "END\n");
        Read_Sections();
        ASSERT_EQ(Error_Number(), 0) << c.analysis_type;
        Check_Steel_Plastic_Moduli();
        EXPECT_EQ(Error_Number(), c.error) << c.analysis_type;
        if (c.error != 0) {
            EXPECT_TRUE(Contains(input.Report(),
                                 "Problem:  The AISC shape of section 1 has a plastic modulus of 0.000 in^3."))
                << c.analysis_type;
        }
    }
}

// At the limits the sections exist: a bar or strand touching the outside or the void, a cage offset by its cover, a
// cased cage placed inside the casing (on the stored circle of the casing's outside it would reach past it), a core
// as wide as the casing's inside, an H whose web is as thick as its flanges are wide; bars and strands that touch,
// the bundles of the generated layouts, bars inside a filled core or touching the steel of a core; no prestress
// lost, all of it lost, none given; bars that harden to their yield stress.
TEST_F(SectionChecks, SectionsAtTheLimitsAreRead) {
    const Case cases[] = {
        {"bar touching the shaft's side", Shaft(Bar_By_Hand(1.0, 0.79, 17.5, 0.0)), 0, ""},
        {"cage offset by its cover", Shaft(Circle_Of_Bars(3.0)), 0, ""},
        {"cased cage offset within the casing", Cased_Shaft(Circle_Of_Bars(2.9)), 0, ""},
        {"pipe core as wide as the casing's inside", Cored_Shaft(Pipe_Core(35.0)), 0, ""},
        {"H web as thick as its flanges are wide", H_Pile(15, 14.585, 13.61, 0.505, 14.585), 0, ""},
        {"strands touching the void", Prestressed(6, "36\n30\n", "15.25 0;0 -15.25"), 0, ""},
        {"strands on a square with 2 in of cover", Prestressed(7, "14\n0\n", "4.75 4.75;-6.75 0"), 0, ""},
        {"no loss of prestress", Prestressed(7, "14\n0\n", "0 0", 6000.0, 0.0), 0, ""},
        {"all the prestress lost", Prestressed(7, "14\n0\n", "0 0", 6000.0, 1.0), 0, ""},
        {"no prestress", Prestressed(7, "14\n0\n", "0 0", 6000.0, 0.2, 0.0), 0, ""},
        {"bars that touch", Shaft(Bars_By_Hand(1.0, "0 0;1 0;0.5 0.8660254037844386")), 0, ""},
        {"strands that touch", Prestressed(7, "14\n0\n", "4.75 4.75;4.75 4.25"), 0, ""},
        // The layout lays the bars of a bundle side by side; on a circle the third bar of a bundle sits a little
        // closer to the other two than touching.
        {"bundles of three bars on a circle", Shaft(Circle_Of_Bundles(8, 3)), 0, ""},
        {"bundles of two bars on a circle", Cased_Shaft(Circle_Of_Bundles(8, 2)), 0, ""},
        {"bundles of two bars in a rectangle", Rectangle(Rectangle_Of_Bundles), 0, ""},
        {"bars hardening to their yield stress", Hardening_Shaft(1.0, 0.008, 0.09), 0, ""},
        // A core filled with concrete holds bars inside its wall (a core without wall no steel at all); the bars
        // touch the wall of a core from outside.
        {"bars inside a filled pipe core", Cored_Shaft(Pipe_Core(30.0)), 0, ""},
        {"bars touching a pipe core from outside", Cored_Shaft(Pipe_Core(27.0, 29.0e6, false)), 0, ""},
        {"bar beside the web of an H core", Cored_Shaft(H_Core(10.0, 20.0, 1.0, 0.6), Bar_By_Hand(1.0, 0.79, 3.0, 0.0)),
         0, ""},
        {"bar touching the flange of an H core", Cored_Shaft(H_Core(10.0, 27.0, 1.0, 0.6)), 0, ""},
        // A pipe core of the AISC strong-axis kind takes its area and inertia from its dimensions, never from the
        // table, and no core's plastic modulus is used.
        {"AISC pipe core without tabulated properties",
         Cored_Shaft("Steel AISC Strong Axis Section Core\n12\n5\nPipe\nPipe 12\n12.75\n0.5\n0\n0\n0\n35000\n"
                     "29000000\nCore filled with concrete\n"),
         0, ""},
        // The plastic modulus of a steel shape is refused only in the runs that report it (below).
        {"AISC shape without plastic modulus", AISC_Shape(26.5, 999.0, 0.0), 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Expect_Read(c);
    }
}

}  // namespace
