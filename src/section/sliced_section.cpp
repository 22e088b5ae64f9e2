#include "section/sliced_section.h"

#include <string>

#include "output/not_built.h"
#include "section/concrete_dimension_blocks.h"
#include "section/curve_thrusts.h"
#include "section/moment_curvature.h"
#include "section/prestressed_dimension_blocks.h"
#include "section/section_kinds.h"
#include "section/steel_dimension_blocks.h"
#include "state/pile_sections.h"
#include "state/run_control.h"

namespace {

bool Is_Prestressed_Section_Type(int32_t type) {
    return type >= Section_Type_Round_Prestressed && type <= Section_Type_Octagonal_Hollow_Prestressed;
}

}  // namespace

void Analyse_Sliced_Section(int section) {
    Pile_Section& s = Pile_Sections.Section(section);
    if (Is_Steel_Section_Type(s.Section_Type)) {
        Write_Steel_Dimension_Block(s);
    } else if (Is_Prestressed_Section_Type(s.Section_Type)) {
        Write_Prestressed_Dimension_Block(s);
    } else if (s.Section_Type >= Section_Type_Rectangular_Concrete &&
               s.Section_Type <= Section_Type_Cased_Shaft_With_Core) {
        if (!Write_Concrete_Dimension_Block(s)) return;
    } else {
        Report_Phase_Not_Built("Moment-curvature analysis of section type " + std::to_string(s.Section_Type));
        return;
    }
    Copy_Section_Thrusts();
    Compute_Moment_Curvature();
    if (Run_Has_Error()) return;
    Store_Curve_Thrusts(section);
}
