#pragma once
// The model and shape kinds of a pile section, chosen by its type and, for some types, its confinement,
// corner chamfer, core or AISC shape.

#include <cstdint>

#include "state/pile_sections.h"

// The model kind (Section_Model_Kind_Code) of a section, or 0 for the types that have none (11 to 14).
int32_t Model_Kind_Of(const Pile_Section& section);

// The shape kind (Section_Shape_Kind_Code) of a section.
int32_t Shape_Kind_Of(const Pile_Section& section);

// True for the steel pipe, H and AISC section types (4 and 15 to 18).
bool Is_Steel_Section_Type(int32_t type);

// Sets Steel_Start_Data for a steel pipe, H or AISC section (types 4 and 15 to 18); other types leave it.
void Set_Steel_Start_Data(const Pile_Section& section);
