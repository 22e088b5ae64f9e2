#pragma once
// The fixed parts of the moment-curvature report of a section and the rows of its tables: the notes on the
// run messages, the heading of every curve's table (which chooses the table's columns by model kind and report
// width into MC_Column_Layout) and the rows that follow that layout. With PrintSummaryOnly nothing of this is
// written and the layout is left as it was.

// The concrete properties of a section with concrete (strength, modulus, modulus of rupture, peak and
// fracture strains, aggregate size) from its concrete law, once per section before the thrust list; nothing
// for a steel section. Written also under PrintSummaryOnly.
void Echo_Concrete_Properties();

// The notes on the run messages and signs, once per section after the thrust list (steel sections: the yield
// letter only).
void Write_Moment_Curvature_Notes();

// The heading of a curve's table: the thrust line (kips or kN), or the title of the equivalent elastoplastic
// curve, then the column titles, units and rules of the layout it sets.
void Write_Moment_Curvature_Table(bool elastoplastic, double thrust);

// The rows of curve `curve` of M_EI_Curvature_Tables, one per point, in the columns of the last heading.
void Write_Moment_Curvature_Rows(int curve);

// The four points of the equivalent elastoplastic curve of `curve`: curvature, moment and bending stiffness.
void Write_Elastoplastic_Rows(int curve);
