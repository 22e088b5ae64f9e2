#include "echo/soil_properties_summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "echo/echo_lines.h"
#include "echo/layer_echo_lines.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"

namespace {

constexpr std::string_view Gap = "   ";
constexpr std::string_view Not_Used_Cell = "    --    ";
constexpr std::string_view Default_Cell = "  default ";
constexpr int Model_Name_Width = 19;

enum class Group {
    Cohesion = 1,
    Friction,
    Strength,
    RQD,
    Strain_Factor,
    J_Factor,
    Subgrade_K,
    Rock_Mass_Modulus,
    GSI,
    Field_Test,
    Elastic_Subgrade,
    Rock_Moduli,
};
constexpr int Number_Of_Groups = 12;

struct Column_Heading {
    std::string_view line_1, line_2, line_3_us, line_3_si;
};

struct Group_Definition {
    Group group;
    std::vector<int> codes;  // the models whose layers show the group
    std::vector<Column_Heading> columns;
};

const std::array<Group_Definition, Number_Of_Groups>& Groups() {
    static const std::array<Group_Definition, Number_Of_Groups> groups = {{
        {Group::Cohesion,
         {Soft_Clay_Code, Soft_Clay_J_Code, Stiff_Clay_Free_Water_Code, Stiff_Clay_No_Water_Code,
          Stiff_Clay_No_Water_K_Code, Cemented_Silt_Code, Hybrid_Liquefied_Sand_Code},
         {{" Undrained", " Cohesion ", "    psf   ", "    kPa   "}}},
        {Group::Friction,
         {Reese_Sand_Code, API_Sand_Code, Cemented_Silt_Code},
         {{" Angle of ", " Friction ", "    deg.  ", "   deg.   "}}},
        {Group::Strength,
         {Vuggy_Limestone_Code, Weak_Rock_Code, Massive_Rock_Code},
         {{" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}}},
        {Group::RQD, {Weak_Rock_Code}, {{"          ", "   RQD %  ", "          ", "          "}}},
        {Group::Strain_Factor,
         {Soft_Clay_Code, Stiff_Clay_Free_Water_Code, Stiff_Clay_No_Water_Code, Stiff_Clay_No_Water_K_Code,
          Cemented_Silt_Code, Hybrid_Liquefied_Sand_Code, Weak_Rock_Code},
         {{"    E50   ", "    or    ", "    krm   ", "    krm   "}}},
        {Group::J_Factor, {Soft_Clay_J_Code}, {{"          ", "     J    ", "  Factor  ", "  Factor  "}}},
        {Group::Subgrade_K,
         {Reese_Sand_Code, API_Sand_Code, Stiff_Clay_Free_Water_Code, Stiff_Clay_No_Water_K_Code, Cemented_Silt_Code},
         {{"          ", "    kpy   ", "    pci   ", "   kN/m3  "}}},
        {Group::Rock_Mass_Modulus,
         {Weak_Rock_Code, Massive_Rock_Code},
         {{" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}}},
        {Group::GSI, {Massive_Rock_Code}, {{" Geologic ", " Strength ", "   Index  ", "   Index  "}}},
        {Group::Field_Test,
         {Piedmont_Code, Loess_Code, Hybrid_Liquefied_Sand_Code},
         {{"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
          {"  In-situ ", "   Test   ", " Property ", " Property "}}},
        {Group::Elastic_Subgrade, {Elastic_Subgrade_Code}, {{"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}}},
        {Group::Rock_Moduli,
         {Massive_Rock_Code},
         {{" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
          {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
          {"          ", " Poisson's", "   Ratio  ", "   Ratio  "}}},
    }};
    return groups;
}

bool Shows(const Group_Definition& group, int32_t code) {
    return std::find(group.codes.begin(), group.codes.end(), code) != group.codes.end();
}

// The groups that at least one layer of the profile uses, in group order.
std::vector<const Group_Definition*> Shown_Groups(int layers) {
    std::vector<const Group_Definition*> shown;
    for (const Group_Definition& group : Groups())
        for (int layer = 1; layer <= layers; ++layer)
            if (Shows(group, Soil_Layers.i_SoilLayer_py_Type(layer))) {
                shown.push_back(&group);
                break;
            }
    return shown;
}

// The elastic subgrade and rock moduli cells close a row without the gap; the elastic subgrade keeps its gap
// when the rock moduli follow, so that they stay under their headings.
bool Gap_After(const std::vector<const Group_Definition*>& shown, std::size_t index) {
    const Group group = shown[index]->group;
    const bool closes_row = group == Group::Elastic_Subgrade || group == Group::Rock_Moduli;
    return !closes_row || index + 1 < shown.size();
}

// ---------------------------------------------------------------------------------------------------------
// Heading

void Write_Heading(const std::vector<const Group_Definition*>& shown, bool us_units) {
    Report_File.End_Line();
    Write_Section_Heading("Summary of Input Soil Properties");
    std::string lines[4] = {"Layer         Soil Type          Layer      Effective   ",
                            "Layer           Name             Depth       Unit Wt.   ",
                            us_units ? " Num.     (p-y Curve Type)        ft           pcf      "
                                     : " Num.     (p-y Curve Type)         m          kN/m3     ",
                            "-----   -------------------   ----------   ----------   "};
    for (const Group_Definition* group : shown) {
        for (const Column_Heading& column : group->columns) {
            lines[0] += std::string(column.line_1) + std::string(Gap);
            lines[1] += std::string(column.line_2) + std::string(Gap);
            lines[2] += std::string(us_units ? column.line_3_us : column.line_3_si) + std::string(Gap);
            lines[3] += std::string(10, '-') + std::string(Gap);
        }
    }
    for (const std::string& line : lines) Report_File.Line(line);
}

// ---------------------------------------------------------------------------------------------------------
// Rows

enum class Row { Top, Bottom };

std::string Number_Cell(double value) { return Real_Field_Text(value, 10, Report_File.Mark()); }

// A profile value at the layer's top or bottom point.
template <typename Column>
auto At(const Column& column, int layer, Row row) {
    return row == Row::Top ? Layer_Top_Value(column, layer) : Layer_Bottom_Value(column, layer);
}

double Layer_K(int layer, Row row) {
    return row == Row::Top ? Soil_Layers.Layer_K_Top(layer) : Soil_Layers.Layer_K_Bottom(layer);
}

// A value given as exactly zero means the model computes a default.
std::string Value_Or_Default_Cell(double value) {
    return value == 0.0 ? std::string(Default_Cell) : Number_Cell(value);
}

std::string Field_Test_Cells(int layer, Row row) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const std::string not_used = std::string(Not_Used_Cell) + std::string(Gap) + std::string(Not_Used_Cell);
    switch (Soil_Layers.i_SoilLayer_py_Type(layer)) {
        case Piedmont_Code:
            switch (At(p.Field_Test_Type, layer, row)) {
                case Field_Test_SPT: return "    SPT      " + Number_Cell(At(p.SPT_Blowcount, layer, row));
                case Field_Test_CPT: return "    CPT      " + Number_Cell(At(p.Cone_Tip_Resistance, layer, row));
                case Field_Test_DMT: return "    DMT      " + Number_Cell(At(p.Dilatometer_Modulus, layer, row));
                case Field_Test_PMT: return "    PMT      " + Number_Cell(At(p.Pressuremeter_Modulus, layer, row));
                default: return not_used;  // no field test: the columns stay aligned
            }
        case Loess_Code: return "    CPT      " + Number_Cell(At(p.Cone_Tip_Resistance, layer, row));
        case Hybrid_Liquefied_Sand_Code: return " (N1)60-cs   " + Number_Cell(At(p.SPT_Blowcount, layer, row));
        default: return not_used;
    }
}

// The cells of one group for a layer that shows it.
std::string Group_Cells(Group group, int layer, Row row) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const int32_t code = Soil_Layers.i_SoilLayer_py_Type(layer);
    switch (group) {
        case Group::Cohesion: return Number_Cell(At(p.Undrained_Cohesion, layer, row));
        case Group::Friction: return Number_Cell(At(p.Friction_Angle, layer, row));
        case Group::Strength:
            return Number_Cell(code == Massive_Rock_Code ? At(p.Intact_Strength, layer, row)
                                                         : At(p.Undrained_Cohesion, layer, row));
        case Group::RQD: return Number_Cell(At(p.RQD, layer, row));
        case Group::Strain_Factor:
            if (code == Weak_Rock_Code) return Number_Cell(At(p.k_rm, layer, row));
            return Value_Or_Default_Cell(At(p.Epsilon_50, layer, row));
        case Group::J_Factor: return Number_Cell(At(p.J_Factor, layer, row));
        case Group::Subgrade_K: return Value_Or_Default_Cell(Layer_K(layer, row));
        case Group::Rock_Mass_Modulus: {
            if (code == Weak_Rock_Code) return Value_Or_Default_Cell(Layer_K(layer, row));
            // Massive rock: without an input modulus the model computes it (option 1).
            const double input_modulus = Layer_Top_Value(p.Rock_Mass_Modulus, layer);
            if (input_modulus <= 0.0) return row == Row::Top ? "Internally" : " Computed ";
            return row == Row::Top ? Number_Cell(input_modulus) : std::string(10, ' ');
        }
        case Group::GSI: return Number_Cell(At(p.GSI, layer, row));
        case Group::Field_Test: return Field_Test_Cells(layer, row);
        case Group::Elastic_Subgrade: return Number_Cell(At(p.Elastic_Subgrade_Modulus, layer, row));
        case Group::Rock_Moduli:
            return Number_Cell(At(p.Intact_Rock_Modulus, layer, row)) + std::string(Gap) +
                   Number_Cell(At(p.Hoek_Brown_mi, layer, row)) + std::string(Gap) +
                   Number_Cell(At(p.Poissons_Ratio, layer, row));
    }
    return {};
}

// The rock moduli columns are filled for every layer; the other groups only for the layers that use them.
std::string Cells_Of(const Group_Definition& group, int layer, Row row) {
    if (group.group == Group::Rock_Moduli || Shows(group, Soil_Layers.i_SoilLayer_py_Type(layer)))
        return Group_Cells(group.group, layer, row);
    if (group.group == Group::Field_Test) return Field_Test_Cells(layer, row);
    return std::string(Not_Used_Cell);
}

// The two 19-character lines of the model's name; a code without a display name shows its key.
std::string Model_Name_Line(int32_t code, Row row) {
    const std::string_view line = row == Row::Top ? Soil_Model_Heading_1(code) : Soil_Model_Heading_2(code);
    if (!line.empty()) return std::string(line);
    if (row == Row::Bottom) return std::string(Model_Name_Width, ' ');
    const std::string_view key = Trim_Right(Soil_Model_Key(code));
    const std::size_t before = (Model_Name_Width - std::min<std::size_t>(key.size(), Model_Name_Width)) / 2;
    return Pad_Text(std::string(before, ' ') + std::string(key), Model_Name_Width);
}

void Write_Row(const std::vector<const Group_Definition*>& shown, int layer, Row row) {
    const Soil_Property_Profile_Record& p = Soil_Property_Profile;
    std::string line = row == Row::Top ? Format_Integer(layer, 3) + std::string(5, ' ') : std::string(8, ' ');
    line += Model_Name_Line(Soil_Layers.i_SoilLayer_py_Type(layer), row) + std::string(Gap);
    line += Number_Cell(row == Row::Top ? Soil_Layers.XLayerTop(layer) : Soil_Layers.XLayerBottom(layer));
    line += std::string(Gap) + Number_Cell(At(p.Effective_Unit_Weight, layer, row)) + std::string(Gap);
    for (std::size_t g = 0; g < shown.size(); ++g) {
        line += Cells_Of(*shown[g], layer, row);
        if (Gap_After(shown, g)) line += Gap;
    }
    Report_File.Line(line);
}

}  // namespace

void Write_Soil_Properties_Summary() {
    const int layers = Bounded_Count(Soil_Layers.i_Number_of_Layers, Max_Soil_Layers);
    const std::vector<const Group_Definition*> shown = Shown_Groups(layers);
    const int32_t units = Program_Options.IUNITS;
    if (units == Units_Code_USCS || units == Units_Code_SI) Write_Heading(shown, units == Units_Code_USCS);
    for (int layer = 1; layer <= layers; ++layer) {
        Write_Row(shown, layer, Row::Top);
        Write_Row(shown, layer, Row::Bottom);
    }
}
