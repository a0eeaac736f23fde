/*
 * Reads and changes the manager cards in the shared record behind UserData::NPCManagerData,
 * keeping no state of its own. Ownership, parts and levels are left to that record; this code adds
 * the tracking, the popup list and the automation switch. Unlock sets the switch by comparing the
 * manager's level with the current map's row, and IsAutomationOn later reads it together with
 * ownership and the wrapper's own answer. The Log methods count into a second record,
 * UnlockManagerData.
 */
#include "game/services/production/NPCManagerService.h"

#include "game/common/DebugLog.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>
#include <charconv>

using namespace Quillon;

namespace {
// The record must be in place before any method here runs, as the pointer is followed without a
// check.
NPCManagerData& Managers() { return *UserData::NPCManagerData.Value(); }

// The level after "=" of an item "manager id=level".
bool ParseThreshold(const std::string& item, int& threshold) {
    const auto equals = item.find('=');
    if (equals == std::string::npos) return false;
    const char* first = item.data() + equals + 1;
    const char* last = item.data() + item.size();
    auto [end, error] = std::from_chars(first, last, threshold);
    // The number has to fill the rest of the item: "m=5" gives 5, while "m=5a" and "m=" are
    // refused. For "5a" threshold has already been written, so a caller must go by the return
    // value.
    return error == std::errc{} && end == last;
}

// The managers a role's popup can page through, in table order; empty and "-1" ids name no manager.
std::vector<std::string> Candidates(SupervisorType role) {
    // An id comes once for each row that names it, so the list can hold duplicates;
    // GetManagersWithArea drops them.
    std::vector<std::string> ids;
    auto add = [&](const std::string& id) {
        if (!id.empty() && id != "-1") ids.push_back(id);
    };
    switch (role) {
    case SupervisorType::Production:
        for (const auto& row : ConfigMachine::Instance().dataArray())
            add(row.NPCManagerId);
        break;
    case SupervisorType::Sales:
        for (const auto& row : ConfigNPCManager::Instance().dataArray())
            if (row.SupervisorType == static_cast<int>(SupervisorType::Sales)) add(row.ID);
        break;
    case SupervisorType::Storage:
        for (const auto& row : ConfigStorage::Instance().dataArray())
            for (const auto& id : row.NpcManagerId)
                add(id);
        break;
    case SupervisorType::Vehicle:
        for (const auto& row : ConfigVehicle::Instance().dataArray())
            add(row.ManagerId);
        break;
    // The role is cast from a number in the table, so a value outside these four is possible and
    // gives an empty list.
    default:
        break;
    }
    return ids;
}
} // namespace

std::shared_ptr<UserNPCManager> NPCManagerService::GetInfo(const std::string& id, const Callback&, const Callback&) {
    return Managers().GetInfoNPCManager(id);
}

std::shared_ptr<UserNPCManager> NPCManagerService::GetOwnedInfo(const std::string& id, const Callback&,
                                                                const Callback&) {
    return Managers().GetOwnedInfoNPCManager(id);
}

bool NPCManagerService::IsOwned(const std::string& id, const Callback&, const Callback&) const {
    return Managers().Owner.contains(id);
}

bool NPCManagerService::IsMaxLevel(const std::string& id) { return GetInfo(id)->IsMax(); }

CardManagerStatus NPCManagerService::GetCardManagerStatus(const std::string& id) {
    // Ownership comes first, so a held card reads as Unlocked whatever FitUnlock would say.
    if (IsOwned(id)) return CardManagerStatus::Unlocked;
    return GetInfo(id)->FitUnlock().first ? CardManagerStatus::CanUnlock : CardManagerStatus::Locked;
}

int NPCManagerService::GetNumberNPCGreaterThanLevel(int level) const {
    const auto wrappers = Managers().UserNPCManagers();
    // The bound is inclusive: levels 1, 3 and 5 asked with 3 give 2.
    return static_cast<int>(std::count_if(wrappers.begin(), wrappers.end(),
                                          [level](const auto& manager) { return manager->Level() >= level; }));
}

// Takes the candidates for the asked role, keeps those of the asked area, and then only the ones
// owned or fit to unlock. The asked manager goes through the same filter, so it can be missing
// from its own list.
NpcManagerInfoPopupData NPCManagerService::GetManagersWithArea(const ConfigNPCManagerData& dat) {
    const ConfigNPCManagerData asked = dat;
    const auto& rows = ConfigNPCManager::Instance().Index();
    NpcManagerInfoPopupData result;
    auto listed = [&](const std::string& id) {
        return std::any_of(result.lst_UserNPCManager.begin(), result.lst_UserNPCManager.end(),
                           [&](const auto& manager) { return manager->ConfigNPCManagerID() == id; });
    };
    for (const std::string& id : Candidates(static_cast<SupervisorType>(asked.SupervisorType))) {
        auto row = rows.find(id);
        // Ids without a manager row are skipped, and the first appearance of an id fixes its place
        // in the list.
        if (row == rows.end() || row->second.AreaInCharge != asked.AreaInCharge || listed(id)) continue;
        auto manager = GetInfo(id);
        if (IsOwned(id) || manager->FitUnlock().first) result.lst_UserNPCManager.push_back(manager);
    }
    const auto& list = result.lst_UserNPCManager;
    auto start = std::find_if(list.begin(), list.end(),
                              [&](const auto& manager) { return manager->ConfigNPCManagerID() == asked.ID; });
    // For a list a, b, c, asking with b gives 1; a manager that was filtered out gives -1.
    result.startIndex = start == list.end() ? -1 : static_cast<int>(start - list.begin());
    return result;
}

void NPCManagerService::Collect(const std::string& id, int numPart, const Callback&, const Callback&) {
    Managers().CollectNpcManagerPart(id, numPart);
}

bool NPCManagerService::CanUnlock(const std::string& id) { return Managers().CanUnlock(id).first; }

void NPCManagerService::Unlock(const std::string& id, const Callback&, const Callback&) {
    // The result is kept for the tracking at the end, because the automation switch is set in
    // either case.
    const bool unlocked = Managers().Unlock(id);
    auto manager = GetInfo(id);
    // A manager that cannot be automated gets no entry here, which IsAutomationOn reads as off.
    if (manager->Automable()) {
        const auto& maps = ConfigMap::Instance().Index();
        auto map = maps.find(UserData::MapId.Value().value_or(""));
        const std::vector<std::string> items =
            map == maps.end() ? std::vector<std::string>{} : map->second.ManagerAutomationLvlNeed;
        // Items match by containing the id, so a manager whose id begins another's takes both; the later decides.
        for (const std::string& item : items) {
            if (item.find(id) == std::string::npos) continue;
            int threshold = 0;
            if (!ParseThreshold(item, threshold)) {
                DebugLog::LogWarning("Automation level that is not a number: " + item);
                continue;
            }
            // For a threshold of 3, level 3 switches automation on and level 2 switches it off. An
            // item that could not be parsed never gets here, so it leaves the switch as it was.
            ActiveAutomation(id, manager->Level() >= threshold);
        }
    }
    if (unlocked) TrackingManager::Instance().Track_UnlockManager(TrackingPlacement::Main, id);
}

bool NPCManagerService::CanUprade(const std::string& id) { return Managers().CanUpgrade(id); }

void NPCManagerService::Upgrade(const std::string& id, const Callback&, const Callback&) {
    if (Managers().DoUpgrade(id)) TrackingManager::Instance().Track_UpgradeManager(TrackingPlacement::Main, id);
}

// Writes the switch for any id, owned or not; IsAutomationOn does the checking when the switch is
// read.
void NPCManagerService::ActiveAutomation(const std::string& id, bool isActive) {
    Managers().Automation.insert_or_assign(id, isActive);
    UserData::NPCManagerData.Raise();
}

bool NPCManagerService::IsAutomationOn(const std::string& id) {
    auto manager = GetOwnedInfo(id);
    // The stored switch is not enough by itself: a true entry has no effect while the manager is
    // not owned or AutomationInfo says no.
    if (!manager || !manager->AutomationInfo().first) return false;
    const auto& automation = Managers().Automation;
    auto it = automation.find(id);
    return it != automation.end() && it->second;
}

void NPCManagerService::LogCrateTransported() {
    // The counter is changed in place through the record's pointer, and Raise then announces the
    // change. The two counters below work the same way.
    UserData::UnlockManagerData.Value()->CrateTransported += 1;
    UserData::UnlockManagerData.Raise();
}

void NPCManagerService::LogProductPackage() {
    UserData::UnlockManagerData.Value()->ProductPackageCount += 1;
    UserData::UnlockManagerData.Raise();
}

void NPCManagerService::LogOrderProcessed() {
    UserData::UnlockManagerData.Value()->OrderProcessed += 1;
    UserData::UnlockManagerData.Raise();
}
