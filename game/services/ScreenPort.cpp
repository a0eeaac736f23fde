/*
 * Keeps no state itself: the installed screen port lives in PortSlot<ScreenPort>.
 */
#include "game/services/ScreenPort.h"

#include "game/services/PortSlot.h"

ScreenPort& ScreenPort::Get() { return PortSlot<ScreenPort>::Get(); }

void ScreenPort::Install(std::shared_ptr<ScreenPort> port) { PortSlot<ScreenPort>::Install(std::move(port)); }
