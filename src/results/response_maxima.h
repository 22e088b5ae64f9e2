#pragma once
// The scan of a solved pile for its head values and its moment and shear of largest magnitude, shared by the
// load-case results, the pile length study and the buckling analysis.

// Replaces `kept` by `value` when the magnitude of `value` is strictly larger, so that of two values of equal
// magnitude the first one stays; true when it replaced. A value that is not a number never replaces.
bool Keep_Larger_Magnitude(double& kept, double value);

struct Pile_Response_Maxima {
    double head_deflection = 0.0;  // Y of node 1
    double head_rotation = 0.0;    // Head_Rotation after node 1
    double head_moment = 0.0;      // moment and shear of node 1
    double head_shear = 0.0;
    double max_moment = 0.0;       // signed, of largest magnitude along the pile
    double max_shear = 0.0;
    double depth_of_max_moment = 0.0;  // X of the first node that reached the largest magnitude
    double depth_of_max_shear = 0.0;
};

// Evaluates every node of the solution in the node arrays from the head to the tip with
// Node_Response_From_Deflections and returns the head values and the two maxima. The nodes also pass through the
// output verification, so that its imbalance maxima describe this solution afterwards; nothing is written.
Pile_Response_Maxima Scan_Max_Moment_Shear();
