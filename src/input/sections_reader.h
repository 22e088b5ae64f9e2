#pragma once
// The SECTIONS block: the pile as a column of up to 20 sections from the pile head down, into Pile_Sections,
// Section_End_Points and Pile_Length.

// Pile_Sections as a fresh process finds it.
void Clear_Pile_Sections();

// Reads the block from the line after "SECTIONS".
void Read_Sections();

// The elastoplastic option line of section Current_Section_Number.
void Read_Elastoplastic_Option();

// The core lines of a cased shaft with a core (type 3), section Current_Section_Number.
void Read_Section_Core();

// A lateral run with the sections' elastic bending stiffness needs every section to have one: the concrete,
// prestressed and user-curve sections have theirs only from their moment-curvature tables. Such a section
// in a run without "ComputeEIOnly" is an input error that names it.
void Check_Sections_Have_Elastic_Stiffness();
