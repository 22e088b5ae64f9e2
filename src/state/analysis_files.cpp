#include "state/analysis_files.h"

Analysis_Files_Record Analysis_Files;
