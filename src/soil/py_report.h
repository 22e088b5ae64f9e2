#pragma once
// The print mode of the p-y models: the value lines of their report blocks, the p-y point table and the plot
// records "Line 7" (one per curve) and "Line 8" (one per point).
//
// A value line is the label, from column 56 "= ", the value in a 12-character fixed field with the decimals
// given, a blank and the unit word without trailing blanks. Depths are printed in feet in US customary runs
// (internal inches / 12) and in metres otherwise.

#include <array>
#include <initializer_list>
#include <string_view>

#include "soil/py_models.h"

constexpr int Py_Printed_Points = 17;
using Py_Point_Values = std::array<double, Py_Printed_Points>;

// Two blank lines, the title lines, a blank line.
void Write_Py_Title(std::initializer_list<std::string_view> title_lines);
void Write_Py_Value(std::string_view label, double value, int decimals, std::string_view unit = {});
// The same with the value in scientific form, 12 characters (Ew.d of `decimals`).
void Write_Py_Scientific(std::string_view label, double value, int decimals, std::string_view unit = {});
// A text value after the label and "= ".
void Write_Py_Text(std::string_view label, std::string_view text);
// A whole number in an integer field of `width` characters.
void Write_Py_Integer(std::string_view label, long long value, int width, std::string_view unit = {});
void Write_Py_Layer_Number(int layer, int width);
// A depth below the pile head or the ground surface, in feet or metres, 3 decimals.
void Write_Py_Depth(std::string_view label, double depth);
// "Depth of top of Layer n below pile head" ("layer" in lower case when `capital` is false).
void Write_Py_Layer_Top(int layer, bool capital = true);
// The depth of the layer top, and of the curve below the pile head and below the ground surface.
void Write_Py_Curve_Depths(int layer, double depth, double below_ground);
// Ground slope, pile batter and effective slope angles in degrees.
void Write_Py_Slope_Angles();
// "Direction of movement" of a curve of positive or negative direction; nothing for the other curves.
void Write_Py_Direction(Curve_Direction direction);
// The pile width: inches in US customary runs, millimetres otherwise.
void Write_Py_Pile_Diameter(std::string_view label, double width);
void Write_Py_Multipliers(double p_multiplier, double y_multiplier, int decimals);
// The number of load cycles as a whole number in a 12-character field, then "cycles".
void Write_Py_Cycles(std::string_view label, double cycles);
// The whole number of a count of cycles, safe for any value.
long long Whole_Cycles(double cycles);

// The plot labels of a model's curves. "Line 7" labels follow "Line 7:  " (and "(+) " or "(-) " for curves of
// two directions); the single-direction bodies default to the paired ones.
struct Py_Curve_Labels {
    std::string_view paired_us;
    std::string_view paired_si;
    std::string_view single_us = {};
    std::string_view single_si = {};
    std::string_view curve_name;  // ends the "Line 8" labels
    // "Line 8" labels after "Line 8(j" when a model spaces its units otherwise (default: the common form and
    // the curve name).
    std::string_view point_label_us = {};
    std::string_view point_label_si = {};
};

// "Line 7" of printed curve `curve`: with the direction number of a positive or negative curve, else (also for a
// model that builds one curve per point whatever the directions asked, which passes Only) without it.
void Write_Py_Line_7(int curve, Curve_Direction direction, const Py_Curve_Labels& labels);

// The deflections of a printed curve stretched to the largest computed deflection at its depth, when the
// curves are extended and that deflection exceeds the curve's last one.
void Extend_Py_Deflections(Py_Point_Values& y, int curve);

enum class Py_Row_Form { Table, Real_Fields };
// The table heading and one row and one "Line 8" record per point, (y_multiplier y, p_multiplier p).
void Write_Py_Points(const Py_Point_Values& y, const Py_Point_Values& p, double p_multiplier, double y_multiplier,
                     const Py_Curve_Labels& labels, Py_Row_Form form = Py_Row_Form::Table);
