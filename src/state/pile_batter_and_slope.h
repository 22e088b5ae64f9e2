#pragma once
// Ground slope and pile batter, in radians. Filled by the PILE BATTER AND SLOPE reader; reset at every
// call by LGO: without the block the pile is vertical and the ground level.

struct Pile_Batter_And_Slope_Record {
    double Ground_Slope_Angle = 0.0;
    double Pile_Batter_Angle = 0.0;
    double Effective_Slope_Angle = 0.0;  // Ground_Slope_Angle - Pile_Batter_Angle
};
extern Pile_Batter_And_Slope_Record Pile_Batter_And_Slope;
