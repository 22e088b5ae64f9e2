#include "state/soil_movement_profiles.h"

Soil_Movement_Profiles_Record Soil_Movement_Profiles;
