#pragma once
// Control fields of one run. Every call starts them blank; each is set by the phase that uses it.

#include <cstdint>

// Values of Error_Number: 0 none, 100 + n input data error n, 200 + n runtime error n, 999 internal error.
constexpr int32_t Input_Error_Base = 100;
constexpr int32_t Runtime_Error_Base = 200;
constexpr int32_t Internal_Error_Number = 999;

struct Run_Control_Record {
    int32_t Error_Number = 0;
    int32_t Number_Of_Load_Cases_In_Run = 0;  // LRFD combinations when UseLRFD, else the input load cases
    int32_t Current_Load_Case = 0;
    int32_t Current_Section_Number = 0;
    bool Kmatrix_In_Progress = false;         // true while the pile-head stiffness matrix is computed
    int32_t Kmatrix_Trial = 0;                // the stiffness-matrix step being solved; after the analysis, one past
                                              // the last step solved
    int32_t Distributed_Load_Profile = 0;     // 0 the single profile, else the case number
    bool Units_Converted = false;             // input already in internal units
    int32_t Max_Moment_Imbalance_Node = 0;    // written by the output verification
    int32_t Max_Force_Imbalance_Node = 0;
    // Numbers the formatter wrote as "NaN" or "Infinity" during the call (Format_Fixed, Format_Scientific).
    int64_t Non_Finite_Numbers_Formatted = 0;
};
extern Run_Control_Record Run_Control;

// True once an error has been recorded; every phase tests it after each call and returns.
inline bool Run_Has_Error() { return Run_Control.Error_Number > 0; }

// Code constants that other phases compare with.
constexpr int32_t Analysis_Type_EI_Only = 2;
constexpr int32_t Analysis_Type_Lateral = 3;
constexpr double Default_J = 0.5;
