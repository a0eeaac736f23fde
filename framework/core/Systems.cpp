#include "framework/core/Systems.h"

#include "framework/core/Lifetime.h"

namespace Quillon {
namespace {
struct Registry : Single<Registry> {
    // Last installed goes first.
    ~Registry() {
        while (!systems.empty())
            systems.pop_back();
    }
    std::vector<std::unique_ptr<ISystem>> systems;
    bool ready = false;
};
} // namespace

std::vector<std::unique_ptr<ISystem>>& Systems::List() { return Registry::Instance().systems; }

void Systems::Setup() {
    // By index: a set-up may install another service.
    auto& systems = List();
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->Setup();
    Registry::Instance().ready = true;
}

bool Systems::IsReady() { return Registry::Exists() && Registry::Instance().ready; }

} // namespace Quillon
