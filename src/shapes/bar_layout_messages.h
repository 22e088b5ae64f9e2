#pragma once
// The numbered errors of the bar and strand layouts, each written by one routine from its fixed texts.

// The geometry errors of the bar and strand layouts (runtime errors 39 to 44, 51 and 52). Each writes its block to the
// report alone (the title, an empty line, the problem, the solution and an empty line) and records the error
// by its number, without a stop code.
enum class Layout_Error {
    Bar_Wider_Than_Circle,       // 39
    Bar_Wider_Than_Width,        // 39
    Bar_Deeper_Than_Depth,       // 39
    Circle_Diameter_Not_Positive,  // 40
    Width_Not_Positive,          // 40
    Depth_Not_Positive,          // 40
    Cover_Not_Positive,          // 41
    Bundle_Count_Out_Of_Range,   // 42
    Bars_Per_Bundle_Out_Of_Range,  // 43
    Bar_Circle_Not_Positive,     // 44
    Layout_Width_Not_Positive,   // 44
    Layout_Depth_Not_Positive,   // 44
    Strand_Square_Negative,      // 44
    Too_Many_Bars,               // 51
    Rectangle_Positions_Differ,  // 52
};
void Report_Layout_Error(Layout_Error error);
