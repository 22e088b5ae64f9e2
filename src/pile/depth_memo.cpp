#include "pile/depth_memo.h"

#include "base/engine_variables.h"

namespace {

std::uint32_t Last_Generation = 0;
[[maybe_unused]] const bool Variables_Named =
    Name_Engine_Variable("Last_Generation", Last_Generation) &&
    Name_Engine_Variable("current_generation", depth_memo_detail::current_generation);

}  // namespace

Fixed_Depth_Values::Fixed_Depth_Values(Start start) : enclosing_(depth_memo_detail::current_generation) {
    if (start == Start::Join_Enclosing && enclosing_ != 0) return;
    if (++Last_Generation == 0) ++Last_Generation;  // 0 stands for "none"
    depth_memo_detail::current_generation = Last_Generation;
}

Fixed_Depth_Values::~Fixed_Depth_Values() { depth_memo_detail::current_generation = enclosing_; }
