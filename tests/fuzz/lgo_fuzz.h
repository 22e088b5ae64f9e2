#pragma once
// One input of the fuzz target of LGO. The first byte chooses the decimal mark of the run (odd: comma, even:
// point); the other bytes are the input data file. The run takes place in a private folder of its own with a
// NAMES.DAT naming that file and the three outputs.
//
// Besides the sanitizers, every run must end in an orderly way: a status that LGO can return, no internal
// error other than an analysis that this build does not contain, and no success or warning status while the
// report or the plot output holds a number that is not finite. A run that breaks one of these rules prints
// what it broke and aborts, so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>

int32_t Run_Fuzz_Input(const uint8_t* data, std::size_t size);
