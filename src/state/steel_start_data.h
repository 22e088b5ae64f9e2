#pragma once
// What the moment-curvature analysis of a steel pipe, H or AISC section needs for its first curvature
// increment. Set by the section driver for those types only; others leave it as it was.

struct Steel_Start_Data_Record {
    double Steel_Area = 0.0;      // in2 / m2
    double Fibre_Distance = 0.0;  // distance of the extreme fibre from the centre, in / m
    double Modulus = 0.0;         // input units: psi / kPa
    double Yield_Stress = 0.0;    // psi / kPa
};
extern Steel_Start_Data_Record Steel_Start_Data;
