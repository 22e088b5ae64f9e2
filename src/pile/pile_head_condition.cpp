#include "pile/pile_head_condition.h"

#include "state/load_cases.h"
#include "state/lrfd_factored_loads.h"
#include "state/program_options.h"
#include "state/solver_state.h"

namespace {

// The head values that a Loading Type prescribes, in the order of Condition_1 and Condition_2.
struct Head_Values {
    double Solver_State_Record::*first;
    double Solver_State_Record::*second;
};
constexpr Head_Values Head_Values_By_Loading_Type[] = {
    {&Solver_State_Record::Head_Shear, &Solver_State_Record::Head_Moment},
    {&Solver_State_Record::Head_Shear, &Solver_State_Record::Head_Slope},
    {&Solver_State_Record::Head_Shear, &Solver_State_Record::Head_Rot_Stiffness},
    {&Solver_State_Record::Head_Deflection, &Solver_State_Record::Head_Moment},
    {&Solver_State_Record::Head_Deflection, &Solver_State_Record::Head_Slope},
};

}  // namespace

Pile_Head_Condition Load_Case_Head(int32_t load_case) {
    if (Program_Options.UseLRFD) {
        // Every LRFD combination loads the head with its factored shear and moment.
        const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
        return {Loading_Shear_And_Moment, f.Factored_Shear(load_case), f.Factored_Moment(load_case),
                f.Factored_Axial(load_case)};
    }
    const Load_Cases_Record& c = Load_Cases;
    return {c.Load_Type(load_case), c.Condition_1(load_case), c.Condition_2(load_case),
            c.Axial_Thrust_Force(load_case)};
}

void Apply_Pile_Head_Condition(const Pile_Head_Condition& head) {
    Solver_State_Record& s = Solver_State;
    s.Q = head.axial_load;
    s.i_Type_BC = head.loading_type;
    s.Tip_Shear = 0.0;
    if (head.loading_type < Loading_Shear_And_Moment || head.loading_type > Loading_Deflection_And_Slope) return;
    const Head_Values& values = Head_Values_By_Loading_Type[head.loading_type - 1];
    s.*values.first = head.condition_1;
    s.*values.second = head.condition_2;
}
