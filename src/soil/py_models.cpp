#include "soil/py_models.h"

#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/text.h"

namespace {

// Every soil-model key with a p-y model, in the order the dispatch compares them.
constexpr Py_Model_Info Py_Models[] = {
    {"SoftClay", Py_Soft_Clay, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"SoftClyJ", Py_API_Soft_Clay_J, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"StfClyBW", Py_Stiff_Clay_Free_Water, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"StfClyAW", Py_Stiff_Clay_No_Water, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"StfClyAK", Py_Stiff_Clay_No_Water_K, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"Sand", Py_Reese_Sand, Rock_Role::Soil, Soil_Kind::Cohesionless},
    {"API Sand", Py_API_Sand, Rock_Role::Soil, Soil_Kind::Cohesionless},
    {"Liq Sand", Py_Liquefied_Sand, Rock_Role::Soil, Soil_Kind::Cohesionless},
    {"HyLiqSnd", Py_Hybrid_Liquefied_Sand, Rock_Role::Soil, Soil_Kind::Cohesionless},
    {"Cem Silt", Py_Cemented_Silt, Rock_Role::Soil, Soil_Kind::Cohesive},
    {"User p-y", nullptr, Rock_Role::None, Soil_Kind::User_Curves},
    {"WeakRock", nullptr, Rock_Role::Rock_Marks_Self, Soil_Kind::Rock},
    {"Vuggy LS", nullptr, Rock_Role::Rock_Like, Soil_Kind::Rock},
    {"MassRock", nullptr, Rock_Role::Rock_Like, Soil_Kind::Rock},
    {"KS Loess", Py_Loess, Rock_Role::Soil, Soil_Kind::Cohesionless},
    {"Piedmont", nullptr, Rock_Role::Rock_Like, Soil_Kind::Cohesionless},
    {"Elast SG", Py_Elastic_Subgrade, Rock_Role::Rock_Like, Soil_Kind::Elastic_Subgrade},
};

}  // namespace

const Py_Model_Info* Py_Model_Of_Layer(int layer) {
    const std::string_view key = Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(layer));
    for (const Py_Model_Info& info : Py_Models)
        if (Same_Text(key, info.key)) return &info;
    return nullptr;
}
