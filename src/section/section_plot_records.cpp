#include "section/section_plot_records.h"

#include <string>

#include "output/plot_records.h"

Curve_Table_Set Top_Curve_Tables() {
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    return {t.Moment_Table, t.EI_Table, t.Curvature_Table};
}

void Write_Curve_Point_Records(const Curve_Table_Set& tables, int s, int t, int points, std::string_view label,
                               std::string_view point_word) {
    const std::string head =
        std::string(label) + std::to_string(s) + ", AxLd#=" + std::to_string(t) + std::string(point_word);
    for (int p = 1; p <= points; ++p)
        Write_Plot_Record(Plot_Real(tables.moment(p, t, s)) + Plot_Real(tables.stiffness(p, t, s)) +
                              Plot_Real(tables.curvature(p, t, s)),
                          head + std::to_string(p));
}
