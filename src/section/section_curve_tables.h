#pragma once
// The equivalent elastoplastic curve of a moment-curvature curve, and the copy of a section's curves into the
// solver's tables (Section_EI_Tables) with their plot records.

// The four-point elastoplastic curve of curve `curve` (EP_Curvature, EP_Moment, EP_EI of M_EI_Curvature_Tables):
// the origin, the first-yield point (first crack of prestressed sections), the plastic point and the plastic
// moment at the last curvature. The plastic moment is found by bisection so that the area under the curve
// beyond first yield is kept. Writes its table unless PrintSummaryOnly. A curve without a usable first-yield
// point gets none and keeps its computed points in the tables; the result says whether the curve has one.
bool Compute_Equivalent_Elastoplastic_Curve(int curve);

// Every curve of the section into the tables of section `section` (the elastoplastic curve where the section
// asks for it and the curve has one), its thrust into Axial_Thrust_List and its capacity (lb-in or kN-m),
// with the plot records of every curve.
void Copy_Curves_To_EI_Tables(int section);
