#include "soil/layering_correction.h"

#include "engine/output/messages.h"
#include "engine/output/not_built.h"
#include "engine/output/run_files.h"
#include "state/layering_correction_results.h"
#include "state/program_options.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

void Layering_Correction() {
    Layering_Correction_Results_Record& results = Layering_Correction_Results;
    const int layers = Soil_Layers.i_Number_of_Layers;
    Write_Lines(Run_Message_File, {"Starting computations of layering depth corrections", ""});
    if (layers <= 1) {
        results.Equivalent_Top_Depth(1) = 0.0;
        return;
    }
    if (Program_Options.UseLayeringCorrection) {
        Report_Phase_Not_Built("The layering correction");
        return;
    }
    // Without the correction every layer's law starts at its true depth below the ground surface.
    for (int a = 2; a <= layers; ++a)
        results.Equivalent_Top_Depth(a) = Soil_Layers.XLayerTop(a) - Solver_State.Ground_Surface_Depth;
}
