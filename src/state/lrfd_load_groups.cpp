#include "state/lrfd_load_groups.h"

LRFD_Load_Groups_Record LRFD_Load_Groups;
