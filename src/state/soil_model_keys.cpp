#include "state/soil_model_keys.h"

#include "base/text.h"

Soil_Model_Keys_Record Soil_Model_Keys;

void Set_Soil_Model_Keys() {
    for (int code = 1; code <= Number_Of_Soil_Model_Codes; ++code)
        Soil_Model_Keys.Key(code) = Pad_Text(Soil_Model_Key_Texts[code - 1], Soil_Model_Key_Length);
}

std::string_view Soil_Model_Key(int code) {
    if (code < 1 || code > Number_Of_Soil_Model_Codes) return "Undefined";
    return Soil_Model_Keys.Key(code);
}
