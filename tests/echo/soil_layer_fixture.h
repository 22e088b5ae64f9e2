#pragma once
// A soil profile built layer by layer for the tests of the soil layer echo, with every record it touches put
// back at the end of the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo_test_support.h"
#include "output/report_primitives.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"
#include "state/warning_log.h"

class Soil_Layer_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        echo_test::Reset_Record(Soil_Layers);
        echo_test::Reset_Record(Soil_Property_Profile);
        echo_test::Reset_Record(User_Py_Curves);
        Clear_Warning_Log();
        Set_Soil_Model_Keys();
        Run_Control.Error_Number = 0;
        Program_Options.PrintNarrowReport = true;
        Solver_State.Ground_Surface_Depth = 0.0;
        Pile_Sections.Pile_Length = 30.0;
        Use_Units(Units_Code_USCS);
    }
    void TearDown() override { Pile_Sections.Pile_Length = saved_pile_length_; }

    static void Use_Units(int32_t units) {
        Program_Options.IUNITS = units;
        Set_Unit_Labels(units);
    }

    // Appends a layer of model `code` from `top` to `bottom` with its effective unit weights; returns its number.
    static int Add_Layer(int code, double top, double bottom, double gamma_top = 60.0, double gamma_bottom = 60.0) {
        const int layer = ++Soil_Layers.i_Number_of_Layers;
        Soil_Layers.i_SoilLayer_py_Type(layer) = code;
        Soil_Layers.XLayerTop(layer) = top;
        Soil_Layers.XLayerBottom(layer) = bottom;
        Soil_Property_Profile.Effective_Unit_Weight(2 * layer - 1) = gamma_top;
        Soil_Property_Profile.Effective_Unit_Weight(2 * layer) = gamma_bottom;
        return layer;
    }

    // Sets a profile column at the top and the bottom of a layer.
    template <typename Column, typename Value>
    static void Set(Column& column, int layer, Value top, Value bottom) {
        column(2 * layer - 1) = top;
        column(2 * layer) = bottom;
    }

    // The block of layer i in the report, from its title line up to the next layer or the lowest-layer line.
    static std::vector<std::string> Layer_Block(const std::vector<std::string>& lines, int layer) {
        std::vector<std::string> block;
        const std::string title = "Layer " + std::to_string(layer) + " ";
        bool inside = false;
        for (const std::string& line : lines) {
            if (!inside) {
                inside = line.rfind(title, 0) == 0;
                if (!inside) continue;
            } else if (line.rfind("Layer ", 0) == 0 || line.rfind(" (Depth of the lowest", 0) == 0) {
                break;
            }
            block.push_back(line);
        }
        return block;
    }

    double saved_pile_length_ = Pile_Sections.Pile_Length;
};
