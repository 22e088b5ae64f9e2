#pragma once
// Every soil and rock property as a piecewise-linear profile: point 2a - 1 at the top and 2a at the bottom of
// layer a. Filled by the SOIL LAYERS reader (only the columns of each layer's model), Hoek_Brown_mi by the
// soil-layer echo. Every call starts it empty. Values in the input units until the unit conversion after the
// echo.

#include <cstdint>

#include "base/table.h"
#include "state/soil_layers.h"

constexpr int Max_Profile_Points = 2 * Max_Soil_Layers;

// `Field_Test_Type` of a Piedmont layer.
enum Field_Test : int32_t {
    Field_Test_SPT = 1,
    Field_Test_CPT = 2,
    Field_Test_DMT = 3,  // dilatometer
    Field_Test_PMT = 4,  // pressuremeter
};

struct Soil_Property_Profile_Record {
    int32_t Num_Profile_Points = 0;       // twice the number of layers
    int32_t Num_Unit_Weight_Points = 0;
    Table<double, Max_Profile_Points> Profile_Depth;      // below the pile head, ft / m (in after the echo)
    Table<double, Max_Profile_Points> Unit_Weight_Depth;  // the same depths, for the unit-weight profile
    Table<double, Max_Profile_Points> Effective_Unit_Weight;  // pcf / kN/m3
    Table<double, Max_Profile_Points> Undrained_Cohesion;  // c, psf / kPa; uniaxial compressive strength of
                                                           // weak rock and vuggy limestone, psi / kPa
    Table<double, Max_Profile_Points> Friction_Angle;      // degrees
    Table<double, Max_Profile_Points> Epsilon_50;          // strain at 50 % of the strength
    Table<double, Max_Profile_Points> J_Factor;
    Table<double, Max_Profile_Points> SPT_Blowcount;       // (N1)60-cs or N60
    Table<double, Max_Profile_Points> Residual_Strength;   // psf / kPa
    Table<double, Max_Profile_Points> RQD;                 // percent
    Table<double, Max_Profile_Points> k_rm;                // strain factor of weak rock
    Table<double, Max_Profile_Points> Cone_Tip_Resistance;  // psi / kPa
    Table<int32_t, Max_Profile_Points> Field_Test_Type;    // Field_Test
    Table<double, Max_Profile_Points> Dilatometer_Modulus;  // psi / kPa
    Table<double, Max_Profile_Points> Pressuremeter_Modulus;  // psi / kPa
    Table<double, Max_Profile_Points> Elastic_Subgrade_Modulus;  // pci / kN/m3
    Table<double, Max_Profile_Points> Intact_Strength;     // uniaxial strength of intact rock, psi / kPa
    Table<int32_t, Max_Profile_Points> Rock_Type_Code;     // 1..71; the bottom point copies the top
    Table<double, Max_Profile_Points> Poissons_Ratio;
    Table<double, Max_Profile_Points> GSI;                 // Geological Strength Index
    Table<double, Max_Profile_Points> Intact_Rock_Modulus;  // psi / kPa
    Table<double, Max_Profile_Points> Rock_Mass_Modulus;   // psi / kPa
    Table<double, Max_Profile_Points> Hoek_Brown_mi;       // from Rock_Type_Code, set by the echo
};
extern Soil_Property_Profile_Record Soil_Property_Profile;
