#include "shapes/bar_layout_messages.h"

#include <string_view>

#include "output/messages.h"

namespace {

struct Layout_Error_Text {
    int number;
    std::string_view problem;
    std::string_view solution;
};

constexpr std::string_view Correct_The_Geometry = "Solution: Correct the pile geometry data.";
constexpr std::string_view Correct_Geometry = "Solution: Correct pile geometry data.";

Layout_Error_Text Text_Of(Layout_Error error) {
    switch (error) {
        case Layout_Error::Bar_Wider_Than_Circle:
            return {39, "Problem:  Input value for rebar diameter is greater than pile diameter.",
                    Correct_The_Geometry};
        case Layout_Error::Bar_Wider_Than_Width:
            return {39, "Problem:  Input value for rebar diameter is greater than pile width.",
                    Correct_The_Geometry};
        case Layout_Error::Bar_Deeper_Than_Depth:
            return {39, "Problem:  Input value for rebar diameter is greater than pile depth.",
                    Correct_The_Geometry};
        case Layout_Error::Circle_Diameter_Not_Positive:
            return {40, "Problem:  Input pile diameter is less than zero.", Correct_The_Geometry};
        case Layout_Error::Width_Not_Positive:
            return {40, "Problem:  Input pile width is less than zero.", Correct_The_Geometry};
        case Layout_Error::Depth_Not_Positive:
            return {40, "Problem:  Input pile depth is less than zero.", Correct_The_Geometry};
        case Layout_Error::Cover_Not_Positive:
            return {41, "Problem:  Clear cover over rebar is less than zero.", Correct_Geometry};
        case Layout_Error::Bundle_Count_Out_Of_Range:
            return {42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
                    Correct_Geometry};
        case Layout_Error::Bars_Per_Bundle_Out_Of_Range:
            return {43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                    Correct_Geometry};
        case Layout_Error::Bar_Circle_Not_Positive:
            return {44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Layout_Width_Not_Positive:
            return {44, "Problem:  Computed width of rebar layout is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Layout_Depth_Not_Positive:
            return {44, "Problem:  Computed depth of rebar layout is less than or equal to zero.",
                    Correct_Geometry};
        case Layout_Error::Strand_Square_Negative:
            return {44, "Problem:  Computed half-width of square strand layout is less than zero.",
                    Correct_Geometry};
        case Layout_Error::Too_Many_Bars:
            return {51, "Problem:  The layout would place more than the 300 bars a section can hold.",
                    "Solution: Correct the number of bar bundles or of bars per bundle."};
        case Layout_Error::Rectangle_Positions_Differ:
            return {52,
                    "Problem:  The bundle positions along the width and depth do not give the number of bar bundles.",
                    "Solution: Correct the number of bar bundles or of bundle positions along the width and depth."};
    }
    return {0, "", ""};
}

}  // namespace

void Report_Layout_Error(Layout_Error error) {
    const Layout_Error_Text text = Text_Of(error);
    // Error 44 has always had its title in capitals.
    const Error_Title title = text.number == 44 ? Error_Title::Upper_Case : Error_Title::Standard;
    Record_Runtime_Error(text.number, {"", text.problem, text.solution, ""},
                         {.title = title, .files = Error_Files::Report, .record_code = false});
}

