#include "soil/py_report.h"

#include <cmath>
#include <string>

#include "base/pi_value.h"
#include "base/text.h"
#include "base/units.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/py_output_depths.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"

namespace {

constexpr std::size_t Label_Columns = 55;

std::string Label(std::string_view label) { return Pad_Text(label, Label_Columns) + "= "; }

}  // namespace

void Write_Py_Title(std::initializer_list<std::string_view> title_lines) {
    Report_File.Blank_Lines(2);
    for (std::string_view line : title_lines) Report_File.Line(line);
    Report_File.End_Line();
}

void Write_Py_Value(std::string_view label, double value, int decimals, std::string_view unit) {
    Report_File.Line(Label(label) + Format_Fixed(value, 12, decimals, Report_File.Mark()) + " " +
                     std::string(Trim_Right(unit)));
}

void Write_Py_Scientific(std::string_view label, double value, int decimals, std::string_view unit) {
    Report_File.Line(Label(label) + Format_Scientific(value, 12, decimals, Report_File.Mark()) + " " +
                     std::string(Trim_Right(unit)));
}

void Write_Py_Text(std::string_view label, std::string_view text) {
    Report_File.Line(Label(label) + std::string(text));
}

void Write_Py_Integer(std::string_view label, long long value, int width, std::string_view unit) {
    std::string line = Label(label) + Format_Integer(value, width);
    if (!unit.empty()) line += " " + std::string(Trim_Right(unit));
    Report_File.Line(line);
}

void Write_Py_Layer_Number(int layer, int width) { Write_Py_Integer("Soil Layer Number", layer, width); }

void Write_Py_Depth(std::string_view label, double depth) {
    Write_Py_Value(label, US_Customary_Run() ? depth / Inches_Per_Foot : depth, 3, Report_Unit_Labels.Depth_Unit);
}

void Write_Py_Layer_Top(int layer, bool capital) {
    const std::string label =
        std::string(capital ? "Depth of top of Layer " : "Depth of top of layer ") + std::to_string(layer) +
        " below pile head";
    Write_Py_Depth(label, Soil_Layers.XLayerTop(layer));
}

void Write_Py_Curve_Depths(int layer, double depth, double below_ground) {
    Write_Py_Layer_Top(layer);
    Write_Py_Depth("Depth of p-y curve below pile head", depth);
    Write_Py_Depth("Depth of p-y curve below ground surface", below_ground);
}

void Write_Py_Slope_Angles() {
    const Pile_Batter_And_Slope_Record& angles = Pile_Batter_And_Slope;
    Write_Py_Value("Ground slope angle", angles.Ground_Slope_Angle * Degrees_Per_Radian, 3, "degrees");
    Write_Py_Value("Pile batter angle", angles.Pile_Batter_Angle * Degrees_Per_Radian, 3, "degrees");
    Write_Py_Value("Effective slope angle", angles.Effective_Slope_Angle * Degrees_Per_Radian, 3, "degrees");
}

void Write_Py_Direction(Curve_Direction direction) {
    if (direction != Curve_Direction::Positive && direction != Curve_Direction::Negative) return;
    Report_File.Line(Pad_Text("Direction of movement", Label_Columns) +
                     (direction == Curve_Direction::Positive ? "=     Positive" : "=     Negative"));
}

void Write_Py_Pile_Diameter(std::string_view label, double width) {
    if (US_Customary_Run()) Write_Py_Value(label, width, 3, Report_Unit_Labels.Length_Unit);
    else Write_Py_Value(label, 1000.0 * width, 3, Report_Unit_Labels.Small_Length_Unit);
}

void Write_Py_Multipliers(double p_multiplier, double y_multiplier, int decimals) {
    Write_Py_Value("p-multiplier", p_multiplier, decimals);
    Write_Py_Value("y-multiplier", y_multiplier, decimals);
}

long long Whole_Cycles(double cycles) {
    // Counts beyond any meaningful number of cycles are shown at the integer field's limit.
    constexpr double Largest = 1.0e15;
    if (std::isnan(cycles)) return 0;
    return static_cast<long long>(std::trunc(std::fmax(-Largest, std::fmin(Largest, cycles))));
}

void Write_Py_Cycles(std::string_view label, double cycles) {
    Write_Py_Integer(label, Whole_Cycles(cycles), 12, "cycles");
}

void Write_Py_Line_7(int curve, Curve_Direction direction, const Py_Curve_Labels& labels) {
    const bool us = US_Customary_Run();
    const std::string depth = Plot_Real(PY_Output_Depths.PY_Output_Depth(curve)) + Plot_Int(Py_Printed_Points);
    if (direction == Curve_Direction::Positive || direction == Curve_Direction::Negative) {
        const int number = direction == Curve_Direction::Positive ? 1 : 2;
        const std::string label = std::string("Line 7:  ") + (number == 1 ? "(+) " : "(-) ") +
                                  std::string(us ? labels.paired_us : labels.paired_si) +
                                  std::to_string(2 * (curve - 1) + number);
        Write_Plot_Record(depth + Plot_Int(number), label);
        return;
    }
    std::string_view body = us ? labels.single_us : labels.single_si;
    if (body.empty()) body = us ? labels.paired_us : labels.paired_si;
    Write_Plot_Record(depth, "Line 7:  " + std::string(body) + std::to_string(curve));
}

void Extend_Py_Deflections(Py_Point_Values& y, int curve) {
    if (PY_Output_Depths.Extend_PY_Curves == 0) return;
    const double largest = PY_Output_Depths.PY_Output_Max_Deflection(curve);
    const double last = y[Py_Printed_Points - 1];
    // A curve that ends at zero deflection has no length to stretch.
    if (last <= 0.0 || !(largest > last)) return;
    for (double& value : y) value *= largest / last;
}

void Write_Py_Points(const Py_Point_Values& y, const Py_Point_Values& p, double p_multiplier, double y_multiplier,
                     const Py_Curve_Labels& labels, Py_Row_Form form) {
    const bool us = US_Customary_Run();
    const std::string_view own_tail = us ? labels.point_label_us : labels.point_label_si;
    const std::string common_tail = std::string(us ? "): y(in), p(lb/in), for " : "): y(m),  p(kN/m),  for ") +
                                    std::string(labels.curve_name);
    const std::string tail = own_tail.empty() ? common_tail : std::string(own_tail);
    Write_Py_Table_Heading(Program_Options.IUNITS);
    for (int j = 1; j <= Py_Printed_Points; ++j) {
        const double printed_y = y_multiplier * y[static_cast<std::size_t>(j - 1)];
        const double printed_p = p_multiplier * p[static_cast<std::size_t>(j - 1)];
        if (form == Py_Row_Form::Table) {
            Write_Py_Table_Row(printed_y, printed_p);
        } else {
            Write_Blanks(3);
            Write_Real_Field(printed_y, 12);
            Write_Blanks(5);
            Write_Real_Field(printed_p, 12);
            Write_End_Of_Line();
        }
        Write_Plot_Record(Plot_Real(printed_y) + Plot_Real(printed_p), "Line 8(" + std::to_string(j) + tail);
    }
}
