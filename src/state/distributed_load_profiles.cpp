#include "state/distributed_load_profiles.h"

Distributed_Load_Profiles_Record Distributed_Load_Profiles;
