// Timings of whole runs and of the two passes that a run repeats most: the typical run (the US example of a
// layered soil), the largest run the built features allow (its input written by make_input.py), a heavy run
// with nonlinear bending stiffness (written by make_heavy_input.py), one pass of the finite-difference solver
// at 501 nodes, and the first and a later update pass of the p-y curves over 40 layers.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "pile/depth_memo.h"
#include "pile/solver.h"
#include "ramlo.h"
#include "soil/py_dispatcher.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each input: the input, the control file that names it and the run's output files.
class Run_Folder {
public:
    explicit Run_Folder(const fs::path& input)
        : folder_(fs::temp_directory_path() /
                  ("ramlo-bench-" + input.stem().string() + "-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
        fs::copy_file(input, folder_ / "input.inp", fs::copy_options::overwrite_existing);
        std::ofstream(folder_ / "NAMES.DAT") << "input.inp\nreport.out\nplot.plt\nrun.msg\n";
    }
    ~Run_Folder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Run_Folder(const Run_Folder&) = delete;
    Run_Folder& operator=(const Run_Folder&) = delete;

    // Runs LGO in the folder; returns its status.
    int32_t Run() const {
        const fs::path before = fs::current_path();
        fs::current_path(folder_);
        const int32_t status = LGO(LGO_Interface_Number, 0);
        fs::current_path(before);
        return status;
    }

private:
    fs::path folder_;
};

// A run that ends with an error times something else than an analysis; warnings (a negative status) do not.
bool Ran_Through(benchmark::State& state, int32_t status) {
    if (status <= 0) return true;
    state.SkipWithError(("the run ended with status " + std::to_string(status)).c_str());
    return false;
}

void Whole_Run(benchmark::State& state, const char* input) {
    if (!fs::exists(input)) {
        state.SkipWithError((std::string("not available: no input file ") + input).c_str());
        return;
    }
    const Run_Folder folder(input);
    for (auto _ : state)
        if (!Ran_Through(state, folder.Run())) return;
}

void Typical_Run(benchmark::State& state) { Whole_Run(state, RAMLO_BENCH_TYPICAL_INPUT); }
void Largest_Run(benchmark::State& state) { Whole_Run(state, RAMLO_BENCH_LARGEST_INPUT); }
void Heavy_Nonlinear_Run(benchmark::State& state) { Whole_Run(state, RAMLO_BENCH_HEAVY_INPUT); }

// The passes run on the records that the largest run leaves: its last load case's pile of 501 nodes in 40
// layers, converged.
bool Leave_Largest_Run_In_Records(benchmark::State& state) {
    if (!fs::exists(RAMLO_BENCH_LARGEST_INPUT)) {
        state.SkipWithError("not available: no input file " RAMLO_BENCH_LARGEST_INPUT);
        return false;
    }
    const Run_Folder folder(RAMLO_BENCH_LARGEST_INPUT);
    return Ran_Through(state, folder.Run());
}

void Solver_Pass_501_Nodes(benchmark::State& state) {
    if (!Leave_Largest_Run_In_Records(state)) return;
    for (auto _ : state) Solve_Pile_Deflections(2);
    state.counters["nodes"] = Solver_State.Num_Nodes;
}

void Count_Nodes_And_Layers(benchmark::State& state) {
    state.counters["nodes"] = Solver_State.Num_Nodes;
    state.counters["layers"] = Soil_Layers.i_Number_of_Layers;
}

// A pass after the first of a trial: the values that depend on depth alone are those the first pass found.
void Py_Update_Pass_40_Layers(benchmark::State& state) {
    if (!Leave_Largest_Run_In_Records(state)) return;
    const Fixed_Depth_Values trial(Fixed_Depth_Values::Start::Fresh);
    Update_Py_Curves(2, false);
    for (auto _ : state) Update_Py_Curves(2, false);
    Count_Nodes_And_Layers(state);
}

// The first pass of a trial, which finds them.
void Py_First_Pass_40_Layers(benchmark::State& state) {
    if (!Leave_Largest_Run_In_Records(state)) return;
    for (auto _ : state) {
        const Fixed_Depth_Values trial(Fixed_Depth_Values::Start::Fresh);
        Update_Py_Curves(2, false);
    }
    Count_Nodes_And_Layers(state);
}

}  // namespace

BENCHMARK(Typical_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(Largest_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(Heavy_Nonlinear_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(Solver_Pass_501_Nodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Py_Update_Pass_40_Layers)->Unit(benchmark::kMicrosecond);
BENCHMARK(Py_First_Pass_40_Layers)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
