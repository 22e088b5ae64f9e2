#pragma once
// The error blocks of the soil resistance: each writes its numbered block and records the error through the
// writers of output/messages.h. Depths and values in internal units, as the report shows them.

#include <functional>

#include "soil/soil_properties.h"

// ---------------------------------------------------------------------------------------------------------
// Soil properties at a depth

// Input Data Error 3: depth x lies below the deepest shear strength data, at `deepest`.
void Report_Strength_Below_Profile(double x, double deepest);
// Input Data Error 4: depth x lies below the deepest friction angle data.
void Report_Friction_Angle_Below_Profile(double x);
// Input Data Error 5: depth x lies below the deepest shear strength (soil) or compressive strength (rock) data.
void Report_Shear_Strength_Below_Profile(double x, double deepest);
void Report_Rock_Strength_Below_Profile(double x, double deepest);
// Input Data Error 15: depth x lies below the deepest effective unit weight data.
void Report_Unit_Weight_Below_Profile(double x);
// Input Data Error 31: depth x lies below the deepest RQD data.
void Report_RQD_Below_Profile(double x);
// Input Data Error 49: the interpolated RQD lies outside 0 to 100 percent.
void Report_RQD_Out_Of_Range(double rqd);
// Input Data Error 60: the strength profile has an interval of no thickness at depth x (soil or rock wording).
void Report_Strength_Layer_Without_Thickness(double x, bool rock);
// The internal error of an interface that cannot be located at depth x.
void Report_Interface_Not_Found(double x, bool tip, bool rock);
// Runtime Error 30: the kinds of soil that meet on an interface have no rule; k is the profile point below.
void Report_Interface_Kinds_Not_Covered(double x, const Layer_Interface& at, int k, bool tip, bool rock);

// ---------------------------------------------------------------------------------------------------------
// The layering correction

// Input Data Error 10: neither point of layer `layer` gives the friction angle that its equivalent-depth search
// needs.
enum class Friction_Search_Soil { Reese_Sand, API_Sand, C_Phi };
void Report_Search_Without_Friction_Angle(int layer, Friction_Search_Soil soil);

// ---------------------------------------------------------------------------------------------------------
// The p-y models

// Runtime Error 29: layer `layer` lies above the pile tip and holds no node, in the words of the curves pass or
// of the update pass of a trial.
enum class Layer_Without_Nodes_Text { Curves_Pass, Update_Pass };
void Report_Layer_Without_Nodes(int layer, Layer_Without_Nodes_Text text);

// Soft clay: Input Data Error 12 ("SoftClay") or 71 ("SoftClyJ") for a zero strength inside the layer; Runtime
// Errors 33 to 36 for a modulus that is not a number; 37 or 38, without a block, when no default epsilon-50
// class applies.
void Report_Soft_Clay_Zero_Strength(bool layer_j);
void Report_Soft_Clay_Modulus_Not_A_Number(bool layer_j, bool default_modulus, int node);
void Report_Soft_Clay_Without_Eps50_Class(bool layer_j);

// Stiff clay: Input Data Error 14 (with free water) and 13 (without free water; the "StfClyAK" wording with k)
// for a zero strength inside the layer.
void Report_Stiff_Clay_Free_Water_Zero_Strength();
void Report_Stiff_Clay_No_Water_Zero_Strength(bool with_k);

// Sand by Reese: Input Data Error 8 (zero friction angle) and 9 (ground slope steeper than the friction angle
// phi_degrees), Runtime Errors 31 and 32 (a modulus that is not a number at node `node` of vertical depth
// `depth`), and the runtime message of warning -302 (an unreasonable friction angle).
void Report_Reese_Sand_Zero_Friction();
void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_degrees);
void Report_Reese_Sand_Modulus_Not_A_Number(int layer, int node, double depth, double phi_degrees,
                                            bool initial_modulus);
void Warn_Reese_Sand_Unreasonable_Friction();

// API sand: Input Data Error 1 (zero friction angle) and 2 (batter and slope steeper than the friction angle).
void Report_API_Sand_Zero_Friction(int layer);
void Report_API_Sand_Slope_Too_Steep(int layer, double phi_degrees);

// Runtime Error 13: a default subgrade modulus of the sand criteria asked for in generic units.
void Report_Default_K_In_Generic_Units();

// Input Data Error 70: the number of load cycles of a loess layer lies beyond the criterion's range.
void Report_Loess_Too_Many_Cycles(int layer, double cycles);

// Cemented c-phi soil: Input Data Errors 48 (no cohesion below the layer top, at depth x with strength c), 10 (no
// friction angle), 11 (ground slope as steep as the friction angle of a cohesionless point) and 51 (an effective
// slope of theta radians, 45 degrees or more), Runtime Errors 23 (ground slope steeper than the friction angle)
// and 46 (no curve shape fits; `write_values` writes the curve's values to the report).
void Report_Cemented_Silt_Zero_Cohesion(int layer, double x, double c);
void Report_Cemented_Silt_Zero_Friction();
void Report_Cemented_Silt_Slope_Above_Friction(int layer);
void Report_Cemented_Silt_Cohesionless_Slope(int layer);
void Report_Cemented_Silt_Steep_Slope(int layer, double theta);
void Report_Cemented_Silt_Shape_Unknown(const std::function<void()>& write_values);

// Weak rock: Input Data Error 62 (compressive strength of 0 or less away from an interface), 16 (a strength of
// about zero below the layer's first node), 63 (k_rm outside (0, 0.01] at depth x, with the k_rm profile in the
// report copy), Runtime Error 22 (yrm = k_rm b of 0 or less) and 20 (a layer whose top and bottom coincide).
void Report_Weak_Rock_Nonpositive_Strength(int layer);
void Report_Weak_Rock_Zero_Strength();
void Report_Weak_Rock_Krm_Out_Of_Range(int layer, double x);
void Report_Weak_Rock_Yrm_Not_Positive(int layer);
void Report_Weak_Rock_Layer_Without_Thickness();

// Massive rock, recorded without a code: Input Data Error 83 (depth x outside the layer's profile depths top to
// bottom), 84 (a profile of no thickness), 85 and 86 (Poisson's ratio nu of 0 or less, or of 0.5 or more), 89 (a
// negative rock mass modulus) and 82 (neither an intact nor a rock mass modulus).
void Report_Massive_Rock_Depth_Outside_Layer(int layer, double top, double bottom, double x);
void Report_Massive_Rock_Layer_Without_Thickness(int layer, double top, double bottom);
void Report_Massive_Rock_Poissons_Ratio_Out_Of_Range(int layer, double nu);
void Report_Massive_Rock_Negative_Mass_Modulus(int layer, double modulus);
void Report_Massive_Rock_Without_Modulus();
