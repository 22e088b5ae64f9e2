#pragma once
// The 10-character soil-model keys by model code, filled by LGO at the start of every call. Keys are compared without
// trailing blanks.

#include <string>
#include <string_view>

#include "base/table.h"

constexpr int Number_Of_Soil_Model_Codes = 20;
constexpr std::size_t Soil_Model_Key_Length = 10;

// Soil-model codes as the input file numbers them.
enum Soil_Model_Code : int {
    Soft_Clay_Code = 1,
    Soft_Clay_J_Code = 2,
    Stiff_Clay_Free_Water_Code = 3,
    Stiff_Clay_No_Water_Code = 4,
    Stiff_Clay_No_Water_K_Code = 5,
    Reese_Sand_Code = 6,
    API_Sand_Code = 7,
    Liquefied_Sand_Code = 8,
    Hybrid_Liquefied_Sand_Code = 9,
    Weak_Rock_Code = 10,
    Vuggy_Limestone_Code = 11,
    Piedmont_Code = 12,
    Massive_Rock_Code = 13,
    Loess_Code = 14,
    Cemented_Silt_Code = 15,
    Elastic_Subgrade_Code = 16,
    User_Py_Code = 17,
    Frozen_Soil_Code = 18,
};

// The key of each code, 1 to 20, as Set_Soil_Model_Keys pads it into the record.
constexpr std::string_view Soil_Model_Key_Texts[Number_Of_Soil_Model_Codes] = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand    ", "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

struct Soil_Model_Keys_Record {
    Table<std::string, Number_Of_Soil_Model_Codes> Key;
};
extern Soil_Model_Keys_Record Soil_Model_Keys;

void Set_Soil_Model_Keys();
// The key of a soil-model code, or "Undefined" for a code outside 1..20.
std::string_view Soil_Model_Key(int code);
