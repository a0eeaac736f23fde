#include "game/services/WorldPort.h"

#include "framework/core/Lifetime.h"
#include "game/common/EventManager.h"

namespace {
// Left to leak at exit: static handles die after main returns.
std::shared_ptr<WorldPort>& Installed() {
    static auto* port = new std::shared_ptr<WorldPort>();
    return *port;
}
EventManager*& Bus() {
    static EventManager* bus = nullptr;
    return bus;
}
} // namespace

WorldPort& WorldPort::Get() {
    static auto* idle = new WorldPort();
    auto& port = Installed();
    return port ? *port : *idle;
}

void WorldPort::Install(std::shared_ptr<WorldPort> port) {
    Installed() = std::move(port);
    if (Installed()) Quillon::Lifetime::AtTeardown([] { Installed().reset(); });
}

EventManager& WorldPort::Events() {
    if (!Bus()) {
        Bus() = new EventManager();
        Quillon::Lifetime::AtTeardown([] { delete std::exchange(Bus(), nullptr); });
    }
    return *Bus();
}
