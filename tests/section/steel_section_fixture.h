#pragma once
// A one-section pile set directly in the records for the section driver; a steel pipe, H or AISC section
// analysed for the thrusts given, with the report and plot files captured.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "input/record_reset.h"
#include "section/section_properties.h"
#include "state/axial_thrust_list.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "support/test_support.h"

namespace section_test {

// The steel of every section below: E = 29,000 ksi, Fy = 50 ksi (input psi).
constexpr double Modulus_Ksi = 29000.0;
constexpr double Yield_Ksi = 50.0;
// Pipe 24 in x 0.5 in; H shape 13.61 in deep, 14.585 in wide, flanges and web 0.505 in.
constexpr double Pipe_Diameter = 24.0, Pipe_Wall = 0.5;
constexpr double H_Depth = 13.61, H_Width = 14.585, H_Thickness = 0.505;

// The records the section driver reads, set for a one-section pile of US customary units in a lateral run.
class One_Section_Test : public testing::Test {
protected:
    void SetUp() override {
        Clear_Record(Pile_Sections);
        Clear_Record(Axial_Thrust_List);
        Run_Control.Error_Number = 0;
        Run_Control.Current_Section_Number = 1;
        Program_Options.IUNITS = Units_Code_USCS;
        Program_Options.UseLRFD = false;
        Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
        Pile_Sections.Number_Of_Sections = 1;
    }
    static void Set_Thrusts(std::initializer_list<double> thrusts) {
        int n = 0;
        for (double thrust : thrusts) Axial_Thrust_List.Axial_Thrust(++n) = thrust;
        Axial_Thrust_List.Num_Axial_Thrusts = n;
    }
    static Pile_Section& Section(int k = 1) { return Pile_Sections.Section(k); }
    // The section analysed with the files captured; the report and plot lines are kept.
    void Analyse() {
        test_support::Captured_Output output;
        Compute_Section_Properties();
        output.Close();
        report = output.Report();
        plot = output.Plot();
    }
    std::string report;
    std::string plot;
};

// A steel section analysed for its bending properties alone, with thrusts given as forces.
class Steel_Section_Test : public One_Section_Test {
protected:
    void SetUp() override {
        One_Section_Test::SetUp();
        Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
        Program_Options.Axial_Thrust_Loading_Mode = 2;
        Program_Options.PrintSummaryOnly = false;
        Program_Options.PrintNarrowReport = false;
        Program_Options.ComputePileBuckling = false;
    }
    static void Make_Steel(int32_t type) {
        Pile_Section& s = Section();
        s.Section_Type = type;
        s.Section_Length = 720.0;
        s.Section_Diameter = Pipe_Diameter;
        s.Wall_Thickness = Pipe_Wall;
        s.Section_Depth = H_Depth;
        s.Section_Width = H_Width;
        s.Flange_Thickness = H_Thickness;
        s.Web_Thickness = H_Thickness;
        s.Steel_Modulus = Modulus_Ksi * 1000.0;
        s.Steel_Yield_Stress = Yield_Ksi * 1000.0;
    }
};

}  // namespace section_test
