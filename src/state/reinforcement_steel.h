#pragma once
// Totals of the longitudinal steel that the material laws and capacities share, for the section being
// analysed. Areas in sq. in. or sq. m.

struct Reinforcement_Steel_Record {
    double Total_Bar_Area = 0.0;    // the sum of the bar (or strand) areas
    double Strand_Prestrain = 0.0;  // strain of the strands due to prestress (tension negative)
    double Prestressed_Steel_Area = 0.0;  // strand area summed over the slices by the prestress step
};
extern Reinforcement_Steel_Record Reinforcement_Steel;
