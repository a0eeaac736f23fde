/*
 * Forwards the port to PortSlot and keeps the event bus behind one static pointer.
 */
#include "game/services/WorldPort.h"

#include "framework/core/Lifetime.h"
#include "game/common/EventManager.h"
#include "game/services/PortSlot.h"

namespace {
EventManager*& Bus() {
    static EventManager* bus = nullptr;
    return bus;
}
} // namespace

WorldPort& WorldPort::Get() { return PortSlot<WorldPort>::Get(); }

void WorldPort::Install(std::shared_ptr<WorldPort> port) { PortSlot<WorldPort>::Install(std::move(port)); }

EventManager& WorldPort::Events() {
    if (!Bus()) {
        Bus() = new EventManager();
        // The exchange clears the pointer, so an Events() call after teardown makes a new bus.
        Quillon::Lifetime::AtTeardown([] { delete std::exchange(Bus(), nullptr); });
    }
    return *Bus();
}
