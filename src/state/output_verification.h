#pragma once
// The running state of the output verification of a load case (results/output_verification.h): set to zero
// at the start of every case and carried from one node to the next down the pile.

// Values carried from one node to the next within a load case.
struct Output_Verification_Record {
    double Eq_Moment_1 = 0.0;  // moment of the node above the one under test
    double Eq_Moment_2 = 0.0;  // moment two nodes above
    double Eq_Shear_2 = 0.0;   // bending shear (moment gradient, without the axial term) two nodes above
    double Eq_Slope_2 = 0.0;   // slope two nodes above
    // Signed imbalances of largest magnitude of the case; their nodes are in Run_Control.
    double Max_Moment_Imbalance = 0.0;
    double Max_Force_Imbalance = 0.0;
};
extern Output_Verification_Record Output_Verification;
