#pragma once
// The moment, slope, shear and stress of a node from the deflections of a solved pass (sign convention of
// solver.h).

// Moment, slope and shear of node i (1 .. Num_Nodes) into Pile_Nodes and Node_Response, and the extreme-fibre
// stress; node 1 also sets Head_Rotation and the head values that the Loading Type leaves free. Callers go
// through the nodes of a pass in increasing order: the shear of a node uses the moment of the node above.
void Node_Response_From_Deflections(int i);
