#include "section/section_analysis_headings.h"

#include <string>

#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_sections.h"

namespace {

const char* Thrust_Source_Line(Thrust_Source source) {
    switch (source) {
        case Thrust_Source::LRFD_Combinations:
            return "Axial thrust force values were determined from LRFD load combinations";
        case Thrust_Source::Load_Cases:
            return "Axial thrust force values were determined from pile-head loading conditions";
        case Thrust_Source::Input_Values:
        default:
            return "Axial thrust force values were determined from input values";
    }
}

}  // namespace

void Write_Section_Analysis_Heading(Thrust_Source source) {
    Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Report_File.Line(Thrust_Source_Line(source));
    Report_File.End_Line();
    Report_File.Line("Number of Pile Sections Analyzed = " + std::to_string(Pile_Sections.Number_Of_Sections));
    Report_File.End_Line();
}

void Write_Section_Number_Heading(int section) {
    Report_File.Line("Pile Section No. " + std::to_string(section) + ":");
    Report_File.Line("-------------------");
}
