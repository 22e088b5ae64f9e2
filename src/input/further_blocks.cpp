#include "input/further_blocks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/pi_value.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/record_reset.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "state/axial_thrust_list.h"
#include "state/load_cases.h"
#include "state/lrfd_factors.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/tip_resistance_curves.h"

namespace {

// Two printed p-y depths closer than this (input length unit) are one depth.
constexpr double Same_Depth_Tolerance = 1.0e-6;

// The thrust lines of AXIAL THRUST LOADS and AXIAL THRUST LOADING, after their count (and mode) lines.
void Read_Thrust_Lines(const std::string& block, int32_t count) {
    // A count below 1 gives no load case and so no thrust, rather than one with a thrust of an earlier block.
    if (count < 1) return;
    if (!Check_Count(count, Max_Input_Load_Cases, "axial thrust loads")) return;
    Run_Message_File.Line("Reading axial thrust force data for EI-only computations");
    for (int i = 1; i <= count; ++i) {
        int32_t index = 0;
        if (!Read_Numbered_Line("thrust " + std::to_string(i) + " of " + block, index,
                                {&Load_Cases.Axial_Thrust_Force(i)}))
            return;
    }
    Load_Cases.Num_Load_Cases = count;
    double* const first = &Load_Cases.Axial_Thrust_Force(1);
    std::sort(first, first + count);
}

void Clear_Thrust_Records() {
    Clear_Record(Load_Cases);
    Clear_Record(Axial_Thrust_List);
}

// One tip curve: its count, then lines of index, abscissa and resistance. A count below 1 leaves no points.
void Read_Tip_Curve(const std::string& what, const char* progress, int32_t& count_field,
                    Table<double, Max_Tip_Curve_Points>& abscissa, Table<double, Max_Tip_Curve_Points>& resistance) {
    count_field = 0;
    abscissa.Fill(0.0);
    resistance.Fill(0.0);
    int32_t count = 0;
    if (!Read_Int(count, what) || count < 1) return;
    if (!Check_Count(count, Max_Tip_Curve_Points, "points of a tip resistance curve")) return;
    Run_Message_File.Line(progress);
    for (int i = 1; i <= count; ++i) {
        int32_t index = 0;
        if (!Read_Numbered_Line("point " + std::to_string(i) + " of " + what, index, {&abscissa(i), &resistance(i)}))
            return;
    }
    count_field = count;
}

double Radians(double degrees) { return degrees * Pi_Value / 180.0; }

void Write_LRFD_Combination_Error(int number, std::string_view problem, int c) {
    Record_Input_Error(
        number, {"", problem, "", "The number of the LRFD load combination in error is " + std::to_string(c), "", ""},
        {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
}

bool Read_LRFD_Combination(int c) {
    LRFD_Factors_Record& factors = LRFD_Factors;
    const std::string what = "LRFD load combination " + std::to_string(c) + " of the LRFD FACTORS AND CASES block";
    int32_t index = 0;
    Value_Line_Reader line(what);
    if (!line.Int(index)) return false;
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t)
        if (!line.Real(factors.Load_Factor(t, c))) return false;
    if (!line.Real(factors.Resistance_Factor_Moment(c)) || !line.Real(factors.Resistance_Factor_Shear(c)) ||
        !Read_Text_Line(factors.Combination_Name(c), what))
        return false;
    if (factors.Resistance_Factor_Moment(c) <= 0.0) factors.Resistance_Factor_Moment(c) = Default_Resistance_Factor;
    if (factors.Resistance_Factor_Shear(c) <= 0.0) factors.Resistance_Factor_Shear(c) = Default_Resistance_Factor;
    return true;
}

// Printed p-y depth records move as a whole.
void Swap_Output_Depth_Records(int i, int j) {
    PY_Output_Depths_Record& depths = PY_Output_Depths;
    std::swap(depths.PY_Output_Depth(i), depths.PY_Output_Depth(j));
    std::swap(depths.Num_PY_Output_Y_Values(i), depths.Num_PY_Output_Y_Values(j));
    std::swap(depths.PY_Output_Flag(i), depths.PY_Output_Flag(j));
    for (int v = 1; v <= Max_PY_Output_Y_Values; ++v)
        std::swap(depths.PY_Output_Y_Values(v, i), depths.PY_Output_Y_Values(v, j));
}

void Sort_Output_Depths(int n) {
    for (int i = 2; i <= n; ++i)
        for (int j = i; j > 1 && PY_Output_Depths.PY_Output_Depth(j) < PY_Output_Depths.PY_Output_Depth(j - 1); --j)
            Swap_Output_Depth_Records(j, j - 1);
}

// Removes every later record within the tolerance of a kept one; the records below move up.
int Drop_Repeated_Output_Depths(int n) {
    for (int kept = 1; kept <= n; ++kept) {
        int j = kept + 1;
        while (j <= n) {
            if (std::abs(PY_Output_Depths.PY_Output_Depth(j) - PY_Output_Depths.PY_Output_Depth(kept)) <
                Same_Depth_Tolerance) {
                for (int m = j; m < n; ++m) Swap_Output_Depth_Records(m, m + 1);
                --n;
            } else {
                ++j;
            }
        }
    }
    return n;
}

}  // namespace

void Read_Axial_Thrust_Loads() {
    const char* const what = "the AXIAL THRUST LOADS block";
    Clear_Thrust_Records();
    int32_t count = 0;
    if (!Read_Int(count, what)) return;
    Read_Thrust_Lines(what, count);
}

void Read_Axial_Thrust_Loading() {
    const std::string what = "the AXIAL THRUST LOADING block";
    Clear_Thrust_Records();
    int32_t count = 0;
    if (!Read_Int(Program_Options.Axial_Thrust_Loading_Mode, what) || !Read_Int(count, what)) return;
    const int32_t mode = Program_Options.Axial_Thrust_Loading_Mode;
    if (mode == 0 || mode == 2) {
        // Lines 3 to 5: three values that this system does not use.
        double unused = 0.0;
        for (int line = 3; line <= 5; ++line)
            if (!Read_Real(unused, "line " + std::to_string(line) + " of " + what)) return;
    }
    Read_Thrust_Lines(what, count);
}

void Read_Tip_Shear_Curve() {
    Tip_Resistance_Curves_Record& tip = Tip_Resistance_Curves;
    Read_Tip_Curve("the TIP SHEAR block", "Reading tip shear data", tip.Num_Tip_Shear_Points,
                   tip.Tip_Shear_Displacement, tip.Tip_Shear_Force);
}

void Read_Tip_Moment_Curve() {
    Tip_Resistance_Curves_Record& tip = Tip_Resistance_Curves;
    Read_Tip_Curve("the TIP MOMENT block", "Reading tip moment data", tip.Num_Tip_Moment_Points,
                   tip.Tip_Moment_Rotation, tip.Tip_Moment_Resistance);
}

void Read_Pile_Batter_And_Slope() {
    const char* const what = "the PILE BATTER AND SLOPE block";
    Run_Message_File.Line("Reading pile batter and ground slope angles");
    Clear_Record(Pile_Batter_And_Slope);
    double slope = 0.0, batter = 0.0;
    if (!Read_Real(slope, what) || !Read_Real(batter, what)) return;
    Pile_Batter_And_Slope.Ground_Slope_Angle = Radians(slope);
    Pile_Batter_And_Slope.Pile_Batter_Angle = Radians(batter);
    Pile_Batter_And_Slope.Effective_Slope_Angle =
        Pile_Batter_And_Slope.Ground_Slope_Angle - Pile_Batter_And_Slope.Pile_Batter_Angle;
}

void Read_Group_Effect_Factors() {
    const std::string what = "the GROUP EFFECT FACTORS block";
    int32_t rows = 0;
    if (!Read_Int(rows, what) || !Check_Count(rows, Max_PY_Modifiers, "rows of p-y multipliers")) return;
    Clear_Record(PY_Modifier_Table);
    PY_Modifier_Table.Num_PY_Modifiers = rows;
    if (!Program_Options.UsePYModifiers) return;
    Run_Message_File.Line("Reading p-y multiplier data");
    for (int r = 1; r <= rows; ++r) {
        int32_t index = 0;
        if (!Read_Numbered_Line("row " + std::to_string(r) + " of " + what, index,
                                {&PY_Modifier_Table.PY_Modifier_Depth(r), &PY_Modifier_Table.P_Multiplier(r),
                                 &PY_Modifier_Table.Y_Multiplier(r)}))
            return;
    }
}

void Read_LRFD_Factors() {
    Run_Message_File.Line("Reading LRFD load and resistance factor data ");
    int32_t count = 0;
    if (!Read_Int(count, "the number of combinations of the LRFD FACTORS AND CASES block")) return;
    if (count < 1 || count > Max_LRFD_Combinations) {
        Record_Input_Error(94,
                           {"", "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                            "Number of LRFD load combinations input is " + std::to_string(count), "", ""},
                           {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
        return;
    }
    Clear_Record(LRFD_Factors);
    LRFD_Factors.Num_LRFD_Combinations = count;
    // Every combination is read and checked; each one in error gets its own block.
    for (int c = 1; c <= count; ++c) {
        if (!Read_LRFD_Combination(c)) return;
        Check_LRFD_Factors(c);
    }
}

void Check_LRFD_Factors(int c) {
    double sum = 0.0;
    for (int t = 1; t <= Number_Of_LRFD_Load_Types; ++t) sum += LRFD_Factors.Load_Factor(t, c);
    if (sum <= 0.0) {
        Write_LRFD_Combination_Error(72, "All input load factors for LRFD analysis are zero.", c);
    } else if (LRFD_Factors.Resistance_Factor_Moment(c) <= 0.0) {
        Write_LRFD_Combination_Error(73, "The LRFD resistance factor for moment is less than or equal to zero.", c);
    }
}

void Read_PY_Output_Depths() {
    PY_Output_Depths_Record& depths = PY_Output_Depths;
    // The switches belong to the OPTIONS block; everything else of the record is this block's.
    const int32_t print_mode = depths.PY_Print_Mode;
    const int32_t extend = depths.Extend_PY_Curves;
    Clear_Record(depths);
    depths.PY_Print_Mode = print_mode;
    depths.Extend_PY_Curves = extend;
    if (depths.PY_Print_Mode <= 0) return;

    const std::string what = "the DEPTHS OF PRINTED P-Y CURVES block";
    Run_Message_File.Line("Reading p-y output depths and optional y-values data");
    int32_t count = 0;
    if (!Read_Int(count, what) || !Check_Count(count, Max_PY_Output_Depths, "depths of printed p-y curves")) return;
    for (int i = 1; i <= count; ++i) {
        int32_t index = 0;
        if (!Read_Numbered_Line("depth " + std::to_string(i) + " of " + what, index,
                                {&depths.PY_Output_Depth(i)}))
            return;
    }
    Sort_Output_Depths(count);
    depths.Num_PY_Output_Depths = Drop_Repeated_Output_Depths(count);
}
