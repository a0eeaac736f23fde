/*
 * Samples the running game at most once every half game second and turns what it sees into two
 * running totals, dry spells per map and seconds per limiting stage. Note drives it all: it asks
 * SomethingWorthBuying whether the current dry spell ends, and LimitingStage which stage to charge
 * with the time since the last sample. Both helpers read the game's shared service instances and
 * the current Map and keep nothing themselves; what lasts between frames lives in Pace. TakeLimits
 * hands out the stage totals and starts them again from zero, while the dry spells go on for the
 * whole run.
 */
#include "tools/playtest/Pace.h"

#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserMachineData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/world/map/Map.h"
#include "game/world/stores/ConfiguredStore.h"

#include <algorithm>
#include <string>

using namespace Quillon;

namespace {

// Game seconds between two looks at the state.
constexpr double SampleEvery = 0.5;

// Returns at the first thing found, so the order of the groups does not change the answer. The
// balance is read once and serves for every price compared here.
bool SomethingWorthBuying() {
    const double balance = CoinManager::Instance().TotalCoin();
    auto& machines = MachineService::Instance();
    for (const auto& row : ConfigMachine::Instance().dataArray()) {
        // A machine not owned can only be built, so the upgrade and evolve tests, which need the
        // player's own data for it, are skipped.
        if (!machines.IsOwned(row.ID)) {
            if (machines.CanUnlockToDisplay(row.ID) && machines.CanBuild(row.ID)) return true;
            continue;
        }
        auto machine = machines.UserMachineData(row.ID);
        if (!machine) continue;
        if (machines.CanUpgrade(row.ID) && machine->CostUpgrade() <= balance) return true;
        if (!machine->MaxEvolve() && machines.CanUpgradeEvolveOrEvolve(row.ID) && machine->CostEvolve() <= balance)
            return true;
    }
    for (const auto& row : ConfigVehicle::Instance().dataArray()) {
        auto [can, vehicle] = VehicleService::Instance().CanBuy(row.ID);
        if (can && vehicle && vehicle->CostBuy() <= balance) return true;
    }
    auto& workers = NPCOfVineyardService::Instance();
    for (const auto& row : ConfigNPC::Instance().dataArray()) {
        if (row.NPCType != NPCType::Common || !workers.GetInfo(row.ID)) continue;
        auto [can, cost] = workers.CanHire(row.ID);
        if (can && cost <= balance) return true;
        auto worker = workers.GetOwnedInfo(row.ID);
        if (worker && workers.CanUpgrade(row.ID) && worker->CostUpgrade() <= balance) return true;
    }
    for (const auto& row : ConfigVineyard::Instance().dataArray())
        if (VineyardService::Instance().CanBuyVinyard(row.ID)) return true;
    NPCManagerService& managers = NPCManagerService::Instance();
    // The question depends on ownership: an owned manager may go up a level, another may be
    // unlocked.
    for (const auto& row : ConfigNPCManager::Instance().dataArray())
        if (managers.IsOwned(row.ID) ? managers.CanUprade(row.ID) : managers.CanUnlock(row.ID)) return true;
    return MapService::Instance().CanUnlockNextMap().Can;
}

// How far along the chain a store lies, and who takes from it.
struct Place {
    // With -1 a default Place ranks below every store that PlaceOf knows, and its consumer is the
    // answer when nothing is full.
    int rank = -1;
    Pace::Stage consumer = Pace::Workers;
};

// The line a store of a machine's areas belongs to: the digit after its last underscore.
std::string LineOf(const std::string& id) {
    // "CrusherOutput_2" gives "2"; an ID without an underscore gives an empty string.
    const size_t at = id.rfind('_');
    return at == std::string::npos ? std::string() : id.substr(at + 1);
}

// Ranks must rise in the order goods move, since LimitingStage compares nothing else. A store
// added in the middle of the chain means renumbering those after it. An unknown ID gets the
// default Place and so can never be the limit.
Place PlaceOf(const std::string& id) {
    auto owned = [](const std::string& machine) { return MachineService::Instance().IsOwned(machine); };
    auto prefixed = [&](std::string_view prefix) { return id.starts_with(prefix); };
    if (id == "GrapeCollectArea") return {1, Pace::Vehicles};
    if (id == "RawWarehouse") return {2, Pace::Vehicles};
    if (prefixed("SortInput_")) return {3, Pace::Machines};
    if (prefixed("SortOutput_")) return {4, Pace::Vehicles};
    if (id == "CleanStorage") return {5, Pace::Vehicles};
    if (prefixed("CrusherInput_")) return {6, Pace::Machines};
    // A press's juice goes on to its vat when the vat stands, else to the juice barrow; the same for a vat's.
    if (prefixed("CrusherOutput_")) return {7, owned("BlenderMachine_" + LineOf(id)) ? Pace::Machines : Pace::Vehicles};
    // For "BlenderOutput_2" the taker is a machine when PasteurizerMachine_2 is owned, and a
    // vehicle otherwise.
    if (prefixed("BlenderOutput_"))
        return {8, owned("PasteurizerMachine_" + LineOf(id)) ? Pace::Machines : Pace::Vehicles};
    if (prefixed("PasteurizerOutput_")) return {9, Pace::Vehicles};
    if (id == "JuiceWarehouse") return {10, Pace::Storage};
    return {};
}

Pace::Stage LimitingStage() {
    Map* map = Map::Instance();
    if (!map) return Pace::Workers;
    Place furthest;
    for (const Ref<StoreBase>& store : map->Stores()) {
        if (!store || !store->IsOwned()) continue;
        const auto* configured = dynamic_cast<const ConfiguredStore*>(store.Get());
        if (!configured || !configured->IsFull()) continue;
        const Place place = PlaceOf(store->ID());
        // The comparison is strict, so among full stores of equal rank the first one met decides,
        // which matters when two lines have different takers.
        if (place.rank > furthest.rank) furthest = place;
    }
    return furthest.consumer;
}

} // namespace

void Pace::Note(double now) {
    // A negative _lastSample means that no sample has been taken, so the first call is never held
    // back.
    if (_lastSample >= 0 && now - _lastSample < SampleEvery) return;
    Map* map = Map::Instance();
    if (!map || !map->HasStarted()) return;
    // This has to be worked out before _lastSample is overwritten. The first sample has no earlier
    // one to measure from and adds no time.
    const double since = _lastSample < 0 ? 0 : now - _lastSample;
    _lastSample = now;
    const int current = MapService::Instance().CurMapIndex();
    // A new map starts its own spell, so dry time from the previous map is not carried over.
    if (current != _map) {
        _map = current;
        _drySince = now;
    }
    // Moving the start to now makes the spell below 0 long. If nothing has been worth buying since
    // second 100, a sample at 130 records 30, unless this map already has a longer one.
    if (SomethingWorthBuying()) _drySince = now;
    double& longest = _longestDry[_map];
    longest = std::max(longest, now - _drySince);
    // The whole interval is charged to the stage found at this moment: samples at 10.0 and 10.5
    // add 0.5 seconds to whichever stage limits at 10.5.
    _limits[LimitingStage()] += since;
}

std::array<double, Pace::StageCount> Pace::TakeLimits() {
    // Copied before the reset, so that each second is handed out once.
    std::array<double, StageCount> limits = _limits;
    _limits = {};
    return limits;
}
