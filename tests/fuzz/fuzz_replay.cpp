// Runs inputs of the fuzz target once each, one after the other in this process, without the fuzzer: every
// file named, and every file in a folder named, in name order. Prints the status and the path of each input.
// A run that breaks a rule of the target aborts the program after naming its input.
//
// usage: fuzz_replay FILE_OR_FOLDER...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/lgo_fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_replay FILE_OR_FOLDER...\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path named = fs::absolute(argv[i]);
        if (fs::is_directory(named)) {
            std::vector<fs::path> files;
            for (const fs::directory_entry& entry : fs::directory_iterator(named))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(named)) {
            inputs.push_back(named);
        } else {
            std::fprintf(stderr, "fuzz_replay: no file or folder %s\n", named.c_str());
            return 2;
        }
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "Running %s\n", input.c_str());
        const int32_t status = Run_Fuzz_Input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        std::printf("%d\t%s\n", status, input.c_str());
        std::fflush(stdout);
    }
    std::fprintf(stderr, "fuzz_replay: %zu inputs ran\n", inputs.size());
    return 0;
}
