#include "input/input_reader.h"

#include <array>
#include <iterator>
#include <string_view>

#include "base/text.h"
#include "input/analysis_control_readers.h"
#include "input/further_blocks.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/load_readers.h"
#include "input/lrfd_preparation.h"
#include "input/options_reader.h"
#include "input/section_checks.h"
#include "input/sections_reader.h"
#include "input/soil_layers_reader.h"
#include "output/run_files.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

struct Block_Reader {
    std::string_view header;
    void (*read)();
};

// The block headers in the order each line is compared with them; the first match wins.
constexpr Block_Reader Block_Readers[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear_Curve},
    {"TIP MOMENT", Read_Tip_Moment_Curve},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Stiffness_Control},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Control},
    {"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Control},
};

const Block_Reader* Find_Block_Reader(std::string_view line) {
    // The line is blank-padded to its full length: the blanks are dropped once, not per header.
    const std::string_view header = Trim_Right(line);
    for (const Block_Reader& block : Block_Readers)
        if (Same_Text(header, block.header)) return &block;
    return nullptr;
}

// Which blocks the input data file holds, by their place in Block_Readers.
using Blocks_Read = std::array<bool, std::size(Block_Readers)>;

bool Was_Read(const Blocks_Read& read, std::string_view header) {
    for (std::size_t i = 0; i < read.size(); ++i)
        if (Block_Readers[i].header == header) return read[i];
    return false;
}

// Reads blocks until END; false when the reading stopped at an error.
bool Read_Blocks(Blocks_Read& read) {
    std::string line;
    while (Read_Text_Line(line, "the next block header (or END)")) {
        // Compared with every header, the line is cut of its trailing blanks once.
        if (const Block_Reader* block = Find_Block_Reader(Trim_Right(line))) {
            read[static_cast<std::size_t>(block - Block_Readers)] = true;
            block->read();
            if (Run_Has_Error()) return false;
        } else if (Same_Text(line, "END")) {
            return true;
        } else {
            Write_Unrecognized_Line_Error(line);
            return false;
        }
    }
    return false;
}

}  // namespace

bool Read_Input_Identifier(std::string& identifier, std::string& line_as_read) {
    // Free-form read of one 8-character word; blank lines before it are passed over.
    while (Input_Data_File.Read_Line(line_as_read)) {
        const std::string word = First_Word(line_as_read);
        if (word.empty()) continue;
        identifier = Pad_Text(word, 8);
        return true;
    }
    return false;
}

void Read_Title() {
    Run_Message_File.Line("Reading title data");
    for (int i = 1; i <= Number_Of_Title_Lines; ++i)
        if (!Read_Text_Line(Problem_Title.Title_Line(i), "the TITLE block")) return;
}

void Read_Input_File() {
    Run_Message_File.Line("Input of data begun");
    Run_Message_File.End_Line();
    Program_Options.UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Blocks_Read read{};
    if (!Read_Blocks(read)) return;
    Check_Required_Options();
    if (Run_Has_Error()) return;
    Check_Interaction_Has_Thrusts();
    if (Run_Has_Error()) return;
    Check_Lateral_Run_Has_Load_Cases(Was_Read(read, "LOADING"));
    if (Run_Has_Error()) return;
    if (Program_Options.UseLRFD) {
        Check_LRFD_Input(Was_Read(read, "LRFD LOADS"), Was_Read(read, "LRFD FACTORS AND CASES"));
        if (Run_Has_Error()) return;
    }
    Check_Sections_Have_Elastic_Stiffness();
    if (Run_Has_Error()) return;
    Check_Steel_Plastic_Moduli();
    if (Run_Has_Error()) return;
    if (!Program_Options.UseLRFD && !Program_Options.ComputeInteraction && Pile_Sections.Number_Of_Sections >= 1)
        Build_Axial_Thrust_List();
}
