#include "input/strand_lines.h"

#include "input/input_errors.h"
#include "input/section_lines.h"

// This build cannot read strand lines yet: their first line is refused, so that a prestressed section is
// never analysed without its strands.
void Read_Strands() { Refuse_Lines_Not_Readable(Current_Section_What()); }
