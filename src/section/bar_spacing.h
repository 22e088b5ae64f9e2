#pragma once
// The smallest clear spacing between two bars of Active_Section (bars of one bundle are not compared when
// the layout was generated), with the two bars between which it occurs.

struct Bar_Spacing {
    double spacing = 0.0;
    int bar_a = 0;
    int bar_b = 0;
};
Bar_Spacing Min_Clear_Bar_Spacing();
