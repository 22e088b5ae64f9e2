#include "section/sliced_section.h"

#include <string>

#include "engine/output/not_built.h"
#include "state/pile_sections.h"

void Analyse_Sliced_Section(int section) {
    Report_Phase_Not_Built("Moment-curvature analysis of section type " +
                           std::to_string(Pile_Sections.Section(section).Section_Type));
}
