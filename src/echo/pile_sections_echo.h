#pragma once
// Echo of the pile sections.

void Echo_Pile_Sections();
