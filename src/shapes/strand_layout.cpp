#include "shapes/strand_layout.h"

#include "shapes/bar_layout_messages.h"

namespace {

enum class Square_Layout { Ends_On_Top_And_Bottom, Ends_On_Sides };

bool Autoposition_Strands_Square(Square_Layout layout, Bar_Positions& X, Bar_Positions& Y, double width,
                                 double cover, double strand_diameter, int count) {
    const double a = (width - strand_diameter) / 2.0 - cover;
    if (a < 0.0) {
        Report_Layout_Error(Layout_Error::Strand_Square_Negative);
        return false;
    }
    const int m = count % 2 == 0 ? count : count - 1;  // strands on the faces
    if (count % 2 != 0) {
        X(count) = 0.0;
        Y(count) = 0.0;
    }
    if (m < 2) return true;
    if (m == 2) {  // two strands on opposite corners, for either layout
        X(1) = -a;
        Y(1) = -a;
        X(2) = a;
        Y(2) = a;
        return true;
    }
    // c strands on each of the bottom and top faces (corners included), s on each side face (corners
    // excluded); m >= 4 gives c >= 2.
    int c = 0, s = 0;
    if (layout == Square_Layout::Ends_On_Top_And_Bottom) {
        s = m / 4 - 1;
        c = m / 2 - s;
    } else {
        c = m / 4 + 1;
        s = m / 2 - c;
    }
    const double g = 2.0 * a / (c - 1);  // spacing along the bottom and top faces
    const double w = 2.0 * a / (s + 1);  // spacing along the side faces
    int k = 0;
    for (int i = 1; i <= c; ++i, ++k) {
        X(k + 1) = -a + (i - 1) * g;
        Y(k + 1) = -a;
    }
    for (int i = 1; i <= s; ++i, ++k) {
        X(k + 1) = a;
        Y(k + 1) = -a + i * w;
    }
    for (int i = 1; i <= c; ++i, ++k) {
        X(k + 1) = a - (i - 1) * g;
        Y(k + 1) = a;
    }
    for (int i = 1; i <= s; ++i, ++k) {
        X(k + 1) = -a;
        Y(k + 1) = a - i * w;
    }
    return true;
}

}  // namespace

bool Autoposition_Strands_Square_1(Bar_Positions& X, Bar_Positions& Y, double width, double cover,
                                   double strand_diameter, int count) {
    return Autoposition_Strands_Square(Square_Layout::Ends_On_Top_And_Bottom, X, Y, width, cover, strand_diameter,
                                       count);
}

bool Autoposition_Strands_Square_2(Bar_Positions& X, Bar_Positions& Y, double width, double cover,
                                   double strand_diameter, int count) {
    return Autoposition_Strands_Square(Square_Layout::Ends_On_Sides, X, Y, width, cover, strand_diameter, count);
}
