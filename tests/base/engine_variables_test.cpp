// A variable named for the test snapshot is kept and put back: what it held when kept, whatever happened after.

#include <string>

#include <gtest/gtest.h>

#include "base/engine_variables.h"

namespace {

int Counter = 0;
std::string Buffer;
const bool Named =
    Name_Engine_Variable("Counter", Counter) && Name_Engine_Variable("Buffer", Buffer);

const Engine_Variable* Named_Variable(std::string_view name) {
    for (const Engine_Variable& variable : Engine_Variables())
        if (variable.name == name) return &variable;
    return nullptr;
}

}  // namespace

TEST(EngineVariables, NamedVariableIsPutBackAsItWasKept) {
    ASSERT_TRUE(Named);
    Counter = 7;
    Buffer = "kept";
    const Engine_Variable* counter = Named_Variable("Counter");
    const Engine_Variable* buffer = Named_Variable("Buffer");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(buffer, nullptr);
    const auto put_back_counter = counter->keep();
    const auto put_back_buffer = buffer->keep();
    Counter = 99;
    Buffer = "changed";
    put_back_counter();
    put_back_buffer();
    EXPECT_EQ(Counter, 7);
    EXPECT_EQ(Buffer, "kept");
}
