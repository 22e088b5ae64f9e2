#include "input/strand_lines.h"

#include <string>

#include "base/text.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_lines.h"
#include "input/strand_catalogue.h"
#include "output/run_files.h"
#include "shapes/bar_layout.h"
#include "shapes/strand_layout.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

bool Read_Strand_Type(Pile_Section& s) {
    if (!Read_Section_Int(s.Strand_Type)) return false;
    if (s.Strand_Type >= Strand_Type_PCI_250 && s.Strand_Type <= Strand_Type_CFCC) return true;
    Write_Unsupported_Code_Error("strand type", s.Strand_Type, "The strand types are 0 to 6.");
    return false;
}

// A size code must name a row of the strand type's catalogue, or the strand would have no size.
bool Check_Size_Code(int32_t strand_type, int32_t size_code) {
    if (Strand_Catalogue_Entry(strand_type, size_code, Program_Options.IUNITS)) return true;
    Write_Unsupported_Code_Error("strand size code", size_code,
                                 "Strand type " + std::to_string(strand_type) + " has the size codes 0 to " +
                                     std::to_string(Last_Strand_Size_Code(strand_type)) + ".");
    return false;
}

bool Read_Strand_Count(Pile_Section& s) {
    int32_t count = 0;
    if (!Read_Section_Int(count) || !Check_Count(count, Max_Strands, "prestressing strands of a section"))
        return false;
    s.Number_Of_Strands = count;
    return true;
}

bool Read_Prestress(Pile_Section& s) {
    return Read_Section_Real(s.Initial_Prestress) && Read_Section_Real(s.Prestress_Loss_Fraction);
}

bool Read_Layout_Type(Pile_Section& s) {
    if (!Read_Section_Int(s.Strand_Layout_Type)) return false;
    if (s.Strand_Layout_Type >= Strand_Layout_Circle && s.Strand_Layout_Type <= Strand_Layout_Square_2) return true;
    Write_Unsupported_Code_Error("strand layout type", s.Strand_Layout_Type,
                                 "The layouts are 0 (circle), 1 and 2 (square).");
    return false;
}

// Strands of one size, placed on a circle or on the faces of a square. A layout error is recorded by the
// layout itself and ends the reading.
void Read_Autopositioned_Strands(Pile_Section& s) {
    s.Uniform_Strand_Area = true;
    if (!Read_Strand_Type(s) || !Read_Section_Int(s.Uniform_Strand_Size_Code) ||
        !Check_Size_Code(s.Strand_Type, s.Uniform_Strand_Size_Code) || !Read_Strand_Count(s) ||
        !Read_Prestress(s) || !Read_Section_Dimension(s.Strand_Cover) || !Read_Layout_Type(s))
        return;
    const int n = s.Number_Of_Strands;
    for (int i = 1; i <= n; ++i) {
        s.Strand_Size_Codes(i) = s.Uniform_Strand_Size_Code;
        Set_Strand_Properties(i, s.Strand_Type, s.Strand_Size_Codes(i));
    }
    s.Strand_Diameter = s.Bar_Diameters(1);
    s.Strand_Area = s.Bar_Areas(1);
    switch (s.Strand_Layout_Type) {
        case Strand_Layout_Circle:
            Layout_Circular_Rebar(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter, n, 1);
            break;
        case Strand_Layout_Square_1:
            Autoposition_Strands_Square_1(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                          n);
            break;
        default:
            Autoposition_Strands_Square_2(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                          n);
            break;
    }
}

// Strands one per line: a running number, the size code and the position.
void Read_Manual_Strands(Pile_Section& s) {
    s.Uniform_Strand_Area = false;  // each strand has its own area
    if (!Read_Strand_Type(s) || !Read_Strand_Count(s) || !Read_Prestress(s)) return;
    const bool si = SI_Run();
    for (int i = 1; i <= s.Number_Of_Strands; ++i) {
        Value_Line_Reader line(Current_Section_What(), Real_Bound::Checked_By_Reader);
        int32_t number = 0;
        if (!line.Int(number) || !line.Int(s.Strand_Size_Codes(i)) || !line.Real(s.Bar_X(i)) ||
            !line.Real(s.Bar_Y(i)) || !Check_Section_Value(s.Bar_X(i)) || !Check_Section_Value(s.Bar_Y(i)))
            return;
        if (si) {
            s.Bar_X(i) /= 1000.0;
            s.Bar_Y(i) /= 1000.0;
        }
        if (!Check_Size_Code(s.Strand_Type, s.Strand_Size_Codes(i))) return;
        Set_Strand_Properties(i, s.Strand_Type, s.Strand_Size_Codes(i));
        if (number != i) {
            Write_Input_Error_Lines({"INPUT ERROR - Input lines out-of-order for strand no. " + std::to_string(i)});
            return;
        }
    }
}

}  // namespace

void Read_Strands() {
    Run_Message_File.Line("Reading prestressing strand data for Section " +
                          std::to_string(Run_Control.Current_Section_Number));
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    if (Same_Text(line, "Autoposition strands")) {
        Read_Autopositioned_Strands(s);
    } else if (Same_Text(line, "Manually-positioned strands")) {
        Read_Manual_Strands(s);
    } else {
        // No strand has been read yet: the number names the strands read so far.
        Write_Input_Error_Lines({"INPUT ERROR - Unrecognized input for strand no. 0", ""});
    }
}
