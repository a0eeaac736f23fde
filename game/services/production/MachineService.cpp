/*
 * Puts checks and follow-up steps around the machine record that UserData holds. An operation asks
 * the record whether it may proceed, lets it make the change, then runs the caller's callback and
 * posts a MapEvent, so listeners find the new state in place. Collect stops after raising the
 * data. The unlock checks combine the config table with the played maps and owned machines.
 */
#include "game/services/production/MachineService.h"

#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/WorldPort.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>

using Quillon::UserData;

namespace {
// Dereferenced without a check, so MachineData must hold a value before the service is used.
Quillon::MachineData& Machines() { return *UserData::MachineData.Value(); }

void Post(MapEvent::MapEventType type, const std::string& id) { WorldPort::Events().HandleEvent(MapEvent(type, id)); }

void Call(const MachineService::Callback& callback) {
    if (!callback) return;
    // The copy keeps the callback alive while it runs, even if it replaces or destroys the object
    // that held the original.
    auto copy = callback;
    copy();
}

// A machine is shown for building once the machine it depends on reaches this upgrade level.
constexpr int DisplayDependencyLevel = 25;
} // namespace

bool MachineService::CanBuild(const std::string& id) const { return Machines().CanBuild(id); }

bool MachineService::CanUpgrade(const std::string& id) const { return Machines().CanUprade(id); }

bool MachineService::CanUpgradeEvolveOrEvolve(const std::string& id) const {
    return Machines().CanUpgradeEvolveOrEvolve(id);
}

bool MachineService::CanEvolve(const std::string& id) const { return Machines().CanEvolve(id); }

std::shared_ptr<Quillon::UserMachineData> MachineService::UserMachineData(const std::string& id) const {
    return Machines().GetOwnedMachine(id);
}

bool MachineService::IsOwned(const std::string& id) const {
    const auto& owner = Machines().Owner;
    return std::find(owner.begin(), owner.end(), id) != owner.end();
}

// Searches Opened, where IsOwned searches Owner; the two lists can give different answers for one
// id.
bool MachineService::HasOwned(const std::string& id) const {
    const auto& opened = Machines().Opened;
    return std::find(opened.begin(), opened.end(), id) != opened.end();
}

bool MachineService::MapPlayed(const Quillon::ConfigMachineData& row) const {
    for (const auto& [mapId, map] : UserData::MapData.Value()->Owner)
        if (map.MapId == row.UnlockAtMap) return true;
    return false;
}

// An id without a row is refused. With no dependency the played map alone decides, and the price
// plays no part.
bool MachineService::CanUnlock(const std::string& id) const {
    const auto& machines = Quillon::ConfigMachine::Instance().Index();
    auto row = machines.find(id);
    if (row == machines.end() || !MapPlayed(row->second)) return false;
    const std::string& dependency = row->second.DependencyMachineID;
    return dependency.empty() || IsOwned(dependency);
}

bool MachineService::CanUnlockToDisplay(const std::string& id) const {
    if (!CanUnlock(id)) return false;
    // The lookup with at() cannot fail, because CanUnlock has already found the row.
    const std::string& dependency = Quillon::ConfigMachine::Instance().Index().at(id).DependencyMachineID;
    if (dependency.empty()) return true;
    // A dependency at level 24 keeps the machine hidden; 25 shows it.
    return Machines().SavedLevel(dependency).first >= DisplayDependencyLevel;
}

float MachineService::TotalProductivityPerminMachine(MachineType machine) const {
    float total = 0;
    for (const auto& row : Quillon::ConfigMachine::Instance().dataArray()) {
        if (row.MachineType != machine) continue;
        auto wrapper = Machines().GetOwnedMachine(row.ID);
        if (!wrapper) continue;
        const float seconds = wrapper->ProcessTime();
        // Machines taking 30 and 20 seconds add 2 and 3, making 5 per minute. The test keeps a
        // time of 0 out of the division.
        if (seconds > 0) total += 60.0f / seconds;
    }
    return total;
}

// Grants without tracking, callback, BuildCommand or MapEvent, so nothing that waits for those
// reacts to it.
void MachineService::Collect(const std::string& id) {
    if (!CanBuild(id)) return;
    Machines().Collect(id);
    UserData::MachineData.Raise();
}

// A machine that cannot be built is not offered, so there is no error to report.
void MachineService::Build(const std::string& id, const Callback& onComplete, const Callback& /*onError*/) {
    if (!CanBuild(id)) return;
    Machines().Build(id);
    UserData::MachineData.Raise();
    TrackingManager::Instance().Track_UnlockMachine(TrackingPlacement::Main, id);
    // The callback runs before BuildCommand and the MapEvent, so what it sets up is ready when
    // their listeners run.
    Call(onComplete);
    BuildCommand.Execute();
    Post(MapEvent::MapEventType::BuildMachine, id);
}

void MachineService::Upgrade(const std::string& id, const Callback& onComplete, const Callback& onError) {
    if (!CanUpgrade(id)) {
        Call(onError);
        return;
    }
    Machines().Upgrade(id);
    TrackingManager::Instance().Track_UpgradeMachine(TrackingPlacement::Main, id);
    Call(onComplete);
    Post(MapEvent::MapEventType::UpgradeMachine, id);
}

// The upgrade is tried first, and an evolve only when no upgrade is possible. The branch taken
// also fixes which event is posted, so the world can tell the two apart. When neither is possible,
// onError runs and no event follows.
void MachineService::UpgradeEvolve(const std::string& id, const Callback& onComplete, const Callback& onError) {
    MapEvent::MapEventType type;
    if (Machines().CanUpgradeEvolve(id)) {
        Machines().UpgradeEvolve(id);
        type = MapEvent::MapEventType::UpgradeEvolveMachine;
    } else if (Machines().CanEvolve(id)) {
        Machines().Evolve(id);
        type = MapEvent::MapEventType::EvolveMachine;
    } else {
        Call(onError);
        return;
    }
    Call(onComplete);
    Post(type, id);
}

// Considers the evolve alone: where an evolve-track upgrade is possible but no evolve, this
// reports an error while UpgradeEvolve would go ahead.
void MachineService::Evolve(const std::string& id, const Callback& onComplete, const Callback& onError) {
    if (!CanEvolve(id)) {
        Call(onError);
        return;
    }
    Machines().Evolve(id);
    Call(onComplete);
    Post(MapEvent::MapEventType::EvolveMachine, id);
}
