#pragma once
// The manager cards: collecting parts, unlocking and upgrading managers, their automation switches, the lists and
// statuses the manager screens show, and the counters that unlock some managers.
#include "framework/core/Lifetime.h"
#include "game/common/GameDefine.h"
#include "game/data/ConfigNPCManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {
class UserNPCManager;
}

// What the manager popup pages through, starting at startIndex (-1 when the asked manager is not in the list).
struct NpcManagerInfoPopupData {
    int startIndex = -1;
    std::vector<std::shared_ptr<Quillon::UserNPCManager>> lst_UserNPCManager;
};

class NPCManagerService : public Quillon::Single<NPCManagerService> {
public:
    // The callbacks that several operations take are never called.
    using Callback = std::function<void()>;

    // Reading
    // The wrapper of any manager id; a level-0 wrapper for a card not held.
    std::shared_ptr<Quillon::UserNPCManager> GetInfo(const std::string& id, const Callback& onComplete = {},
                                                     const Callback& onError = {});
    // Null when not owned.
    std::shared_ptr<Quillon::UserNPCManager> GetOwnedInfo(const std::string& id, const Callback& onComplete = {},
                                                          const Callback& onError = {});
    bool IsOwned(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {}) const;
    bool IsMaxLevel(const std::string& id);
    CardManagerStatus GetCardManagerStatus(const std::string& id);
    // Wrappers at this level or above (the name says greater).
    int GetNumberNPCGreaterThanLevel(int level) const;
    // The managers of dat's area and role that are owned or could be unlocked.
    NpcManagerInfoPopupData GetManagersWithArea(const Quillon::ConfigNPCManagerData& dat);

    // Cards
    void Collect(const std::string& id, int numPart, const Callback& onComplete = {}, const Callback& onError = {});
    bool CanUnlock(const std::string& id);
    // Sets the automation switch from the map's row whether or not the unlock happened; tracked only on success.
    void Unlock(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    bool CanUprade(const std::string& id);
    // Tracked only on success.
    void Upgrade(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});

    // Automation
    void ActiveAutomation(const std::string& id, bool isActive);
    // Owned, at the current map's level for it, and switched on.
    bool IsAutomationOn(const std::string& id);

    // Unlock counters
    void LogCrateTransported();
    void LogProductPackage();
    void LogOrderProcessed();

private:
    friend class Quillon::Single<NPCManagerService>;
    NPCManagerService() = default;
};
