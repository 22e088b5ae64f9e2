#include "section/section_messages.h"

#include <string>

#include "engine/output/messages.h"

namespace {

constexpr int Elastic_Plastic_Data_Error = 37;

}  // namespace

void Report_Elastic_Plastic_Data_Error(int section) {
    Record_Input_Error(
        Elastic_Plastic_Data_Error,
        {"",
         "Problem:  Section " + std::to_string(section) +
             " is an elastic section with a moment capacity whose bending stiffness (modulus times",
         "          moment of inertia) or plastic moment is zero or negative at its top or bottom.",
         "Solution: Enter a positive modulus, moment of inertia and plastic moment for the section.", ""},
        {.blank_lines = 1});
}
