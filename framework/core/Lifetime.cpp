#include "framework/core/Lifetime.h"

#include <vector>

namespace Quillon {
namespace {
struct State {
    std::vector<std::function<void()>> teardowns;
    uint64_t generation = 1;
};
// Never destroyed: handles in static storage ask for the generation during exit.
State& Get() {
    static State* state = new State();
    return *state;
}
} // namespace

void Lifetime::AtTeardown(std::function<void()> teardown) { Get().teardowns.push_back(std::move(teardown)); }

void Lifetime::TeardownAll() {
    State& state = Get();
    // A teardown may register more (a destructor that touches another single); those go in this pass too.
    while (!state.teardowns.empty()) {
        auto teardown = std::move(state.teardowns.back());
        state.teardowns.pop_back();
        teardown();
    }
    ++state.generation;
}

uint64_t Lifetime::Generation() { return Get().generation; }

} // namespace Quillon
