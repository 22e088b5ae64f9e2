#include "section/sliced_section.h"

#include <string>

#include "engine/output/not_built.h"
#include "section/moment_curvature.h"
#include "section/section_kinds.h"
#include "section/section_properties.h"
#include "section/steel_dimension_blocks.h"
#include "state/pile_sections.h"
#include "state/run_control.h"

void Analyse_Sliced_Section(int section) {
    Pile_Section& s = Pile_Sections.Section(section);
    if (!Is_Steel_Section_Type(s.Section_Type)) {
        Report_Phase_Not_Built("Moment-curvature analysis of section type " + std::to_string(s.Section_Type));
        return;
    }
    Write_Steel_Dimension_Block(s);
    Copy_Section_Thrusts();
    Compute_Moment_Curvature();
    if (Run_Has_Error()) return;
    Store_Curve_Thrusts(section);
}
