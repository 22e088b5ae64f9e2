#include "section/section_errors.h"

#include <string>

#include "engine/output/messages.h"
#include "engine/output/run_files.h"
#include "state/run_control.h"

namespace {

constexpr int Elastic_Plastic_Data_Error = 37;

struct Layout_Error_Text {
    int number;
    std::string_view title;
    std::string_view problem;
    std::string_view solution;
};

constexpr std::string_view Title_39 = "**** Runtime Error No. 39 ****";
constexpr std::string_view Title_40 = "**** Runtime Error No. 40 ****";
constexpr std::string_view Title_41 = "**** Runtime Error No. 41 ****";
constexpr std::string_view Title_42 = "**** Runtime Error No. 42 ****";
constexpr std::string_view Title_43 = "**** Runtime Error No. 43 ****";
constexpr std::string_view Title_44 = "**** RUNTIME ERROR NO. 44 ****";
constexpr std::string_view Title_45 = "**** Runtime Error No. 45 ****";
constexpr std::string_view Correct_The_Geometry = "Solution: Correct the pile geometry data.";
constexpr std::string_view Correct_Geometry = "Solution: Correct pile geometry data.";

Layout_Error_Text Text_Of(Layout_Error error) {
    switch (error) {
        case Layout_Error::Bar_Wider_Than_Circle:
            return {39, Title_39, "Problem:  Input value for rebar diameter is greater than pile diameter.",
                    Correct_The_Geometry};
        case Layout_Error::Bar_Wider_Than_Width:
            return {39, Title_39, "Problem:  Input value for rebar diameter is greater than pile width.",
                    Correct_The_Geometry};
        case Layout_Error::Bar_Deeper_Than_Depth:
            return {39, Title_39, "Problem:  Input value for rebar diameter is greater than pile depth.",
                    Correct_The_Geometry};
        case Layout_Error::Circle_Diameter_Not_Positive:
            return {40, Title_40, "Problem:  Input pile diameter is less than zero.", Correct_The_Geometry};
        case Layout_Error::Width_Not_Positive:
            return {40, Title_40, "Problem:  Input pile width is less than zero.", Correct_The_Geometry};
        case Layout_Error::Depth_Not_Positive:
            return {40, Title_40, "Problem:  Input pile depth is less than zero.", Correct_The_Geometry};
        case Layout_Error::Cover_Not_Positive:
            return {41, Title_41, "Problem:  Clear cover over rebar is less than zero.", Correct_Geometry};
        case Layout_Error::Bundle_Count_Out_Of_Range:
            return {42, Title_42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
                    Correct_Geometry};
        case Layout_Error::Bars_Per_Bundle_Out_Of_Range:
            return {43, Title_43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                    Correct_Geometry};
        case Layout_Error::Bar_Circle_Not_Positive:
            return {44, Title_44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Layout_Width_Not_Positive:
            return {44, Title_44, "Problem:  Computed width of rebar layout is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Layout_Depth_Not_Positive:
            return {44, Title_44, "Problem:  Computed depth of rebar layout is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Strand_Square_Negative:
            return {44, Title_44, "Problem:  Computed half-width of square strand layout is less than zero.",
                    Correct_Geometry};
        case Layout_Error::Too_Many_Bars:
            return {45, Title_45, "Problem:  The layout would place more than the 300 bars a section can hold.",
                    "Solution: Correct the number of bar bundles or of bars per bundle."};
        case Layout_Error::Rectangle_Positions_Differ:
            return {45, Title_45,
                    "Problem:  The bundle positions along the width and depth do not give the number of bar bundles.",
                    "Solution: Correct the number of bar bundles or of bundle positions along the width and depth."};
    }
    return {45, Title_45, "", ""};
}

}  // namespace

void Report_Layout_Error(Layout_Error error) {
    const Layout_Error_Text text = Text_Of(error);
    Write_Lines(Report_File, {text.title, "", text.problem, text.solution, ""});
    Run_Control.Error_Number = Runtime_Error_Base + text.number;
}

void Report_Elastic_Plastic_Data_Error(int section) {
    Write_Input_Data_Error(
        Elastic_Plastic_Data_Error,
        {"Problem:  Section " + std::to_string(section) +
             " is an elastic section with a moment capacity whose bending stiffness (modulus times",
         "          moment of inertia) or plastic moment is zero or negative at its top or bottom.",
         "Solution: Enter a positive modulus, moment of inertia and plastic moment for the section."});
}
