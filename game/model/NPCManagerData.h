#pragma once
// The manager cards of every map: the parts held, the level of each unlocked manager and its automation switch.
// Every manager asked about has a wrapper that turns its row and level into attribute values and buffs.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

class UserNPCManager;

struct NPCManagerData {
    // Makes the wrapper of every manager ever collected.
    void Init();
    // Sets the level and parts of the wrapper and recomputes it, or makes one; the id must have a row.
    std::shared_ptr<UserNPCManager> InsertOrUpdateNpcManager(const std::string& id, int level, int numPart);
    // At the saved level, 0 when not unlocked.
    std::shared_ptr<UserNPCManager> InsertOrUpdateNpcManager(const std::string& id, int numPart);

    // Parts and unlocking. Each change raises NPCManagerData.
    void CollectNpcManagerPart(const std::string& id, int numPart);
    // (false, -1) for a manager unlocked or never collected; else (a part is held, parts needed).
    std::pair<bool, int> CanUnlock(const std::string& id) const;
    bool Unlock(const std::string& id);

    // Upgrading spends the card cost of the current level in parts, and its star cost.
    bool CanUpgrade(const std::string& id);
    bool DoUpgrade(const std::string& id);
    void Upgrade(const std::string&) {}

    // The wrapper of an unlocked manager; for any other id one made or reset to level 0 and no parts.
    std::shared_ptr<UserNPCManager> GetInfoNPCManager(const std::string& id);
    std::shared_ptr<UserNPCManager> GetOwnedInfoNPCManager(const std::string& id);
    // A copy: the list grows while screens walk it.
    std::vector<std::shared_ptr<UserNPCManager>> UserNPCManagers() const { return _userNPCManagers; }

    bool IsUnlocked(const std::string& id) const { return Owner.contains(id); }
    int PartsHeld(const std::string& id) const;

    // Manager id -> parts held and not yet spent; every manager ever collected has an entry.
    OrderedMap<std::string, int> OwnerPart;
    // Manager id -> level of an unlocked manager.
    OrderedMap<std::string, int> Owner;
    OrderedMap<std::string, bool> Automation;

private:
    std::shared_ptr<UserNPCManager> Find(const std::string& id) const;

    std::vector<std::shared_ptr<UserNPCManager>> _userNPCManagers;
};
BOOST_DESCRIBE_STRUCT(NPCManagerData, (), (OwnerPart, Owner, Automation))

} // namespace Quillon
