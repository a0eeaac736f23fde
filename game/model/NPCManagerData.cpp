/*
 * Keeps two views of the manager cards in step: the saved dictionaries of levels and parts, and
 * one wrapper per card that is recomputed from them. A change is written to the dictionaries
 * first, then pushed into the wrapper, and raised last. The wrappers are not saved, so Init makes
 * them again from the parts dictionary, and a lookup makes one that is still absent.
 */
#include "game/model/NPCManagerData.h"

#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"

namespace Quillon {

void NPCManagerData::Init() {
    // Copied: the buffs published while wrappers are made may be heard by code that collects parts.
    const OrderedMap<std::string, int> parts = OwnerPart;
    for (const auto& [id, held] : parts)
        InsertOrUpdateNpcManager(id, held);
}

std::shared_ptr<UserNPCManager> NPCManagerData::InsertOrUpdateNpcManager(const std::string& id, int level,
                                                                         int numPart) {
    // An existing wrapper is updated in place, so whoever holds the pointer sees the new level and
    // parts.
    if (auto manager = Find(id)) {
        manager->UpdateUserNPCManager(level, numPart);
        return manager;
    }
    // Listed before its buffs go out at its real level, so that whoever hears them finds this wrapper.
    auto manager = std::make_shared<UserNPCManager>(ConfigNPCManager::Instance().Index().at(id), 0, 0);
    _userNPCManagers.push_back(manager);
    manager->UpdateUserNPCManager(level, numPart);
    return manager;
}

std::shared_ptr<UserNPCManager> NPCManagerData::InsertOrUpdateNpcManager(const std::string& id, int numPart) {
    auto level = Owner.find(id);
    int saved = level == Owner.end() ? 0 : level->second;
    return InsertOrUpdateNpcManager(id, saved, numPart);
}

void NPCManagerData::CollectNpcManagerPart(const std::string& id, int numPart) {
    // Adds to the saved count, not the wrapper's, which may have been reset to 0: with 3 saved and
    // 2 collected, 5 is stored.
    int held = PartsHeld(id) + numPart;
    OwnerPart.insert_or_assign(id, held);
    InsertOrUpdateNpcManager(id, held);
    UserData::NPCManagerData.Raise();
}

std::pair<bool, int> NPCManagerData::CanUnlock(const std::string& id) const {
    if (Owner.contains(id) || !OwnerPart.contains(id)) return {false, -1};
    // The saved parts, not the wrapper's: GetInfoNPCManager resets those of a card not unlocked.
    return {OwnerPart.at(id) >= UserNPCManager::NumPartNeedForUnlock, UserNPCManager::NumPartNeedForUnlock};
}

bool NPCManagerData::Unlock(const std::string& id) {
    if (!CanUnlock(id).first) return false;
    // Parts beyond the price stay with the card and count towards its upgrades.
    int left = OwnerPart.at(id) - UserNPCManager::NumPartNeedForUnlock;
    Owner.insert_or_assign(id, 1);
    OwnerPart.insert_or_assign(id, left);
    InsertOrUpdateNpcManager(id, 1, left);
    UserData::NPCManagerData.Raise();
    return true;
}

bool NPCManagerData::CanUpgrade(const std::string& id) {
    if (!OwnerPart.contains(id) || !Owner.contains(id)) return false;
    return GetOwnedInfoNPCManager(id)->CanUpgrade();
}

bool NPCManagerData::DoUpgrade(const std::string& id) {
    if (!CanUpgrade(id)) return false;
    auto manager = GetOwnedInfoNPCManager(id);
    // Read before anything is written, because the price belongs to the level being left: going
    // from 3 to 4 costs what level 3 lists.
    int level = manager->Level();
    UserNPCManager::LevelValue cost = manager->GetValueAtLevel(level);
    int left = OwnerPart.at(id) - cost.CardCost;
    // Both dictionaries are written before Star is raised, so its listeners already find the new
    // level and parts in the record.
    Owner.insert_or_assign(id, level + 1);
    OwnerPart.insert_or_assign(id, left);
    if (cost.StarCost > 0) {
        UserData::Star.Set(UserData::Star.Value() - cost.StarCost);
        UserData::Star.Raise();
    }
    manager->UpdateUserNPCManager(level + 1, left);
    UserData::NPCManagerData.Raise();
    return true;
}

std::shared_ptr<UserNPCManager> NPCManagerData::GetInfoNPCManager(const std::string& id) {
    if (auto owned = GetOwnedInfoNPCManager(id)) return owned;
    // This zeroes the wrapper alone; parts saved for the card remain in OwnerPart.
    return InsertOrUpdateNpcManager(id, 0, 0);
}

std::shared_ptr<UserNPCManager> NPCManagerData::GetOwnedInfoNPCManager(const std::string& id) {
    if (!Owner.contains(id)) return nullptr;
    if (auto manager = Find(id)) return manager;
    // Unlocked before Init made the wrappers.
    return InsertOrUpdateNpcManager(id, PartsHeld(id));
}

int NPCManagerData::PartsHeld(const std::string& id) const {
    auto held = OwnerPart.find(id);
    return held == OwnerPart.end() ? 0 : held->second;
}

std::shared_ptr<UserNPCManager> NPCManagerData::Find(const std::string& id) const {
    for (const auto& manager : _userNPCManagers)
        if (manager->ConfigNPCManagerID() == id) return manager;
    return nullptr;
}

} // namespace Quillon
