// Piedmont residual soil p-y curves after the published criterion of Simpson and Brown (2003) for the residual
// soils of the Piedmont region: one curve shape scaled by an initial p-y modulus that is correlated with a
// standard penetration, cone penetration, dilatometer or pressuremeter test. One curve per point, at the true
// depth (no layering correction).

#include "soil/py_piedmont.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

constexpr double Linear_Limit = 0.001;   // of the width: the curve is straight up to this deflection
constexpr double Peak_Deflection = 0.0375;  // of the width: the curve's peak, constant beyond
constexpr double Shape_Factor = 0.21624703162973105;  // 1 / (1 + ln 37.5): the middle branch peaks at 0.0375 b
constexpr double Plateau_Factor = 0.00811202840151955;  // of Epy b^2: the plateau, at the middle branch's peak
constexpr double Smallest_Deflection = 1.0e-14;

// The correlations with the field tests, US customary (pci per test unit) and SI (kN/m^3 per test unit).
constexpr double Psi_Per_KPa = 1.0 / Kilopascals_Per_Psi;
constexpr double SPT_US = 22.0;
constexpr double SPT_SI = 151.684660449696 / Metres_Per_Inch;  // 22 * Kilopascals_Per_Psi per 0.0254
constexpr double CPT_Factor = 0.813581360593824;                // 0.118 * Kilopascals_Per_Psi
constexpr double DMT_US = 0.076;
constexpr double DMT_SI = 0.52400155404;
constexpr double PMT_US = 0.235;
constexpr double PMT_SI = 1.62026796315;

const Py_Curve_Labels Labels = {"Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                                "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                                "Piedmont residual soil"};

struct Field_Test_Words {
    std::string_view name;   // "Type of Field Test"
    std::string_view label;  // the test value's line
    std::string_view unit_us;
    std::string_view unit_si;
};
// By Field_Test type 1..4; the value's unit follows two blanks.
constexpr Field_Test_Words Test_Words[] = {
    {"Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m"},
    {"Cone Penetration Test", "CPT qc", " psi", " kPa"},
    {"Dilatometer Test", "DMT Edmt", " psi", " kPa"},
    {"Pressuremeter Test", "DMT Epmt", " psi", " kPa"},
};

const Field_Test_Words* Words_Of(int test_type) {
    if (test_type < Field_Test_SPT || test_type > Field_Test_PMT) return nullptr;
    return &Test_Words[test_type - 1];
}

struct Piedmont_Values {
    double b = 0.0;
    int test_type = 0;
    double test_value = 0.0;
    double epy = 0.0;
    double pm = 1.0, ym = 1.0;
};

void Print_Curve(int layer, const Py_Point& point, const Piedmont_Values& v) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const int unit_code = Program_Options.IUNITS;
    Write_Py_Title({"p-y Curve Computed Using the Piedmont Residual Soil Criteria"});
    Write_Py_Layer_Number(layer, 10);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    if (const Field_Test_Words* words = Words_Of(v.test_type)) {
        Write_Py_Text("Type of Field Test", words->name);
        if (unit_code == Units_Code_USCS || unit_code == Units_Code_SI)
            Write_Py_Value(words->label, v.test_value, 3,
                           unit_code == Units_Code_USCS ? words->unit_us : words->unit_si);
    }
    Write_Py_Value("Initial p-y Modulus from Field Tests", v.epy, 3,
                   std::string(Trim_Right(units.Stress_Unit)) + "/" + std::string(Trim_Right(units.Length_Unit)));
    Write_Py_Multipliers(v.pm, v.ym, 5);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    Py_Point_Values y = Piedmont_Printed_Deflections(v.b);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Piedmont_Resistance(v.epy, v.b, y[j]);
    Write_Py_Points(y, p, v.pm, v.ym, Labels);
}

void Set_Node_Modulus(const Py_Point& point, const Piedmont_Values& v) {
    const double y = Relative_Deflection(point.index, v.ym);
    double& es = Pile_Nodes.Es(point.index);
    // At rest the curve's initial slope holds, softened by the y-multiplier alone.
    if (y >= Smallest_Deflection) es = v.pm * Piedmont_Resistance(v.epy, v.b, y) / (v.ym * y);
    else es = v.epy * v.b / v.ym;
    Set_Soil_Movement_Load(point);
}

// Keeps the layer's points and test type in Py_Curve_Context; returns the test type.
int Keep_Layer_Test(int layer) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    context.Current_Top_Point = 2 * layer - 1;
    context.Current_Bottom_Point = 2 * layer;
    context.Current_Field_Test_Type = Soil_Property_Profile.Field_Test_Type(2 * layer - 1);
    return context.Current_Field_Test_Type;
}

}  // namespace

std::optional<double> Piedmont_Modulus_From_Test(int test_type, int unit_code, double value) {
    const bool us = unit_code == Units_Code_USCS;
    if (!us && unit_code != Units_Code_SI) return std::nullopt;
    switch (test_type) {
    case Field_Test_SPT:
        return us ? SPT_US * value : value * SPT_SI;
    case Field_Test_CPT:
        return us ? CPT_Factor * value : value * CPT_Factor / Metres_Per_Inch;
    case Field_Test_DMT:
        return us ? DMT_US * value : value * Psi_Per_KPa * DMT_SI / Metres_Per_Inch;
    case Field_Test_PMT:
        return us ? PMT_US * value : value * Psi_Per_KPa * PMT_SI / Metres_Per_Inch;
    default:
        return std::nullopt;
    }
}

double Piedmont_Resistance(double epy, double b, double y) {
    if (y < Linear_Limit * b) return epy * b * y;
    if (y < Peak_Deflection * b) return epy * b * y * (1.0 - Shape_Factor * std::log(y / (Linear_Limit * b)));
    return Plateau_Factor * epy * b * b;
}

Py_Point_Values Piedmont_Printed_Deflections(double b) {
    Py_Point_Values y{};
    y[1] = Linear_Limit * b;
    for (int j = 3; j <= 16; ++j)
        y[static_cast<std::size_t>(j - 1)] = Linear_Limit * b + (j - 2) * (Peak_Deflection - Linear_Limit) * b / 14.0;
    y[16] = 1.05 * Peak_Deflection * b;
    return y;
}

double Piedmont_Test_Value(int layer, int test_type, double depth) {
    const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    switch (test_type) {
    case Field_Test_SPT:
        return Layer_Profile_Value(profile.SPT_Blowcount, layer, depth);
    case Field_Test_CPT:
        return Layer_Profile_Value(profile.Cone_Tip_Resistance, layer, depth);
    case Field_Test_DMT:
        return Layer_Profile_Value(profile.Dilatometer_Modulus, layer, depth);
    case Field_Test_PMT:
        return Layer_Profile_Value(profile.Pressuremeter_Modulus, layer, depth);
    default:
        return 0.0;
    }
}

double Piedmont_Initial_Modulus(int layer, int unit_code, double depth) {
    const int test_type = Keep_Layer_Test(layer);
    const double value = Piedmont_Test_Value(layer, test_type, depth);
    Py_Curve_Context.Current_Cone_Resistance = value;
    return Piedmont_Modulus_From_Test(test_type, unit_code, value).value_or(0.0);
}

void Py_Piedmont_Residual(int layer, Py_Mode mode, Node_Range nodes) {
    Piedmont_Values v;
    v.test_type = Keep_Layer_Test(layer);
    // A test type without a correlation keeps the modulus of the point before (none at the first point).
    v.epy = 0.0;
    // One curve per point, whatever the directions of the printed curves.
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        v.b = Pile_Width_At(point.x);
        if (Run_Has_Error()) return;
        v.pm = P_Multiplier_At_Depth(point.depth);
        if (Run_Has_Error()) return;
        v.ym = Y_Multiplier_At_Depth(point.depth);
        if (Run_Has_Error()) return;
        v.test_value = Piedmont_Test_Value(layer, v.test_type, point.depth);
        Py_Curve_Context.Current_Cone_Resistance = v.test_value;
        if (const std::optional<double> epy = Piedmont_Modulus_From_Test(v.test_type, Program_Options.IUNITS,
                                                                         v.test_value))
            v.epy = *epy;
        if (mode != Py_Mode::Compute) Print_Curve(layer, point, v);
        else Set_Node_Modulus(point, v);
    }
}
