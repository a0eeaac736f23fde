/*
 * Keeps a short list of current missions in UserData::MissionData and refills it in table order
 * from _remaining, a queue rebuilt at start-up. Progress reports go through one shared walk that
 * changes amounts but does not pay anything. FinishMission pays: it moves a full mission to the
 * claimed list, grants the reward and lets AddMissionIfAvailable fill the free place. A mission
 * new to the list starts with what the player has already achieved, read from the other records.
 * Init has to run first, since without the queue no mission is added.
 */
#include "game/services/progression/MissionManager.h"

#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/seaport/SeaportService.h"

#include <algorithm>
#include <numeric>

using namespace Quillon;

namespace {

// Text that is not a whole number reads as 0.
int RequireNumber(const ConfigMissionData& row) { return TextFormat::ParseInteger<int>(row.RequireID).value_or(0); }

bool IsMachine(const std::string& id) { return ConfigMachine::Instance().Index().contains(id); }

// Gives 0 when no map is set or the saved id has no row.
int CurrentMapIndex() {
    auto mapId = UserData::MapId.Value();
    if (!mapId) return 0;
    const auto& maps = ConfigMap::Instance().Index();
    auto map = maps.find(*mapId);
    return map == maps.end() ? 0 : map->second.Index;
}

// Whether progress of the type is kept per object, named by the row's RequireID.
bool MatchesObject(MissionType type) {
    // Reports of the types listed here count just for the object they name; the other types, such
    // as HireWorker, take a report about anything.
    switch (type) {
    case MissionType::UpgradeMachine:
    case MissionType::UnlockMachine:
    case MissionType::OwnManager:
    case MissionType::ProduceProduct:
    case MissionType::PurchaseForest:
    case MissionType::WorldPrestige:
    case MissionType::EarnResource:
    case MissionType::BuildSeaportComplete:
        return true;
    default:
        return false;
    }
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

// Works in a fixed order: missions without a row go first, because the places they free are
// counted at the end, and the queue is built from what is then neither current nor claimed.
void MissionManager::Init() {
    auto missions = UserData::MissionData.Value();
    const auto& rows = ConfigMission::Instance().Index();
    // A mission the table no longer has would hold its place on the list for good.
    bool dropped = false;
    for (auto it = missions->CurrentMissions.begin(); it != missions->CurrentMissions.end();) {
        if (rows.contains(it->first)) {
            ++it;
            continue;
        }
        DebugLog::LogWarning("Mission without a row dropped: " + std::to_string(it->first));
        // erase returns the entry after the removed one, so the iterator moves on here without the
        // increment used for kept missions.
        it = missions->CurrentMissions.erase(it);
        dropped = true;
    }
    if (dropped) UserData::MissionData.Raise();
    _remaining.clear();
    for (const ConfigMissionData& row : ConfigMission::Instance().dataArray()) {
        // An inactive row is not queued, but a mission already on the list stays there when its
        // row turns inactive, since just the missing rows are dropped above.
        if (!row.Active) continue;
        if (missions->CurrentMissions.contains(row.ID) || Contains(missions->ClaimedMissions, row.ID)) continue;
        _remaining.push_back(row.ID);
    }
    if (static_cast<int>(missions->CurrentMissions.size()) < MAX_MISSIONS) AddMissionIfAvailable();
}

// Fills free places from the front of the queue. With three places free and 7, 8, -1, 9 waiting,
// it adds 7 and 8 and stops; the -1 stays in front, so later calls stop there too and 9 is not
// reached.
void MissionManager::AddMissionIfAvailable() {
    const auto& rows = ConfigMission::Instance().Index();
    while (!_remaining.empty()) {
        auto missions = UserData::MissionData.Value();
        if (static_cast<int>(missions->CurrentMissions.size()) >= MAX_MISSIONS) return;
        const int id = _remaining.front();
        // A -1 row ends the story there: it is never offered and holds back the rows after it.
        if (id == -1) return;
        // Taken off the queue before its row is looked up, so an id without a row is passed over
        // and the loop still moves on.
        _remaining.erase(_remaining.begin());
        auto row = rows.find(id);
        if (row == rows.end()) continue;
        missions->AddMission(id, GetMissionStartAmount(row->second));
        UserData::MissionData.Raise();
    }
}

// Reads what the player already has, so that earlier progress counts when the mission is offered.
// Types without a case, such as ProduceProduct and EarnResource, start at 0 and count from now on.
double MissionManager::GetMissionStartAmount(const ConfigMissionData& configMission) const {
    const std::string& target = configMission.RequireID;
    switch (configMission.Type) {
    case MissionType::UpgradeMachine: {
        auto machines = UserData::MachineData.Value();
        // The level is read after both tests, so a target that is no machine or is not owned yet
        // starts at 0.
        if (!IsMachine(target) || !machines->IsOwned(target)) return 0;
        return machines->SavedLevel(target).first;
    }
    case MissionType::UnlockMachine:
        return IsMachine(target) && UserData::MachineData.Value()->IsOwned(target) ? 1 : 0;
    case MissionType::HireWorker: {
        const auto& hired = UserData::NPCOfVineyardData.Value()->Owner;
        // Adds up the counts of all hired entries: 2 of one and 3 of another start the mission at
        // 5. The 0.0 makes the sum a double.
        return std::accumulate(hired.begin(), hired.end(), 0.0,
                               [](double sum, const auto& entry) { return sum + entry.second; });
    }
    case MissionType::OwnManager:
        return NPCManagerService::Instance().GetNumberNPCGreaterThanLevel(RequireNumber(configMission));
    case MissionType::PurchaseForest:
        return UserData::VineyardData.Value()->IsOwned(target) ? 1 : 0;
    case MissionType::WorldPrestige:
        return CurrentMapIndex() >= RequireNumber(configMission) ? 1 : 0;
    case MissionType::CompleteWorkshopOrderSpecial:
        return UserData::SeaportData.Value()->BuildPortOrderCompleted;
    case MissionType::BuildSeaportComplete:
        return UserData::SeaportData.Value()->CurrentPhaseToUnlock >= RequireNumber(configMission) ? 1 : 0;
    default:
        return 0;
    }
}

// A full mission no longer changes and waits to be claimed. At 8 of 10, a report of 5 gives 13,
// which the walk cuts back to 10.
void MissionManager::IncreaseMissionProgress(MissionType type, double increaseValue, std::string_view objectID) {
    IterateOverCurrentMissions(
        type,
        [increaseValue](MissionProgress& mission) {
            if (mission.CurrentAmount < mission.RequireAmount) mission.CurrentAmount += increaseValue;
        },
        objectID);
}

// Sets the amount outright, so a lower value takes back progress as long as the mission is not
// full.
void MissionManager::ReplaceMissionProgress(MissionType type, double replaceValue, std::string_view objectID) {
    IterateOverCurrentMissions(
        type,
        [replaceValue](MissionProgress& mission) {
            if (mission.CurrentAmount < mission.RequireAmount) mission.CurrentAmount = replaceValue;
        },
        objectID);
}

void MissionManager::IterateOverCurrentMissions(MissionType type,
                                                const std::function<void(MissionProgress&)>& updateAction,
                                                std::string_view objectID) {
    auto missions = UserData::MissionData.Value();
    const auto& rows = ConfigMission::Instance().Index();
    for (auto& [id, mission] : missions->CurrentMissions) {
        auto row = rows.find(id);
        if (row == rows.end() || row->second.Type != type) continue;
        // For object types the report must match the row's RequireID as text, without any number
        // parsing.
        if (MatchesObject(type) && objectID != row->second.RequireID) continue;
        updateAction(mission);
        mission.CurrentAmount = std::min(mission.CurrentAmount, mission.RequireAmount);
    }
    // Raised once the walk is over, so an observer that claims a mission cannot erase an entry the
    // loop still stands on. It is raised even when no mission matched.
    UserData::MissionData.Raise();
}

// Claims one mission and returns what was granted. The result is empty, and nothing changes, when
// the mission has no row, is not on the list, was claimed before or is not yet full.
std::vector<RewardResultData> MissionManager::FinishMission(int missionID, const Ref<Node>& fxAnchor) {
    const auto& rows = ConfigMission::Instance().Index();
    auto found = rows.find(missionID);
    if (found == rows.end()) return {};
    // A copy, because the row's type is still needed after the grant has run other code.
    const ConfigMissionData row = found->second;
    {
        auto missions = UserData::MissionData.Value();
        auto current = missions->CurrentMissions.find(missionID);
        if (current == missions->CurrentMissions.end() || Contains(missions->ClaimedMissions, missionID)) return {};
        // The amount is compared before the erase, which makes the iterator unusable.
        if (current->second.CurrentAmount < current->second.RequireAmount) return {};
        // Off the list before the grant, whose tracking walks the list and whose observers may claim again.
        missions->CurrentMissions.erase(current);
        missions->ClaimedMissions.push_back(missionID);
    }
    RewardData reward;
    reward.RewardType = row.RewardType;
    reward.Value = row.RewardAmount;
    reward.ID = row.RewardID;
    auto result = RewardService::Instance().Collect({reward}, fxAnchor, true);
    PlatformPort::Get().LogMissionCompleted(missionID);
    UserData::MissionData.Raise();
    // Missions of this type are also reported to the seaport service under their id.
    if (row.Type == MissionType::CompleteWorkshopOrderSpecial)
        SeaportService::Instance().SaveSeaportMissionComplete(missionID);
    AddMissionIfAvailable();
    return result;
}

// Fills just the missions now on the list. Nothing is paid here: each still has to go through
// FinishMission, and those that take the freed places begin with their normal start amount.
void MissionManager::ForceCompleteMissions() {
    auto missions = UserData::MissionData.Value();
    for (auto& [id, mission] : missions->CurrentMissions)
        mission.CurrentAmount = mission.RequireAmount;
    UserData::MissionData.Raise();
}
