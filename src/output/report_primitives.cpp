#include "output/report_primitives.h"

#include <cmath>

#include "base/text.h"
#include "output/run_files.h"
#include "state/report_unit_labels.h"

namespace {

constexpr int Number_Of_Display_Models = 17;
constexpr int Heading_Rule_Length = 80;
constexpr std::string_view Not_A_Number_Text = "  Not-a-Number";

struct Soil_Model_Display {
    std::string_view heading_1;
    std::string_view heading_2;
};

constexpr Soil_Model_Display Soil_Model_Displays[Number_Of_Display_Models] = {
    {"       Soft        ", "       Clay        "},
    {"     Soft Clay     ", "with User-defined J"},
    {"    Stiff Clay     ", "  with Free Water  "},
    {"    Stiff Clay     ", "  w/o Free Water   "},
    {"  Stiff Clay w/o   ", "Free Water, using k"},
    {"       Sand        ", "  (Reese, et al.)  "},
    {"       API         ", "       Sand        "},
    {"     Liquefied     ", "       Sand        "},
    {"     Liq. Sand     ", "    Hybrid Model   "},
    {"       Weak        ", "       Rock        "},
    {"    Strong Rock    ", " (Vuggy Limestone) "},
    {"     Piedmont      ", "   Residual Soil   "},
    {"      Massive      ", "       Rock        "},
    {"       Loess       ", "                   "},
    {"     Cemented      ", "       Silt        "},
    {"      Elastic      ", "      Subgrade     "},
    {"     User Input    ", "     p-y Curves    "},
};

const Soil_Model_Display* Display_Of(int code) {
    if (code < 1 || code > Number_Of_Display_Models) return nullptr;
    return &Soil_Model_Displays[code - 1];
}

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '); }

}  // namespace

std::string Real_Field_Text(double x, int n, Decimal_Mark mark) {
    if (std::isnan(x)) return Format_Text_Field(Not_A_Number_Text, n);
    if (std::fabs(x) < 1e-12) x = 0.0;
    const double a = Power_Of_Ten(n - 3) - 1.0;
    const double b = Power_Of_Ten(9 - n);
    const double d = Power_Of_Ten(7 - n);
    const double magnitude = std::fabs(x);
    const int w = n - 1;
    std::string field(1, ' ');
    if (x == 0.0) Append_Fixed(field, 0.0, w, n - 8, mark);
    else if (magnitude > a) Append_Scientific(field, x, w, n - 8, mark);
    else if (magnitude > 1000.0) Append_Fixed(field, x, w, 0, mark);
    else if (magnitude > b) Append_Fixed(field, x, w, n - 6, mark);
    else if (magnitude >= d) Append_Fixed(field, x, w, n - 5, mark);
    else Append_Scientific(field, x, w, n - 8, mark);
    return field;
}

std::string Real_Field_12_Text(double x, Decimal_Mark mark) {
    if (std::isnan(x)) return "Not-a-Number";
    if (std::fabs(x) < 1e-12) x = 0.0;
    const double magnitude = std::fabs(x);
    if (x == 0.0) return " " + Format_Fixed(0.0, 11, 5, mark);
    if (magnitude > 99999999.99) return Format_Scientific(x, 12, 5, mark);
    if (magnitude > 99999.99999) return " " + Format_Fixed(x, 11, 0, mark);
    if (magnitude > 0.001) return " " + Format_Fixed(x, 11, 5, mark);
    if (magnitude >= 1e-5) return " " + Format_Fixed(x, 11, 8, mark);
    return Format_Scientific(x, 12, 5, mark);
}

void Write_Section_Heading(std::string_view title) {
    Write_End_Of_Line();
    const std::string rule(Heading_Rule_Length, '-');
    Report_File.Line(rule);
    const int leading = 40 - static_cast<int>(title.size()) / 2;
    Report_File.Line(Blanks(leading) + std::string(title));
    Report_File.Line(rule);
    Report_File.End_Line();
}

void Write_Real_Field(double value, int width) { Report_File.Write(Real_Field_Text(value, width, Report_File.Mark())); }

void Write_Int_Field(long long value, int width) {
    Report_File.Write(Format_Integer(value, width >= 1 && width <= 16 ? width : 10));
}

void Write_Blanks(int count) { Report_File.Write(Blanks(count)); }

void Write_End_Of_Line() { Report_File.End_Line(); }

void Write_Centred_Text(std::string_view text, int width) {
    if (width < 10 || width > 20) return;
    const int spare = width - 10;
    Report_File.Write(Blanks((spare + 1) / 2) + Pad_Text(text, 10) + Blanks(spare / 2));
}

std::string_view Soil_Model_Heading_1(int code) {
    const Soil_Model_Display* display = Display_Of(code);
    return display ? display->heading_1 : std::string_view{};
}

std::string_view Soil_Model_Heading_2(int code) {
    const Soil_Model_Display* display = Display_Of(code);
    return display ? display->heading_2 : std::string_view{};
}


void Write_Py_Table_Heading(int unit_code) {
    if (unit_code == 1) {
        Report_File.End_Line();
        Report_File.Line("   y, inches         p, lbs/in   ");
    } else if (unit_code == 2) {
        Report_File.End_Line();
        Report_File.Line("   y, meters          p, kN/m    ");
    }
    Report_File.Line("---------------   ---------------");
}

void Write_Py_Table_Row(double y, double p) {
    const Decimal_Mark mark = Report_File.Mark();
    Report_File.Line("  " + Real_Field_12_Text(y, mark) + Blanks(6) + Real_Field_12_Text(p, mark));
}

void Write_Labelled_Value(std::string_view label, double value, std::string_view unit_1, std::string_view unit_2,
                          std::string_view unit_3, std::string_view unit_4, std::string_view unit_5) {
    constexpr std::size_t Label_Columns = 55;
    std::string line = Pad_Text(Trim_Right(label), Label_Columns) + "= ";
    line += Real_Field_Text(value, 12, Report_File.Mark());
    line += ' ';
    for (std::string_view unit : {unit_1, unit_2, unit_3, unit_4, unit_5}) line += Trim_Right(unit);
    Report_File.Line(line);
}


void Write_Dashes_And_Blanks(int dashes, int blanks) {
    Report_File.Write(std::string(static_cast<std::size_t>(dashes > 0 ? dashes : 0), '-') + Blanks(blanks));
}

void Set_Unit_Labels(int unit_code) {
    Report_Unit_Labels_Record& labels = Report_Unit_Labels;
    labels.Slash_Char = "/";
    labels.Dash_Char = "-";
    labels.Digit_Two = "2";
    labels.Digit_Three = "3";
    labels.Digit_Four = "4";
    labels.Power_Sign = "**";
    struct Unit_Words {
        const char *depth, *small_length, *length, *force, *stress, *pressure, *force_per_length, *unit_weight,
            *subgrade_modulus, *moment, *moment_wide;
    };
    static const Unit_Words words[3] = {
        {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "},
        {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "},
        {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "},
    };
    if (unit_code < 1 || unit_code > 3) return;
    const Unit_Words& w = words[unit_code - 1];
    labels.Depth_Unit = w.depth;
    labels.Small_Length_Unit = w.small_length;
    labels.Length_Unit = w.length;
    labels.Force_Unit = w.force;
    labels.Stress_Unit = w.stress;
    labels.Pressure_Unit = w.pressure;
    labels.Force_Per_Length_Unit = w.force_per_length;
    labels.Unit_Weight_Unit = w.unit_weight;
    labels.Subgrade_Modulus_Unit = w.subgrade_modulus;
    labels.Moment_Unit = w.moment;
    labels.Moment_Unit_Wide = w.moment_wide;
}
