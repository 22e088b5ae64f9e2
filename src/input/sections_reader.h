#pragma once
// The SECTIONS block: the pile as a column of up to 20 sections from the pile head down, into Pile_Sections,
// Section_End_Points and Pile_Length.

// Reads the block from the line after "SECTIONS".
void Read_Sections();

// The elastoplastic option line of section Current_Section_Number.
void Read_Elastoplastic_Option();

// The core lines of a cased shaft with a core (type 3), section Current_Section_Number.
void Read_Section_Core();
