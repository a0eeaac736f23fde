/*
 * Hires and upgrades the vineyard workers, with counts and shared levels in the saved dictionaries
 * and prices and limits asked from a cached wrapper per worker id. A purchase asks the wrapper
 * first, then takes the coins, and changes the record only once the payment went through; the
 * raise comes last.
 */
#include "game/model/NPCOfVineyardData.h"

#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/CoinManager.h"

namespace Quillon {

void NPCOfVineyardData::Init() {
    const OrderedMap<std::string, int> hired = Owner;
    for (const auto& [id, count] : hired)
        InsertOrUpdateNpcManager(id, LevelOf(Level, id));
}

std::shared_ptr<UserNPCOfVineYard> NPCOfVineyardData::InsertOrUpdateNpcManager(const std::string& id, int level) {
    return _npcs.InsertOrUpdate(id, level);
}

std::shared_ptr<UserNPCOfVineYard> NPCOfVineyardData::InsertOrUpdateNpcManager(const std::string& id) {
    return _npcs.GetOrMake(id);
}

std::shared_ptr<UserNPCOfVineYard> NPCOfVineyardData::GetNpc(const std::string& id) {
    return InsertOrUpdateNpcManager(id);
}

std::shared_ptr<UserNPCOfVineYard> NPCOfVineyardData::GetOwnedNpc(const std::string& id) {
    if (!Owner.contains(id)) return nullptr;
    return GetNpc(id);
}

// The price is that of the next worker: with 2 hired, the wrapper is asked about the third.
std::pair<bool, double> NPCOfVineyardData::CanHire(const std::string& id) { return GetNpc(id)->CanHire(Hired(id) + 1); }

bool NPCOfVineyardData::Hire(const std::string& id) {
    auto [allowed, cost] = CanHire(id);
    // The coins are asked for only when hiring is allowed, and a refused payment leaves the record
    // untouched.
    if (!allowed || !CoinManager::Instance().UseIncome(cost)) return false;
    Owner.insert_or_assign(id, Hired(id) + 1);
    // Later workers join at the level already reached; only an id without one starts at 1.
    if (!Level.contains(id)) Level.insert_or_assign(id, 1);
    GetNpc(id);
    UserData::NPCOfVineyardData.Raise();
    return true;
}

void NPCOfVineyardData::Collect(const std::string& id) {
    Owner.insert_or_assign(id, Hired(id) + 1);
    if (!Level.contains(id)) Level.insert_or_assign(id, 1);
    GetNpc(id);
    UserData::NPCOfVineyardData.Raise();
}

bool NPCOfVineyardData::CanUprade(const std::string& id) {
    auto npc = GetOwnedNpc(id);
    return npc && npc->CanUpgrade();
}

void NPCOfVineyardData::Upgrade(const std::string& id) {
    if (!CanUprade(id)) return;
    auto npc = GetOwnedNpc(id);
    if (!CoinManager::Instance().UseIncome(npc->CostUpgrade())) return;
    auto saved = Level.find(id);
    // A missing entry counts as level 1, so the first upgrade then stores 2.
    int level = (saved == Level.end() ? 1 : saved->second) + 1;
    Level.insert_or_assign(id, level);
    npc->Upgrade(level);
    UserData::NPCOfVineyardData.Raise();
}

void NPCOfVineyardData::Clear() {
    Owner.clear();
    Level.clear();
    _npcs.Clear();
}

int NPCOfVineyardData::Hired(const std::string& id) const {
    auto hired = Owner.find(id);
    return hired == Owner.end() ? 0 : hired->second;
}

} // namespace Quillon
