#pragma once
// Every option of the input file's OPTIONS block. Filled by Read_Options. Every call starts from the defaults
// below, so an option that a file does not name has its default whatever an earlier call's file said.

#include <cstdint>

// Codes of IUNITS.
constexpr int32_t Units_Code_USCS = 1;
constexpr int32_t Units_Code_SI = 2;

struct Program_Options_Record {
    int32_t IUNITS = 0;           // Units_Code_USCS or Units_Code_SI; 0 before the first units line
    int32_t i_Analysis_Type = 0;  // 2 bending properties only, 3 nonlinear bending stiffness, else elastic
    bool UseLRFD = false;
    bool UseLayeringCorrection = false;
    bool UseinSoilsofSameType = false;
    bool UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    bool Cyclic_Loading = false;
    bool UsePYModifiers = false;
    bool UseTipShear = false;
    bool UseTipMoment = false;
    bool Distributed_Loading_One = false;
    bool Distributed_Loading_All = false;
    bool Soil_Movement_One = false;
    bool Soil_Movement_All = false;
    bool ib_ComputeKmatrix = false;
    bool ComputePushover = false;
    bool ComputePileBuckling = false;
    int32_t NumberPileIncrements = 0;  // 40 to 500
    int32_t IterationsLimit = 0;       // 30 to 1000
    double MaxDeflectionLimit = 0.0;   // input length unit (inches or metres)
    double ConvergenceTolerance = 0.0; // input length unit
    bool PrintPYCurves = false;
    bool PrintSummaryOnly = false;
    bool Print_Full_Report = true;
    bool PrintNarrowReport = false;
    bool ComputeShearCapacity = false;
    bool ComputeInteraction = false;
    int32_t Interaction_Code = 0;      // 1 AASHTO, 2 ACI318, 3 Eurocode2
    int32_t Axial_Thrust_Loading_Mode = 0;  // the mode line of AXIAL THRUST LOADING
};
extern Program_Options_Record Program_Options;

// The run's unit system. A run is in neither before its units line is read.
inline bool US_Customary_Run() { return Program_Options.IUNITS == Units_Code_USCS; }
inline bool SI_Run() { return Program_Options.IUNITS == Units_Code_SI; }
