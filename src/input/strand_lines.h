#pragma once
// The prestressing strand lines of prestressed concrete sections (types 5 to 10), on section
// Current_Section_Number.

void Read_Strands();
