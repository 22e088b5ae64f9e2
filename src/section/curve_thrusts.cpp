#include "section/curve_thrusts.h"

#include "state/axial_thrust_list.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/program_options.h"
#include "state/section_ei_tables.h"
#include "state/section_thrusts.h"

void Copy_Section_Thrusts() {
    Section_Thrusts_Record& thrusts = Section_Thrusts;
    if (Program_Options.UseLRFD) {
        thrusts.Num_Section_Thrusts = LRFD_Axial_Thrust_List.Num_LRFD_Thrusts;
        for (int i = 1; i <= Max_Axial_Thrusts; ++i) thrusts.Section_Thrust(i) = LRFD_Axial_Thrust_List.LRFD_Thrust(i);
    } else {
        thrusts.Num_Section_Thrusts = Axial_Thrust_List.Num_Axial_Thrusts;
        for (int i = 1; i <= Max_Axial_Thrusts; ++i) thrusts.Section_Thrust(i) = Axial_Thrust_List.Axial_Thrust(i);
    }
}

void Store_Curve_Thrusts(int s) {
    Section_EI_Tables_Record& tables = Section_EI_Tables;
    const int n = Section_Thrusts.Num_Section_Thrusts;
    tables.Curve_Thrust_Count(s) = n;
    for (int t = 1; t <= Max_Axial_Thrusts; ++t) tables.Curve_Thrust(t, s) = Section_Thrusts.Section_Thrust(t);
}
