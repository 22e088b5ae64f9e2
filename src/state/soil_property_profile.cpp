#include "state/soil_property_profile.h"

Soil_Property_Profile_Record Soil_Property_Profile;
