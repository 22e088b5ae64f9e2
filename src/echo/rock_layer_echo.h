#pragma once
// Echo blocks of the rock layers and of the remaining special soils ("WeakRock", "Vuggy LS", "Cem Silt",
// "KS Loess", "Piedmont", "Elast SG", "User p-y", "MassRock"). The massive-rock block also turns the layer's
// rock type code into the Hoek-Brown material index mi that the massive-rock p-y model reads.

#include <string_view>

// Writes the block of layer `layer`; a layer of another model writes nothing.
void Echo_Rock_Or_Special_Layer(int layer);

// The rock type of a code 1..71: its class, its name (empty for the user-defined codes 43..71) and its
// Hoek-Brown material constant mi. False for any other code.
struct Rock_Type {
    std::string_view rock_class;
    std::string_view name;
    int mi = 0;
};
bool Find_Rock_Type(int code, Rock_Type& type);
