#pragma once
// The wake button of an order card: shown while a carrier of the id sleeps on the map, following the map's sleep
// list for as long as the card lives; a press wakes the first such carrier.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

#include <string>

namespace SleepingCarrier {

bool IsSleeping(const std::string& vehicleId);
void WakeFirst(const std::string& vehicleId);
// Wires the button; nothing without one.
void Follow(Component& card, const Ref<Button>& button, const std::string& vehicleId);

} // namespace SleepingCarrier
