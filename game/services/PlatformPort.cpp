#include "game/services/PlatformPort.h"

#include "framework/core/Lifetime.h"

namespace {
// Left to leak at exit: static handles die after main returns.
std::shared_ptr<PlatformPort>& Installed() {
    static auto* port = new std::shared_ptr<PlatformPort>();
    return *port;
}
} // namespace

PlatformPort& PlatformPort::Get() {
    static auto* idle = new PlatformPort();
    auto& port = Installed();
    return port ? *port : *idle;
}

void PlatformPort::Install(std::shared_ptr<PlatformPort> port) {
    Installed() = std::move(port);
    if (Installed()) Quillon::Lifetime::AtTeardown([] { Installed().reset(); });
}
