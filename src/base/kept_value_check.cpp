#include "base/kept_value_check.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Same(double kept, double computed) {
    if (std::isnan(kept) && std::isnan(computed)) return true;
    return std::bit_cast<std::uint64_t>(kept) == std::bit_cast<std::uint64_t>(computed);
}

}  // namespace

void Compare_Kept_Values(std::string_view what, double where, std::initializer_list<Compared_Value> values) {
    bool differ = false;
    for (const Compared_Value& value : values) differ = differ || !Same(value.kept, value.computed);
    if (!differ) return;
    std::fprintf(stderr, "A kept value differs from the value computed again: %s at %.17g\n",
                 std::string(what).c_str(), where);
    for (const Compared_Value& value : values)
        std::fprintf(stderr, "  %-28s kept %.17g, computed %.17g%s\n", std::string(value.name).c_str(), value.kept,
                     value.computed, Same(value.kept, value.computed) ? "" : "  <- differs");
    std::fflush(stderr);
    std::abort();
}
