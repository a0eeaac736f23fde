/*
 * Lights the dot when a machine can be built or a production vehicle bought or upgraded. OnStart
 * collects the vehicle ids first, then subscribes to the map record and the coin command, either
 * of which runs the full check again.
 */
#include "game/ui/main/MainUIStructureButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VehicleService.h"

#include <algorithm>

REGISTER_COMPONENT(MainUIStructureButton)

void MainUIStructureButton::OnStart() {
    // Filled before the subscriptions below, because Refresh reads this list and a subscription
    // may deliver at once.
    vehicles.clear();
    for (const Quillon::ConfigVehicleData& row : Quillon::ConfigVehicle::Instance().dataArray())
        if (row.VehicleInchargeType == VehicleInchargeType::Production) vehicles.push_back(row.ID);
    Quillon::UserData::MapData.Subscribe(*this, [this](const auto&) { Refresh(); });
    CoinManager::Instance().UpdateCoinCommand.Subscribe(*this, [this] { Refresh(); });
}

bool MainUIStructureButton::HasSomethingToDo() {
    const MachineService& machines = MachineService::Instance();
    const auto& rows = Quillon::ConfigMachine::Instance().dataArray();
    // Both answers are needed for the same machine: one that can be unlocked but not built does
    // not light the dot.
    if (std::any_of(rows.begin(), rows.end(), [&](const Quillon::ConfigMachineData& row) {
            return machines.CanUnlock(row.ID) && machines.CanBuild(row.ID);
        }))
        return true;
    // Reached only when no machine qualifies, since one hit of either kind is enough.
    VehicleService& service = VehicleService::Instance();
    return std::any_of(vehicles.begin(), vehicles.end(),
                       [&](const std::string& id) { return service.CanUpgrade(id) || service.CanBuy(id).first; });
}

void MainUIStructureButton::Refresh() {
    if (_notification) _notification->SetActive(HasSomethingToDo());
}
