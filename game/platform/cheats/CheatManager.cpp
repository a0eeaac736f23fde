/*
 * Static entry points that turn one press into calls on the game services or, for gems, stars and
 * gold, into direct writes to the user data. The cheats for a whole group first collect the ids to
 * walk, from the manager table or from what the player owns, and then go through them one by one.
 * Where parts or stars are granted along with a step, the grant comes first, so that the service
 * finds them in place.
 */
#include "game/platform/cheats/CheatManager.h"

#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/MachineData.h"
#include "game/model/UserData.h"
#include "game/model/VehicleData.h"
#include "game/platform/PlatformSettings.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/MapManager.h"
#include "game/services/rewards/SaturatingCast.h"

#include <limits>
#include <vector>

using Quillon::UserData;

namespace {
// Hiring and upgrading a worker must pass the same id, so both take it from here.
const char* const Harvester = "Vintager";
const char* const Planter = "Vinedresser";

// One id for each row of the table, whether or not the player has that manager.
std::vector<std::string> ManagerIds() {
    std::vector<std::string> ids;
    for (const auto& row : Quillon::ConfigNPCManager::Instance().dataArray())
        ids.push_back(row.ID);
    return ids;
}

// A copy: an upgrade may change the list it walks.
std::vector<std::string> OwnedMachines() {
    // Without machine data the list is empty, and the cheats that walk it do nothing.
    const auto machines = UserData::MachineData.Value();
    return machines ? machines->Owner : std::vector<std::string>{};
}

// Holds at the top instead of wrapping round. From 0, two grants of 2^62 - 1 make 2^63 - 2, which
// still fits; a third stops at 2^63 - 1.
void Grant(Quillon::ContextProperty<int64_t>& key, int64_t amount) {
    key.Set(SaturatingAdd(key.Value(), amount));
    key.Raise();
}

// A tree step's stars, when the step has a price at all: -1 says there is none.
void GrantStars(int stars) {
    if (stars > 0) Grant(UserData::Star, stars);
}
} // namespace

bool CheatManager::PanelAllowed() { return PlatformSettings::Instance().Data().CheatPanel; }

void CheatManager::AddAllManagerPart(int numPart) {
    for (const std::string& id : ManagerIds())
        NPCManagerService::Instance().Collect(id, numPart);
}

void CheatManager::AddManagerPart(const std::string& id, int value) {
    NPCManagerService::Instance().Collect(id, value);
}

void CheatManager::UnlockAllManager() {
    for (const std::string& id : ManagerIds()) {
        NPCManagerService::Instance().Collect(id, 999);
        NPCManagerService::Instance().Unlock(id);
    }
}

void CheatManager::UnlockManager(const std::string& id) {
    // A single part here, against 999 for each manager in the cheat for all of them.
    NPCManagerService::Instance().Collect(id, 1);
    NPCManagerService::Instance().Unlock(id);
}

void CheatManager::UpgradeAllManager() {
    for (const std::string& id : ManagerIds()) {
        // Upgrade is called once for each manager, so one press asks for one step, however many
        // parts are left over.
        NPCManagerService::Instance().Collect(id, 999);
        NPCManagerService::Instance().Upgrade(id);
    }
}

// Grants no parts first, unlike the cheat for all managers.
void CheatManager::UpgradeManager(const std::string& id) { NPCManagerService::Instance().Upgrade(id); }

void CheatManager::UpgradeAllMachine() {
    // The loop keeps the returned list alive until it ends, so the ids stay valid while the
    // service changes the player's data.
    for (const std::string& id : OwnedMachines())
        MachineService::Instance().Upgrade(id);
}

void CheatManager::UpgradeMachine(const std::string& id) { MachineService::Instance().Upgrade(id); }

void CheatManager::EvolveAllMachine() {
    for (const std::string& id : OwnedMachines())
        MachineService::Instance().UpgradeEvolve(id);
}

void CheatManager::UpgradeAllVehicle() {
    // The ids are copied out before the first upgrade, so that no upgrade can disturb the walk.
    // The count beside each id plays no part: an entry with a count of 3 is upgraded once. Without
    // vehicle data nothing happens.
    std::vector<std::string> ids;
    if (const auto vehicles = UserData::VehicleData.Value())
        for (const auto& [id, count] : vehicles->Owner)
            ids.push_back(id);
    for (const std::string& id : ids)
        UpgradeVehicle(id);
}

void CheatManager::UpgradeVehicle(const std::string& id) { VehicleService::Instance().Upgrade(id); }

void CheatManager::HireHarvester() { NPCOfVineyardService::Instance().Hire(Harvester); }

void CheatManager::UpgradeHarvester() { NPCOfVineyardService::Instance().Upgrade(Harvester); }

void CheatManager::HirePlanter() { NPCOfVineyardService::Instance().Hire(Planter); }

void CheatManager::UpgradePlanter() { NPCOfVineyardService::Instance().Upgrade(Planter); }

void CheatManager::AddTreePart(const std::string& treeId, int numpart) {
    VineyardService::Instance().CollectTreePart(treeId, numpart);
}

void CheatManager::UnlocKTree(const std::string& treeId) { VineyardService::Instance().UnlockTree(treeId); }

void CheatManager::UpgradeTree(const std::string& treeId) { VineyardService::Instance().UpgradeTree(treeId); }

void CheatManager::EquipTree(const std::string& id, const std::string& treeId) {
    VineyardService::Instance().EquipTree(id, treeId);
}

// Each step's stars are asked for just before that step, because the upgrade is priced only once
// the tree is unlocked. With prices of 5 and 8, it grants 5, unlocks, grants 8 and upgrades; a
// price of -1 grants nothing. The tree is equipped last, already upgraded.
void CheatManager::AddAndEquipTree(const std::string& id, const std::string& treeId) {
    VineyardService& vineyards = VineyardService::Instance();
    vineyards.CollectTreePart(treeId, 999);
    GrantStars(vineyards.CanUnlockTree(treeId).Stars);
    vineyards.UnlockTree(treeId);
    GrantStars(vineyards.CanUpgradeTree(treeId).Stars);
    vineyards.UpgradeTree(treeId);
    vineyards.EquipTree(id, treeId);
}

void CheatManager::AddIncome() { AddIncome(HugeCoins); }

void CheatManager::AddIncome(double amount) {
    // Up to the largest balance, never past it into infinity.
    const double room = std::numeric_limits<double>::max() - CoinManager::Instance().TotalCoin();
    // Written as a negation so that a NaN balance stops here too, as its comparisons are false.
    // From 0 coins, one press of HugeCoins gives half the largest double, a second fills the rest,
    // and a third finds no room.
    if (!(room > 0)) return;
    CoinManager::Instance().AddIncome(amount < room ? amount : room, true);
}

void CheatManager::AddCurrencies(int64_t amount) {
    Grant(UserData::Gem, amount);
    Grant(UserData::Star, amount);
    Grant(UserData::Gold, amount);
}

void CheatManager::NextMap() {
    MapManager& maps = MapManager::Instance();
    // The argument is evaluated first: the next map is set, and the result is what gets loaded.
    maps.LoadNextMap(maps.SetNextMap());
}
