#include "game/services/ScreenPort.h"

#include "framework/core/Lifetime.h"

namespace {
// Left to leak at exit: static handles die after main returns.
std::shared_ptr<ScreenPort>& Installed() {
    static auto* port = new std::shared_ptr<ScreenPort>();
    return *port;
}
} // namespace

ScreenPort& ScreenPort::Get() {
    static auto* idle = new ScreenPort();
    auto& port = Installed();
    return port ? *port : *idle;
}

void ScreenPort::Install(std::shared_ptr<ScreenPort> port) {
    Installed() = std::move(port);
    if (Installed()) Quillon::Lifetime::AtTeardown([] { Installed().reset(); });
}
