#pragma once
// Pieces of text that the error blocks of the soil and rock models share.

#include <string>

class Text_Output;

// True while a block that differs between its files is written to the report (not to the runtime message file).
bool Is_Report(const Text_Output& file);
// The report's length unit without its padding.
std::string Length_Word();
// A value with `decimals` decimals, as wide as it needs, with the report's decimal mark.
std::string Fixed(double value, int decimals);
