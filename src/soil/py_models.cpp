#include "soil/py_models.h"

#include <array>
#include <cstdint>

#include "state/soil_layers.h"
#include "state/soil_model_keys.h"

namespace {

constexpr Curves_Per_Point One = Curves_Per_Point::One;
constexpr Curves_Per_Point Both = Curves_Per_Point::Both_Directions;

// Every soil-model key with a p-y model, one line each, in the order the dispatch compares them.
constexpr Py_Model_Info Py_Models[] = {
    // key       model                       rock role                   soil kind                    printed
    {"SoftClay", Py_Soft_Clay,               Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"SoftClyJ", Py_API_Soft_Clay_J,         Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"StfClyBW", Py_Stiff_Clay_Free_Water,   Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"StfClyAW", Py_Stiff_Clay_No_Water,     Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"StfClyAK", Py_Stiff_Clay_No_Water_K,   Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"Sand",     Py_Reese_Sand,              Rock_Role::Soil,            Soil_Kind::Cohesionless,     Both},
    {"API Sand", Py_API_Sand,                Rock_Role::Soil,            Soil_Kind::Cohesionless,     Both},
    {"Liq Sand", Py_Liquefied_Sand,          Rock_Role::Soil,            Soil_Kind::Cohesionless,     One},
    {"HyLiqSnd", Py_Hybrid_Liquefied_Sand,   Rock_Role::Soil,            Soil_Kind::Cohesionless,     One},
    {"Cem Silt", Py_Cemented_Silt,           Rock_Role::Soil,            Soil_Kind::Cohesive,         Both},
    {"User p-y", Py_User_Input_Interpolated, Rock_Role::None,            Soil_Kind::User_Curves,      One},
    {"WeakRock", Py_Weak_Rock,               Rock_Role::Rock_Marks_Self, Soil_Kind::Rock,             One},
    {"Vuggy LS", Py_Vuggy_Limestone,         Rock_Role::Rock_Like,       Soil_Kind::Rock,             One},
    {"MassRock", Py_Massive_Rock,            Rock_Role::Rock_Like,       Soil_Kind::Rock,             One},
    {"KS Loess", Py_Loess,                   Rock_Role::Soil,            Soil_Kind::Cohesionless,     One},
    {"Piedmont", Py_Piedmont_Residual,       Rock_Role::Rock_Like,       Soil_Kind::Cohesionless,     One},
    {"Elast SG", Py_Elastic_Subgrade,        Rock_Role::Rock_Like,       Soil_Kind::Elastic_Subgrade, One},
};

constexpr std::string_view Without_Trailing_Blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The entry of each soil-model code, found once by its key: the dispatch asks at every point of every pass.
constexpr auto Py_Models_By_Code = [] {
    std::array<const Py_Model_Info*, Number_Of_Soil_Model_Codes + 1> by_code{};
    for (int code = 1; code <= Number_Of_Soil_Model_Codes; ++code)
        for (const Py_Model_Info& info : Py_Models)
            if (Without_Trailing_Blanks(Soil_Model_Key_Texts[code - 1]) == info.key) by_code[code] = &info;
    return by_code;
}();

}  // namespace

const Py_Model_Info* Py_Model_Of_Layer(int layer) {
    const int32_t code = Soil_Layers.i_SoilLayer_py_Type(layer);
    if (code < 1 || code > Number_Of_Soil_Model_Codes) return nullptr;
    return Py_Models_By_Code[static_cast<std::size_t>(code)];
}
