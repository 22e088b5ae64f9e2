#pragma once
// The layering correction: equivalent top depths of the layers below the first.

void Layering_Correction();
