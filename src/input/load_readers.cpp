#include "input/load_readers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/units.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/record_reset.h"
#include "input/unit_conversion.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "state/axial_thrust_list.h"
#include "state/buckling_control.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/lrfd_load_groups.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/run_control.h"
#include "state/soil_movement_profiles.h"

namespace {

constexpr int Most_LRFD_Dist_Load_Points = 100;  // the range the input may state; the room is smaller
constexpr int LRFD_Depth_Order_Error = 79;
constexpr int No_Load_Case_Error = 6;

// ---------------------------------------------------------------------------------------------------------
// LRFD LOADS

bool Read_LRFD_Distributed_Load(int group, int points) {
    for (int i = 1; i <= points; ++i) {
        int32_t index = 0;
        const std::string point = "point " + std::to_string(i) + " of the distributed load of LRFD load " +
                                  std::to_string(group);
        if (!Read_Numbered_Line(
                point, index,
                {&LRFD_Load_Groups.LRFD_Dist_Load_Depth(i, group), &LRFD_Load_Groups.LRFD_Dist_Load(i, group)}))
            return false;
        if (index != i) {
            Record_Input_Error(
                96,
                {"", "Input appears to be out-of-order for LRFD distributed load " + std::to_string(group), "",
                 "Input distributed load point is " + std::to_string(index),
                 " and the expected point number is " + std::to_string(i), "", ""},
                {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
            return false;
        }
        const double depth = LRFD_Load_Groups.LRFD_Dist_Load_Depth(i, group);
        // The profile is a line through its points from the top down; a point above the one before it
        // would fold the profile back on itself.
        if (i > 1 && depth < LRFD_Load_Groups.LRFD_Dist_Load_Depth(i - 1, group)) {
            Record_Input_Error(LRFD_Depth_Order_Error,
                               {"",
                                "Problem:  Point " + std::to_string(i) + " of the distributed load of LRFD load " +
                                    std::to_string(group) + " lies above point " + std::to_string(i - 1) + ".",
                                "Solution: Enter the points of a distributed load in order of increasing depth.", ""},
                               {.blank_lines = 1});
            return false;
        }
    }
    return true;
}

bool Read_LRFD_Load_Group(int j) {
    LRFD_Load_Groups_Record& groups = LRFD_Load_Groups;
    int32_t index = 0, points = 0;
    const std::string what = "LRFD load " + std::to_string(j) + " of the LRFD LOADS block";
    Value_Line_Reader line(what);
    if (!line.Int(index) || !line.Int(groups.LRFD_Load_Type(j)) || !line.Real(groups.LRFD_Horizontal_Force(j)) ||
        !line.Real(groups.LRFD_Moment(j)) || !line.Real(groups.LRFD_Axial_Force(j)) || !line.Int(points))
        return false;
    if (index != j) {
        Record_Input_Error(
            97,
            {"", "Input appears to be out-of-order for LRFD loading", "",
             "Input load number is " + std::to_string(index) + " and the expected load number is " + std::to_string(j),
             "", ""},
            {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
        return false;
    }
    const int32_t type = groups.LRFD_Load_Type(j);
    if (type < LRFD_Dead_Loads || type > LRFD_Special_Loads) {
        Write_Unsupported_Code_Error("LRFD load type", type, "The LRFD load types are 1 to 13.");
        return false;
    }
    if (points != 0 && (points < 2 || points > Most_LRFD_Dist_Load_Points)) {
        Record_Input_Error(95,
                           {"",
                            "Number of distributed load points for LRFD load number " + std::to_string(j) +
                                " is outside of the valid range of 0 or 2 to 100.",
                            "", "The input number of distributed load points is " + std::to_string(points), "", ""},
                           {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
        return false;
    }
    if (!Check_Count(points, Max_LRFD_Dist_Load_Points, "distributed load points of an LRFD load")) return false;
    groups.Num_LRFD_Dist_Load_Points(j) = points;
    return Read_LRFD_Distributed_Load(j, points);
}

// ---------------------------------------------------------------------------------------------------------
// LOADING

bool Read_Load_Case(int j) {
    Load_Cases_Record& cases = Load_Cases;
    int32_t index = 0, type = 0, length_study = 0;
    const std::string what = "load case " + std::to_string(j) + " of the LOADING block";
    Value_Line_Reader line(what);
    if (!line.Int(index) || !line.Int(type) || !line.Real(cases.Condition_1(j)) || !line.Real(cases.Condition_2(j)) ||
        !line.Real(cases.Axial_Thrust_Force(j)) || !line.Int(length_study))
        return false;
    if (type < Loading_Shear_And_Moment || type > Loading_Deflection_And_Slope) {
        Write_Unsupported_Code_Error("Loading Type", type, "The Loading Types are 1 to 5.");
        return false;
    }
    cases.Load_Type(j) = type;
    // 1 means no length study; every other value asks for one.
    cases.Compute_Top_Y_Vs_Pile_Length(j) = length_study != 1;
    return true;
}

// The points of one distributed-load profile; a count below 1 leaves the profile empty. The reader converts
// US customary depths from feet to inches itself.
bool Read_Distributed_Load_Profile(int profile) {
    const std::string what = "distributed load profile " + std::to_string(profile) + " of the LOADING block";
    int32_t points = 0;
    if (!Read_Int(points, what)) return false;
    if (points < 1) return true;
    if (!Check_Count(points, Max_Dist_Load_Points, "points of a distributed load profile")) return false;
    Distributed_Load_Profiles_Record& loads = Distributed_Load_Profiles;
    loads.Num_Dist_Load_Points(profile) = points;
    for (int i = 1; i <= points; ++i) {
        int32_t index = 0;
        if (!Read_Numbered_Line("point " + std::to_string(i) + " of " + what, index,
                                {&loads.Dist_Load_Depth(i, profile), &loads.Dist_Load_Intensity(i, profile)}))
            return false;
        if (US_Customary_Run()) loads.Dist_Load_Depth(i, profile) *= Inches_Per_Foot;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// SOIL MOVEMENTS

bool Read_Soil_Movement_Profile(int profile) {
    const std::string what = "soil movement profile " + std::to_string(profile) + " of the SOIL MOVEMENTS block";
    int32_t points = 0;
    if (!Read_Int(points, what)) return false;
    if (points < 2 || points > Max_Soil_Movement_Points) {
        Record_Input_Error(53, {"", "Number of lines specified for soil movement data = " + std::to_string(points),
                                "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""});
        return false;
    }
    Soil_Movement_Profiles_Record& movements = Soil_Movement_Profiles;
    movements.Soil_Movement_Points(profile) = points;
    for (int i = 1; i <= points; ++i) {
        int32_t index = 0;
        if (!Read_Numbered_Line("point " + std::to_string(i) + " of " + what, index,
                                {&movements.Soil_Movement_Depth(i, profile), &movements.Soil_Movement(i, profile)}))
            return false;
        // SI input gives the movements in millimetres.
        if (SI_Run()) movements.Soil_Movement(i, profile) *= Metres_Per_Millimetre;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Axial thrust list

// Pounds become kips in US customary runs, except in runs for bending properties only whose thrusts are
// given as fractions of the capacities (thrust loading mode 0 or 1); kN stay kN.
double Scaled_Thrust(double thrust) {
    const bool given_unscaled = Program_Options.i_Analysis_Type == Analysis_Type_EI_Only &&
                                Program_Options.Axial_Thrust_Loading_Mode <= 1;
    return US_Customary_Run() && !given_unscaled ? thrust / 1000.0 : thrust;
}

// The buckling loads, thinned to every s-th value when they do not all fit in the room left.
void Append_Buckling_Thrusts(int& n) {
    const int b = Buckling_Control.Num_Buckling_Loads;
    const int room = Max_Axial_Thrusts - n;
    const int step = n + b <= Max_Axial_Thrusts ? 1 : (b + room - 1) / room;
    const int appended = b > 0 ? (b + step - 1) / step : 0;
    const double low = Buckling_Control.Min_Buckling_Load;
    const double high = Buckling_Control.Max_Buckling_Load;
    for (int i = 0; i < appended; ++i) {
        const double load = b <= 1 ? low : low + (i * step) * (high - low) / (b - 1);
        Axial_Thrust_List.Axial_Thrust(++n) = Scaled_Thrust(load);
    }
}

}  // namespace

void Read_LRFD_Loads() {
    Run_Message_File.Line("Reading LRFD unfactored load data");
    int32_t groups = 0;
    if (!Read_Int(groups, "the number of loads of the LRFD LOADS block")) return;
    if (groups < 1 || groups > Max_LRFD_Load_Groups) {
        Record_Input_Error(98,
                           {"", "Number of LRFD loads specified is " + std::to_string(groups),
                            "This is outside of the valid range to 1 to 100", "", ""},
                           {.blank_lines = 2, .title = Error_Title::Wide, .files = Error_Files::Report});
        return;
    }
    Clear_Record(LRFD_Load_Groups);
    LRFD_Load_Groups.Num_LRFD_Load_Groups = groups;
    for (int j = 1; j <= groups; ++j)
        if (!Read_LRFD_Load_Group(j)) return;
}

void Read_Pile_Head_Loading() {
    Run_Message_File.Line("Reading pile head loading data");
    int32_t count = 0;
    if (!Read_Int(count, "the number of load cases of the LOADING block") ||
        !Check_Count(count, Max_Input_Load_Cases, "load cases"))
        return;
    Clear_Record(Load_Cases);
    Clear_Record(Distributed_Load_Profiles);
    Load_Cases.Num_Load_Cases = count;
    for (int j = 1; j <= count; ++j)
        if (!Read_Load_Case(j)) return;
    if (Program_Options.Distributed_Loading_One && !Read_Distributed_Load_Profile(0)) return;
    if (Program_Options.Distributed_Loading_All)
        for (int c = 1; c <= count; ++c)
            if (!Read_Distributed_Load_Profile(c)) return;
}

void Read_Soil_Movements() {
    Clear_Record(Soil_Movement_Profiles);
    if (Program_Options.Soil_Movement_One) {
        Run_Message_File.Line("Reading soil movement data");
        if (!Read_Soil_Movement_Profile(0)) return;
    }
    if (Program_Options.Soil_Movement_All) {
        Run_Message_File.Line("Reading multiple soil movement profile data");
        const int cases = Load_Cases.Num_Load_Cases;
        if (!Check_Count(cases, Last_Soil_Movement_Profile, "load cases with a soil movement profile")) return;
        for (int c = 1; c <= cases; ++c)
            if (!Read_Soil_Movement_Profile(c)) return;
    }
}

void Build_Axial_Thrust_List() {
    Axial_Thrust_List_Record& list = Axial_Thrust_List;
    const int cases = Load_Cases.Num_Load_Cases;
    if (!Check_Count(cases, Max_Axial_Thrusts, "load cases with an axial thrust")) return;
    Clear_Record(list);
    int n = 0;
    for (int j = 1; j <= cases; ++j) list.Axial_Thrust(++n) = Scaled_Thrust(Load_Cases.Axial_Thrust_Force(j));
    if (Program_Options.ComputePushover && n < Max_Axial_Thrusts)
        list.Axial_Thrust(++n) = Scaled_Thrust(Pushover_Control.Pushover_Axial_Thrust);
    if (Program_Options.ComputePileBuckling && n < Max_Axial_Thrusts) Append_Buckling_Thrusts(n);

    double* const first = &list.Axial_Thrust(1);
    std::sort(first, first + n);
    // Each value once (exact comparison); equal values lie side by side once sorted.
    int kept = 0;
    for (int i = 1; i <= n; ++i)
        if (kept == 0 || list.Axial_Thrust(i) != list.Axial_Thrust(kept))
            list.Axial_Thrust(++kept) = list.Axial_Thrust(i);
    for (int i = kept + 1; i <= n; ++i) list.Axial_Thrust(i) = 0.0;
    list.Num_Axial_Thrusts = kept;
}

void Check_Lateral_Run_Has_Load_Cases(bool loading_read) {
    const Program_Options_Record& options = Program_Options;
    if (options.i_Analysis_Type == Analysis_Type_EI_Only || options.UseLRFD) return;
    if (loading_read && Load_Cases.Num_Load_Cases >= 1) return;
    // The pushover and the buckling analysis load the pile with trials of their own; the stiffness matrix
    // takes the loads of load case 1.
    if (!options.ib_ComputeKmatrix && (options.ComputePushover || options.ComputePileBuckling)) return;
    const std::string no_case =
        "Problem:  The input has no pile-head load case (no LOADING block, or a LOADING block of 0 load cases),";
    if (options.ib_ComputeKmatrix)
        Record_Input_Error(No_Load_Case_Error,
                           {"", no_case,
                            "          but the pile-head stiffness matrix (ComputeKmatrix YES) is computed for the",
                            "          pile-head loads of load case 1.",
                            "Solution: Add a LOADING block with at least one load case.", ""},
                           {.blank_lines = 1});
    else
        Record_Input_Error(No_Load_Case_Error,
                           {"", no_case, "          so this lateral analysis has nothing to compute.",
                            "Solution: Add a LOADING block with the load cases, or write ComputeEIOnly YES for the",
                            "          bending properties of the sections alone.", ""},
                           {.blank_lines = 1});
}
