#include "state/problem_title.h"

Problem_Title_Record Problem_Title;
