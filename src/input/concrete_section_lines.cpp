#include "input/concrete_section_lines.h"

#include "input/input_errors.h"
#include "input/section_lines.h"

// This build cannot read these line groups yet: their first line is refused, so that a concrete section is
// never analysed without its concrete and bars.
void Read_Concrete() { Refuse_Lines_Not_Readable(Current_Section_What()); }
void Read_Rebar() { Refuse_Lines_Not_Readable(Current_Section_What()); }
void Read_Confinement() { Refuse_Lines_Not_Readable(Current_Section_What()); }
void Read_Softening_Option() { Refuse_Lines_Not_Readable(Current_Section_What()); }
