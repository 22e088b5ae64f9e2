#include "state/program_options.h"

Program_Options_Record Program_Options;
