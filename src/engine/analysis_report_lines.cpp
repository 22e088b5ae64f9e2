#include "engine/analysis_report_lines.h"

#include "base/text.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/report_unit_labels.h"

std::string Force_Unit_Word() { return std::string(Trim_Right(Report_Unit_Labels.Force_Unit)); }

std::string Length_Unit_Word() { return std::string(Trim_Right(Report_Unit_Labels.Length_Unit)); }

std::string Moment_Unit_Word() {
    return Length_Unit_Word() + std::string(Trim_Right(Report_Unit_Labels.Dash_Char)) + Force_Unit_Word();
}

void Write_Head_Value_Line(Head_Value_Kind kind, double value) {
    const Decimal_Mark mark = Report_File.Mark();
    const std::string force = Format_Fixed(value, 15, 0, mark);
    const std::string length = Format_Fixed(value, 15, 5, mark);
    std::string line;
    switch (kind) {
        case Head_Value_Kind::Shear: line = "Shear      = " + force + " " + Force_Unit_Word(); break;
        case Head_Value_Kind::Moment: line = "Moment     = " + force + " " + Moment_Unit_Word(); break;
        case Head_Value_Kind::Slope: line = "Slope      = " + length; break;
        case Head_Value_Kind::Rotational_Restraint:
            line = "Rot. Rest. = " + Format_Scientific(value, 15, 7, mark) + " " + Moment_Unit_Word() + "/Radian";
            break;
        case Head_Value_Kind::Deflection: line = "Deflection = " + length + " " + Length_Unit_Word(); break;
        case Head_Value_Kind::Axial_Load: line = "Axial Load = " + force + " " + Force_Unit_Word(); break;
    }
    Report_File.Line(line);
}
