#include "state/steel_start_data.h"

Steel_Start_Data_Record Steel_Start_Data;
