#pragma once
// The strands of a prestressed section as its longitudinal steel: Report_Strand_Details copies the strands of
// section Current_Section_Number into Active_Section (positions, diameters, areas, cover, strength and modulus
// in the section-analysis units, the prestressing force and its loss), chooses the stress-strain law of the
// strand type, and writes the strand data and the table of strand positions to the report.
void Report_Strand_Details();
