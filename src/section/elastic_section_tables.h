#pragma once
// The bending-stiffness tables of the sections whose bending is given in the input: every thrust of
// Section_Thrusts receives the same curve of 150 points, with a second set for the bottom of the shapes that
// can taper (rectangle, circular pile, pipe, embedded pole, general section). Both write their tables to the
// plot file and close with one report line.

// Type 11: a straight line of stiffness E I.
void Write_Elastic_Section_MEI(int section);

// Type 12: elastic up to the plastic moment in 100 points, then nearly flat in 50 more; in lateral runs it
// also gives every node of the section its moment and shear capacity (Mp_Node, Vn_Node).
void Compute_Elastic_Plastic_EI(int section);
