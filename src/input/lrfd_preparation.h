#pragma once
// The LRFD load groups: report and preparation of the factored loads and thrusts.

void Echo_LRFD_Load_Groups();
