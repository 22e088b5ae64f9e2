#include "section/section_properties.h"

#include <string>

#include "base/text.h"
#include "output/not_built.h"
#include "section/curve_thrusts.h"
#include "section/elastic_section_tables.h"
#include "section/section_kinds.h"
#include "section/sliced_section.h"
#include "section/user_curve_tables.h"
#include "state/active_section.h"
#include "state/ei_unit_label.h"
#include "state/pile_sections.h"
#include "state/prestress_details.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_model_kind.h"
#include "state/section_shape_kind.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"
#include "state/slice_model.h"

namespace {

constexpr double Cage_Offset_Limit = 1e-6;  // a smaller offset of the bar cage counts as none

struct Unit_Words {
    const char* length;
    const char* stress;
    const char* force;
    const char* curvature;
    const char* area;
    const char* bending_stiffness;
    const char* report_force;
    const char* report_stress;
    const char* report_moment;
};
constexpr Unit_Words US_Words = {"in", "ksi", "kips", "rad/in", "sq. in.", "kip-in^2", "lbs", "psi", "in-kip"};
constexpr Unit_Words SI_Words = {"m", "kPa", "kN", "rad/m", "sq. m", "kN-m^2", "kN", "kPa", "kN-m"};

constexpr std::size_t Section_Word_Length = 8;

// The unit words of the section reports; a unit code other than US customary or SI sets none.
void Set_Section_Unit_Words() {
    const int32_t units = Program_Options.IUNITS;
    if (units == Units_Code_USCS || units == Units_Code_SI) Section_Unit_Code = units;
    if (Section_Unit_Code != Units_Code_USCS && Section_Unit_Code != Units_Code_SI) return;
    const Unit_Words& w = Section_In_US_Units() ? US_Words : SI_Words;
    Section_Unit_Labels_Record& labels = Section_Unit_Labels;
    labels.Length_Label = Pad_Text(w.length, Section_Word_Length);
    labels.Stress_Label = Pad_Text(w.stress, Section_Word_Length);
    labels.Force_Label = Pad_Text(w.force, Section_Word_Length);
    labels.Curvature_Label = Pad_Text(w.curvature, Section_Word_Length);
    labels.Area_Label = Pad_Text(w.area, Section_Word_Length);
    labels.Inertia_Label = Pad_Text(std::string(w.length) + "^4", Section_Word_Length);
    EI_Unit_Label = Pad_Text(w.bending_stiffness, Section_Word_Length);
    Report_Unit_Labels.Force_Unit = Pad_Text(w.report_force, 3);
    Report_Unit_Labels.Stress_Unit = Pad_Text(w.report_stress, 4);
    Report_Unit_Labels.Moment_Unit_Wide = Pad_Text(w.report_moment, Section_Word_Length);
}

bool Copies_Softening_Option(int32_t type) {
    return type <= Section_Type_Cased_Shaft_With_Core ||
           (type >= Section_Type_Round_Prestressed && type <= Section_Type_Octagonal_Hollow_Prestressed);
}

// The preparation that every section receives before its route.
void Prepare_Section(Pile_Section& s) {
    if (Pile_Sections.Number_Of_Sections < 1) Pile_Sections.Number_Of_Sections = 1;
    Slice_Model.Number_Of_Slices = Max_Slices;
    Active_Section_Record& active = Active_Section;
    active.Elastoplastic_Requested = false;
    active.Softening_Adjusted = true;
    Prestress_Details.Prestress_Details_Printed = false;

    const int32_t kind = Model_Kind_Of(s);
    if (kind != 0) Section_Model_Kind = kind;  // the types without a kind keep the previous section's
    Section_Shape_Kind = Shape_Kind_Of(s);
    Set_Steel_Start_Data(s);
    if (Copies_Softening_Option(s.Section_Type)) {
        active.Elastoplastic_Requested = s.Compute_Elastoplastic;
        active.Softening_Adjusted = s.Adjust_Softening;
    } else if (Is_Steel_Section_Type(s.Section_Type)) {
        active.Elastoplastic_Requested = s.Compute_Elastoplastic;
    }

    active.Active_Circular_Layout = s.Rebar_Circular_Layout;
    active.Active_Rectangular_Layout = s.Rebar_Rectangular_Layout;
    active.Cage_Offset_Present = s.Cage_Offset > Cage_Offset_Limit || s.Cage_Offset < -Cage_Offset_Limit;
    Set_Section_Unit_Words();

    active.Loading_Angle(1) = 0.0;
    active.Active_Station_Count = 1;
    active.Concrete_Law = Concrete_Law_Concrete;
    active.Active_Concrete_Strength = s.Concrete_Strength;
    s.Nominal_Axial_Compression = 0.0;
    s.Nominal_Axial_Tension = 0.0;
}

}  // namespace

void Compute_Section_Properties() {
    const int k = Run_Control.Current_Section_Number;
    Pile_Section& s = Pile_Sections.Section(k);
    if (s.Section_Type == Section_Type_Micropile) {
        Report_Phase_Not_Built("Section analysis of micropile sections (type 14)");
        return;
    }
    Prepare_Section(s);
    switch (s.Section_Type) {
        case Section_Type_Elastic:
            Copy_Section_Thrusts();
            Write_Elastic_Section_MEI(k);
            Store_Curve_Thrusts(k);
            break;
        case Section_Type_Elastic_With_Moment_Capacity:
            Copy_Section_Thrusts();
            Compute_Elastic_Plastic_EI(k);
            Store_Curve_Thrusts(k);
            break;
        case Section_Type_User_Curves:
            Copy_Section_Thrusts();
            Compute_User_Curve_Tables(k);
            break;
        default:
            Analyse_Sliced_Section(k);
            break;
    }
}
