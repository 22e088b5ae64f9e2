#pragma once
// Echo of the soil and rock layers: one block per layer with its model and input properties, the depth of
// the lowest layer below the pile tip, the plausibility warnings on effective unit weights, and in the wide
// report the summary table of input soil properties. It also gives every massive-rock layer its Hoek-Brown
// index from its rock type, which the massive-rock p-y model reads, so it runs before any p-y curve is built;
// and it records warning -354 for liquefied sand deeper than 6 m below the ground surface.

void Echo_Soil_Layers();
