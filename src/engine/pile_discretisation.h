#pragma once
// The pile divided into nodes: sections and soil layers assigned to the nodes.

// Gives each of the first `count` nodes the section whose end points bracket its depth.
void Assign_Nodes_To_Sections(int count);
