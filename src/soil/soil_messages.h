#pragma once
// The error blocks of the soil property profile and its layer interfaces: each writes its numbered block and
// records the error through the writers of output/messages.h. Depths and values in internal units, as the report
// shows them. Each p-y model's own blocks stand beside the model.

#include "soil/layer_interface.h"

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
