#pragma once
// The parts of a soil layer block shared by the soil and the rock blocks: the title, the property lines
// (each tag is a line at the layer top and one at its bottom), the notes on default values and the check of
// the subgrade modulus.
//
// A block reads: "Layer i" and the model's title, a blank line, the property lines, a blank line, the notes,
// a blank line. Property values come from the layer's two profile points, 2i - 1 at its top and 2i at its
// bottom.

#include <initializer_list>
#include <string_view>

enum class Layer_Tag {
    Depth,        // top and bottom depth below the pile head
    Unit_Weight,  // effective unit weight
    Cohesion,     // undrained cohesion
    Epsilon_50,
    J_Factor,
    Subgrade_K,  // subgrade modulus k of the layer
    Friction_Angle,
    Residual_Strength,
    SPT_N1_60_cs,          // corrected blow count of liquefiable sand
    Uniaxial_Strength,     // of weak rock and vuggy limestone, or of the intact massive rock
    Rock_Initial_Modulus,  // initial modulus of weak rock (held as the layer's k)
    RQD,
    k_rm,
    Cone_Tip_Resistance,
    SPT_N60,
    Dilatometer_Modulus,
    Pressuremeter_Modulus,
    Elastic_Subgrade,
    Poissons_Ratio,
    Intact_Rock_Modulus,  // option 1 of the massive rock modulus
    GSI,                  // one line: the index at the layer top
    Rock_Mass_Modulus,    // option 2 of the massive rock modulus
};

enum class Layer_Note {
    Default_Epsilon_50,             // when no epsilon-50 is given at the layer top
    Default_Epsilon_50_Then_Blank,  // the same note followed by a blank line
    Default_Subgrade_K,             // when no k is given at the top or the bottom
};

// "Layer i" followed by the title text, then a blank line.
void Write_Layer_Title(int layer, std::string_view title);
void Write_Layer_Tags(int layer, std::initializer_list<Layer_Tag> tags);
void Write_Layer_Notes(int layer, std::initializer_list<Layer_Note> notes);
// The whole block of a model whose block holds only property lines and notes.
void Write_Layer_Block(int layer, std::string_view title, std::initializer_list<Layer_Tag> tags,
                       std::initializer_list<Layer_Note> notes = {});

// A subgrade modulus below zero is refused: the models that take k from the input would build curves that
// resist in the direction of the deflection. Writes the input error block and records the error.
void Check_Subgrade_K_Not_Negative(int layer);
// The same for a sand layer, whose k of zero or less at the top gives the whole layer the default k: a given top
// k with a bottom k below zero (beyond the rounding of a value left out) is refused.
void Check_Sand_Subgrade_K_Not_Negative(int layer);
// The same for the modulus of an elastic subgrade layer.
void Check_Elastic_Subgrade_Not_Negative(int layer);

// Values of a profile column at the top (point 2i - 1) and the bottom (point 2i) of layer i.
template <typename Column>
auto Layer_Top_Value(const Column& column, int layer) {
    return column(2 * layer - 1);
}
template <typename Column>
auto Layer_Bottom_Value(const Column& column, int layer) {
    return column(2 * layer);
}
