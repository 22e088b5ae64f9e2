#include "echo/pile_head_loads_echo.h"

#include <string>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/buckling_control.h"
#include "state/load_cases.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"

namespace {

// The symbols and units of the two pile-head conditions of Loading Type 1 to 5.
struct Condition_Columns {
    char first_symbol;
    std::string first_unit;
    char second_symbol;
    std::string second_unit;
};

Condition_Columns Columns_Of(int loading_type) {
    const Report_Unit_Labels_Record& labels = Report_Unit_Labels;
    const std::string length(Trim_Right(labels.Length_Unit));
    const std::string force(Trim_Right(labels.Force_Unit));
    const std::string moment = length + std::string(Trim_Right(labels.Dash_Char)) + force;
    const std::string slope = length + std::string(Trim_Right(labels.Slash_Char)) + length;
    switch (loading_type) {
        case Loading_Shear_And_Moment: return {'V', force, 'M', moment};
        case Loading_Shear_And_Slope: return {'V', force, 'S', slope};
        case Loading_Shear_And_Rot_Stiffness: return {'V', force, 'R', moment};
        case Loading_Deflection_And_Moment: return {'y', length, 'M', moment};
        default: return {'y', length, 'S', slope};
    }
}

// The pile-head condition of the buckling trials, or nothing for a code outside the list.
const char* Buckling_Fixity_Text(int fixity) {
    switch (fixity) {
        case Buckling_Shear_And_Moment: return "shear and moment";
        case Buckling_Shear_And_Slope: return "shear and slope";
        case Buckling_Shear_And_Rot_Stiffness: return "shear and rotational stiffness";
        default: return nullptr;
    }
}

bool Is_Loading_Type(int code) { return code >= Loading_Shear_And_Moment && code <= Loading_Deflection_And_Slope; }

void Write_Load_Table_Heading(bool narrow) {
    const bool us = US_Customary_Run();
    const bool si = SI_Run();
    if (narrow) {
        Report_File.Line("Load    Load         Condition               Condition            Axial Thrust  ");
        if (us) Report_File.Line(" No.    Type             1                       2                 Force, lbs   ");
        if (si) Report_File.Line(" No.    Type             1                       2                 Force, kN    ");
        Report_File.Line("-----   ----   --------------------   -----------------------   ----------------");
    } else {
        Report_File.Line(
            "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        if (us)
            Report_File.Line(
                " No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        if (si)
            Report_File.Line(
                " No.    Type             1                       2                 Force, kN       vs. Pile Length");
        Report_File.Line(
            "-----   ----   --------------------   -----------------------   ----------------   ---------------");
    }
}

void Write_Load_Row(int k, bool narrow) {
    const int type = Load_Cases.Load_Type(k);
    const Condition_Columns columns = Columns_Of(type);
    const Decimal_Mark mark = Report_File.Mark();
    std::string row = Format_Integer(k, 4) + std::string(5, ' ') + Format_Integer(type, 1) + std::string(5, ' ') +
                      columns.first_symbol + " = " + Real_Field_Text(Load_Cases.Condition_1(k), 12, mark) +
                      Pad_Text(" " + columns.first_unit, 7) + columns.second_symbol + " = " +
                      Real_Field_Text(Load_Cases.Condition_2(k), 12, mark) + Pad_Text(" " + columns.second_unit, 10) +
                      Real_Field_Text(Load_Cases.Axial_Thrust_Force(k), 15, mark);
    if (!narrow) {
        // The length study needs a prescribed shear: Loading Types 4 and 5 cannot have it.
        const bool shear_given = type <= Loading_Shear_And_Rot_Stiffness;
        row += std::string(9, ' ');
        row += !shear_given ? " N.A." : Load_Cases.Compute_Top_Y_Vs_Pile_Length(k) ? " Yes" : " No";
    }
    Report_File.Line(row);
}

}  // namespace

void Echo_Pile_Head_Loads() {
    const bool narrow = Program_Options.PrintNarrowReport;
    Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Write_Lines(Report_File, {"Number of loads specified = " + Format_Integer(Load_Cases.Num_Load_Cases, 0), ""});
    Write_Load_Table_Heading(narrow);
    for (int k = 1; k <= Load_Cases.Num_Load_Cases; ++k)
        if (Is_Loading_Type(Load_Cases.Load_Type(k))) Write_Load_Row(k, narrow);
    Write_Lines(Report_File,
                {"", "V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
                 "y = lateral deflection normal to pile axis", "S = pile slope relative to original pile batter angle",
                 "R = rotational stiffness applied to pile head",
                 "Values of top y vs. pile lengths can be computed only for load types with",
                 "specified shear loading (Load Types 1, 2, and 3).",
                 "Thrust force is assumed to be acting axially for all pile batter angles.", "", ""});
}

void Echo_Buckling_Control() {
    const Buckling_Control_Record& control = Buckling_Control;
    const Report_Unit_Labels_Record& labels = Report_Unit_Labels;
    Write_Section_Heading("Control Data for Pile Buckling Analysis");
    const char* const fixity = Buckling_Fixity_Text(control.Buckling_Head_Fixity);
    if (fixity) {
        Report_File.Line(Value_Label("Pile-head fixity condition for pile buckling analysis") + fixity);
        Report_File.Line(Value_Label("Number of axial loads for buckling analysis") +
                         Format_Integer(control.Num_Buckling_Loads, 12));
        Write_Labelled_Value("Pile-head shear force for buckling analysis", control.Buckling_Head_Shear,
                             labels.Force_Unit);
        switch (control.Buckling_Head_Fixity) {
            case Buckling_Shear_And_Moment:
                Write_Labelled_Value("Pile-head moment for buckling analysis", control.Buckling_Head_Moment,
                                     labels.Moment_Unit);
                break;
            case Buckling_Shear_And_Slope:
                Write_Labelled_Value("Pile-head slope for buckling analysis", control.Buckling_Head_Slope, "radians");
                break;
            default:
                Write_Labelled_Value("Pile-head rotational stiffness for buckling analysis",
                                     control.Buckling_Head_Rot_Stiffness, labels.Moment_Unit, "/radian");
                break;
        }
        Write_Labelled_Value("Minimum compression load for buckling analysis", control.Min_Buckling_Load,
                             labels.Force_Unit);
        Write_Labelled_Value("Maximum compression load for buckling analysis", control.Max_Buckling_Load,
                             labels.Force_Unit);
    }
    Write_Lines(Report_File, {"", "", ""});
}
