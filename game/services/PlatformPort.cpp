/*
 * Forwards both static calls to PortSlot<PlatformPort>, which holds the one installed port.
 */
#include "game/services/PlatformPort.h"

#include "game/services/PortSlot.h"

PlatformPort& PlatformPort::Get() { return PortSlot<PlatformPort>::Get(); }

void PlatformPort::Install(std::shared_ptr<PlatformPort> port) { PortSlot<PlatformPort>::Install(std::move(port)); }
