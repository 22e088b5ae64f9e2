#include "input/strand_catalogue.h"

#include "base/units.h"
#include "input/section_lines.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

struct Size_Row {
    double diameter, area;
};

// Types 0 to 4: diameter (in) and area (in2) by size code.
constexpr Size_Row PCI_250_Sizes[] = {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                                      {0.4375, 0.108}, {0.5, 0.144}, {0.6, 0.216}};
constexpr Size_Row PCI_270_Sizes[] = {{0.34, 0.058},  {0.375, 0.085}, {0.4375, 0.115}, {0.5, 0.153},
                                      {0.5, 0.167},   {0.5625, 0.192}, {0.6, 0.217},    {0.7, 0.294}};
constexpr Size_Row PCI_300_Sizes[] = {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
constexpr Size_Row Smooth_Bar_Sizes[] = {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785},
                                         {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}};

// Type 5: diameter, area and fpu (psi) by size code.
struct Deformed_Bar_Row {
    double diameter, area, fpu;
};
constexpr Deformed_Bar_Row Deformed_Bar_Sizes[] = {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0},
                                                   {1.0, 0.85, 160000.0},   {1.25, 1.25, 150000.0},
                                                   {1.25, 1.25, 160000.0},  {1.375, 1.58, 150000.0}};

// Type 6 (CFCC): every value by size code, with separate rows for the two unit systems.
constexpr Strand_Entry CFCC_US_Sizes[] = {
    {0.2, 0.0236, 362596.0, 24221.42}, {0.3, 0.0482, 354435.0, 22480.96}, {0.4, 0.0896, 353813.0, 22480.96},
    {0.5, 0.1178, 351146.0, 22480.96}, {0.6, 0.1792, 338758.0, 22480.96}, {0.7, 0.2342, 335959.0, 22480.96},
    {0.8, 0.3196, 222270.0, 19870.26}, {1.0, 0.4723, 222294.0, 19870.26}, {1.1, 0.6216, 214845.0, 19870.26},
    {1.4, 0.9164, 206322.0, 18419.88}, {1.6, 1.238, 217912.0, 21030.57}};
constexpr Strand_Entry CFCC_SI_Sizes[] = {
    {0.005, 0.0000152, 2500000.0, 167000000.0},  {0.0075, 0.0000311, 2443730.0, 155000000.0},
    {0.0105, 0.0000578, 2439446.0, 155000000.0}, {0.0125, 0.000076, 2421053.0, 155000000.0},
    {0.0152, 0.0001156, 2335640.0, 155000000.0}, {0.0172, 0.0001511, 2316347.0, 155000000.0},
    {0.0205, 0.0002062, 1532493.0, 137000000.0}, {0.0255, 0.0003047, 1532655.0, 137000000.0},
    {0.0285, 0.000401, 1481297.0, 137000000.0},  {0.0355, 0.0005912, 1422530.0, 127000000.0},
    {0.04, 0.0007087, 1502441.0, 145000000.0}};

constexpr double Strand_Modulus_US = 28000.0;          // ksi, types 0-2
constexpr double Bar_Modulus_US = 29000.0;             // ksi, types 3-5
constexpr double Strand_Modulus_SI = 193053204.0;      // kPa
constexpr double Bar_Modulus_SI = 199947761.3;         // kPa

template <typename Row, int N>
constexpr int Row_Count(const Row (&)[N]) {
    return N;
}

bool In_Rows(int32_t size_code, int rows) { return size_code >= 0 && size_code < rows; }

std::optional<Strand_Entry> Sized_Entry(const Size_Row* rows, int count, int32_t size_code, double fpu,
                                        double modulus) {
    if (!In_Rows(size_code, count)) return std::nullopt;
    return Strand_Entry{rows[size_code].diameter, rows[size_code].area, fpu, modulus};
}

}  // namespace

std::optional<Strand_Entry> Strand_Catalogue_Entry(int32_t strand_type, int32_t size_code, int32_t units) {
    const bool si = units == Units_Code_SI;
    const double strand_modulus = si ? Strand_Modulus_SI : Strand_Modulus_US;
    const double bar_modulus = si ? Bar_Modulus_SI : Bar_Modulus_US;
    switch (strand_type) {
        case Strand_Type_PCI_250:
            return Sized_Entry(PCI_250_Sizes, Row_Count(PCI_250_Sizes), size_code, 250000.0, strand_modulus);
        case Strand_Type_PCI_270:
            return Sized_Entry(PCI_270_Sizes, Row_Count(PCI_270_Sizes), size_code, 270000.0, strand_modulus);
        case Strand_Type_PCI_300:
            return Sized_Entry(PCI_300_Sizes, Row_Count(PCI_300_Sizes), size_code, 300000.0, strand_modulus);
        case Strand_Type_Smooth_Bar_145:
            return Sized_Entry(Smooth_Bar_Sizes, Row_Count(Smooth_Bar_Sizes), size_code, 145000.0, bar_modulus);
        case Strand_Type_Smooth_Bar_160:
            return Sized_Entry(Smooth_Bar_Sizes, Row_Count(Smooth_Bar_Sizes), size_code, 160000.0, bar_modulus);
        case Strand_Type_Deformed_Bar: {
            if (!In_Rows(size_code, Row_Count(Deformed_Bar_Sizes))) return std::nullopt;
            const Deformed_Bar_Row& row = Deformed_Bar_Sizes[size_code];
            return Strand_Entry{row.diameter, row.area, row.fpu, bar_modulus};
        }
        case Strand_Type_CFCC:
            if (!In_Rows(size_code, Row_Count(CFCC_US_Sizes))) return std::nullopt;
            return si ? CFCC_SI_Sizes[size_code] : CFCC_US_Sizes[size_code];
        default:
            return std::nullopt;
    }
}

int32_t Last_Strand_Size_Code(int32_t strand_type) {
    switch (strand_type) {
        case Strand_Type_PCI_250: return Row_Count(PCI_250_Sizes) - 1;
        case Strand_Type_PCI_270: return Row_Count(PCI_270_Sizes) - 1;
        case Strand_Type_PCI_300: return Row_Count(PCI_300_Sizes) - 1;
        case Strand_Type_Smooth_Bar_145:
        case Strand_Type_Smooth_Bar_160: return Row_Count(Smooth_Bar_Sizes) - 1;
        case Strand_Type_Deformed_Bar: return Row_Count(Deformed_Bar_Sizes) - 1;
        case Strand_Type_CFCC: return Row_Count(CFCC_US_Sizes) - 1;
        default: return -1;
    }
}

void Set_Strand_Properties(int i, int32_t strand_type, int32_t size_code) {
    const int32_t units = Program_Options.IUNITS;
    const std::optional<Strand_Entry> entry = Strand_Catalogue_Entry(strand_type, size_code, units);
    if (!entry) return;
    Pile_Section& section = Current_Section();
    section.Strand_Ultimate_Strength = entry->fpu;
    section.Rebar_Modulus = entry->modulus;
    const bool scaled = units == Units_Code_SI && strand_type != Strand_Type_CFCC;
    section.Bar_Diameters(i) = scaled ? entry->diameter * Metres_Per_Inch : entry->diameter;
    section.Bar_Areas(i) = scaled ? entry->area * Metres_Per_Inch * Metres_Per_Inch : entry->area;
}
