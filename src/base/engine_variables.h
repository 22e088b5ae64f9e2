#pragma once
// The variables of the engine that live outside the shared records of state/: values kept for speed, work arrays,
// buffers, the run's files and test hooks. Each names itself here where it is defined, so that the tests can keep
// every mutable variable of the engine and put it back around each test, and can tell when one is not named. The
// engine itself never reads the list.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Keeps what a variable holds now; the function it returns puts that back.
using Keep_Variable = std::function<std::function<void()>()>;

struct Engine_Variable {
    std::string_view name;  // the variable's own name, as the symbol table shows it
    Keep_Variable keep;
};

// Every variable named so far: all of them once static initialisation is over.
const std::vector<Engine_Variable>& Engine_Variables();

// Names a variable with its own way of keeping and putting back what it holds (for one that cannot be copied).
bool Name_Engine_Variable_Kept_By(std::string_view name, Keep_Variable keep);

// Names a variable that is kept as a copy and put back by assignment.
template <typename Variable>
bool Name_Engine_Variable(std::string_view name, Variable& variable) {
    return Name_Engine_Variable_Kept_By(name, [&variable]() -> std::function<void()> {
        auto copy = std::make_shared<const Variable>(variable);
        return [&variable, copy] { variable = *copy; };
    });
}
