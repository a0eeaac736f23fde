/*
 * Ties an order card's wake button to the map's sleeping vehicles. Follow sets the button's
 * visibility at once and again on each SleepCommand, and a press clicks the first vehicle with the
 * id. Nothing is cached: each check and each press searches the list afresh.
 */
#include "game/ui/orders/SleepingCarrier.h"

#include "game/world/map/Map.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

namespace SleepingCarrier {

namespace {
SleepVehicleInProductionChain* FirstAsleep(const std::string& vehicleId) {
    Map* map = Map::Instance();
    if (!map) return nullptr;
    for (const Ref<SleepVehicleInProductionChain>& vehicle : map->SleepVehiclesInProductionChain())
        if (vehicle && vehicle->ID() == vehicleId) return vehicle.Get();
    return nullptr;
}
} // namespace

bool IsSleeping(const std::string& vehicleId) { return FirstAsleep(vehicleId) != nullptr; }

void WakeFirst(const std::string& vehicleId) {
    if (SleepVehicleInProductionChain* vehicle = FirstAsleep(vehicleId)) vehicle->Click();
}

void Follow(Component& card, const Ref<Button>& button, const std::string& vehicleId) {
    if (!button) return;
    // The handlers outlive this call, so they capture copies of the button and the id, not the
    // reference parameters.
    Ref<Button> shown = button;
    button->GetNode().SetActive(IsSleeping(vehicleId));
    if (Map* map = Map::Instance())
        map->SleepCommand.Subscribe(card, [shown, vehicleId](const auto&) {
            if (shown) shown->GetNode().SetActive(IsSleeping(vehicleId));
        });
    button->OnClick.Clear();
    button->OnClick.Subscribe(card, [vehicleId] { WakeFirst(vehicleId); });
}

} // namespace SleepingCarrier
