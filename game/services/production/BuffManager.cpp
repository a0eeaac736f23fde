/*
 * Holds per-target buffs, global income factors and manager effects, each with a cache that the
 * value getters read. AddTargetBuff and RemoveTargetBuff change BuffTarget, have RebuildTarget
 * multiply a target's records into its cached record, and can then publish the id to subscribers.
 * Global factors and manager effects are summed instead, and their totals are recomputed at each
 * change without an event.
 */
#include "game/services/production/BuffManager.h"

#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPC.h"
#include "game/model/UserData.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VineyardService.h"

#include <cmath>

using Quillon::UserData;

void BuffManager::Init() {
    AddMapBuff();
    InitBuffMachine();
}

void BuffManager::InitBuffAll() { AddMapBuff(); }

void BuffManager::AddMapBuff() {
    const auto& maps = Quillon::ConfigMap::Instance().Index();
    auto row = maps.find(UserData::MapId.Value().value_or(""));
    if (row == maps.end()) return;
    // Replaces the factor stored under the same source, so a call after a move does not add the
    // new map's factor to the old one.
    AddBuffAll(MAP_BUFF, BuffRecord{{AttributeType::InCome, row->second.InComeMultiplier}}, true);
}

void BuffManager::InitBuffMachine() {
    // A copy, because each AddTargetBuff publishes, and a subscriber that changed the owned list
    // would break the loop.
    const std::vector<std::string> owned = UserData::MachineData.Value()->Owner;
    for (const std::string& id : owned)
        for (const BuffRecord& record : VineyardService::Instance().GetBuffFromKindOfTree(id))
            AddTargetBuff(id, TREE_BUFF, record, true);
}

void BuffManager::AddTargetBuff(const std::string& targetId, const std::string& buffSrc, const BuffRecord& buffValue,
                                bool removeIfDup) {
    // Copied before the removal, since buffValue may refer to a record in the very list that gets
    // cleared.
    BuffRecord copy = buffValue;
    // No event here: subscribers hear of a replacement once, when the new record is in.
    if (removeIfDup) RemoveTargetBuff(targetId, buffSrc, false);
    auto target = BuffTarget.find(targetId);
    if (target == BuffTarget.end()) target = BuffTarget.insert_or_assign(targetId, {}).first;
    auto source = target->second.find(buffSrc);
    if (source == target->second.end()) source = target->second.insert_or_assign(buffSrc, {}).first;
    source->second.push_back(std::move(copy));
    RebuildTarget(targetId);
    Publish(targetId);
}

void BuffManager::RemoveTargetBuff(const std::string& targetId, const std::string& buffSrc, bool fireEvent) {
    // Only the list is emptied and its key stays, which is why HasRecords also tests for an empty
    // list.
    if (auto target = BuffTarget.find(targetId); target != BuffTarget.end())
        if (auto source = target->second.find(buffSrc); source != target->second.end()) source->second.clear();
    RebuildTarget(targetId);
    if (fireEvent) Publish(targetId);
}

// Starts from nothing at each change, so taking a factor away needs no division. Records multiply
// whether they share a source or not: InCome 2 from one and 3 from another give 6. With no records
// left the cached entry is empty and GetBuffTarget answers 1.
void BuffManager::RebuildTarget(const std::string& targetId) {
    auto combined = _cacheTargetAllBuff.find(targetId);
    if (combined != _cacheTargetAllBuff.end()) combined->second.clear();
    auto target = BuffTarget.find(targetId);
    if (target == BuffTarget.end()) return;
    for (const auto& [source, records] : target->second) {
        for (const BuffRecord& record : records) {
            // A target without a cached entry takes its first record whole; an entry cleared above
            // is refilled attribute by attribute below.
            if (combined == _cacheTargetAllBuff.end()) {
                combined = _cacheTargetAllBuff.insert_or_assign(targetId, record).first;
                continue;
            }
            for (const auto& [attribute, factor] : record) {
                auto value = combined->second.find(attribute);
                if (value == combined->second.end())
                    combined->second.insert_or_assign(attribute, factor);
                else
                    value->second *= factor;
            }
        }
    }
}

void BuffManager::Publish(const std::string& targetId) {
    // A copy: subscribers may add and remove buffs, and so change what the caller's reference points at.
    std::string id = targetId;
    UpdateBuffOnTarget.SetAndNotify(std::move(id));
}

float BuffManager::GetBuffTarget(const std::string& targetId, AttributeType type) const {
    auto combined = _cacheTargetAllBuff.find(targetId);
    if (combined == _cacheTargetAllBuff.end()) return 1;
    auto value = combined->second.find(type);
    return value == combined->second.end() ? 1 : value->second;
}

void BuffManager::AddBuffTargets(const std::string& src, const std::vector<std::string>& targets,
                                 const BuffRecord& buff) {
    // Both arguments are copied because subscribers run inside the loop and may change what they
    // refer to.
    const BuffRecord copy = buff;
    const std::vector<std::string> ids = targets;
    for (const std::string& target : ids)
        AddTargetBuff(target, src, copy, true);
}

void BuffManager::RemoveBuffTargets(const std::string& src, const std::vector<std::string>& targets) {
    const std::vector<std::string> ids = targets;
    for (const std::string& target : ids)
        RemoveTargetBuff(target, src, true);
}

// The record counts only from the target's next rebuild, such as a later AddTargetBuff on the same
// id; until then GetBuffTarget returns the old product.
void BuffManager::AddMachineBuff(const std::string& targetId, const std::string& buffSrc, const BuffRecord& buffValue) {
    auto target = BuffTarget.find(targetId);
    if (target == BuffTarget.end()) target = BuffTarget.insert_or_assign(targetId, {}).first;
    auto source = target->second.find(buffSrc);
    if (source == target->second.end()) source = target->second.insert_or_assign(buffSrc, {}).first;
    source->second.push_back(buffValue);
}

void BuffManager::AddBuffAll(const std::string& srcBuff, const BuffRecord& buff, bool removeIfDup) {
    auto source = BuffAll.find(srcBuff);
    if (removeIfDup && source != BuffAll.end()) source->second.clear();
    if (source == BuffAll.end()) source = BuffAll.insert_or_assign(srcBuff, {}).first;
    source->second.push_back(buff);
    // Factors 2 and 3 make 5 here, where per-target factors would make 6. Only InCome is combined;
    // other attributes of a global record are stored but not cached.
    float income = 0;
    for (const auto& [name, records] : BuffAll)
        for (const BuffRecord& record : records)
            if (auto value = record.find(AttributeType::InCome); value != record.end()) income += value->second;
    _cacheAllBuff.insert_or_assign(AttributeType::InCome, income);
}

double BuffManager::GetAllBuffIncome() const {
    auto income = _cacheAllBuff.find(AttributeType::InCome);
    return income == _cacheAllBuff.end() ? 1.0 : static_cast<double>(income->second);
}

void BuffManager::AddBuff(const std::string& id, BuffEffect buff, float value) {
    auto manager = _currentBuff.find(id);
    if (manager == _currentBuff.end()) manager = _currentBuff.insert_or_assign(id, {}).first;
    manager->second.insert_or_assign(buff, value);
    // Rebuilt rather than adjusted, because the value just written may replace an older one: a
    // manager going from 0.1 to 0.2 beside another's 0.3 makes 0.5.
    _totalBuff.clear();
    for (const auto& [managerId, effects] : _currentBuff) {
        for (const auto& [effect, amount] : effects) {
            if (auto total = _totalBuff.find(effect); total != _totalBuff.end())
                total->second += amount;
            else
                _totalBuff.insert_or_assign(effect, amount);
        }
    }
}

std::pair<bool, float> BuffManager::GetBuff(BuffEffect effect) const {
    auto total = _totalBuff.find(effect);
    if (total == _totalBuff.end()) return {false, 0.0f};
    return {true, total->second};
}

void BuffManager::UpdateBuffMachineFollow() {
    const std::vector<std::string> owned = UserData::MachineData.Value()->Owner;
    for (const std::string& id : owned) {
        const int followers = GetFollowMachine(id);
        if (followers > 0) {
            // Three followers give 2^3 = 8. The earlier factor is replaced, so repeated calls do
            // not compound it.
            const auto factor = static_cast<float>(std::pow(2.0, followers));
            AddTargetBuff(id, FOLLOW_MACHINE_BUFF, BuffRecord{{AttributeType::InCome, factor}}, true);
        } else if (HasRecords(id, FOLLOW_MACHINE_BUFF)) {
            // The same machine id on a new map must not keep the bonus of the followers it had on the old one.
            RemoveTargetBuff(id, FOLLOW_MACHINE_BUFF, true);
        }
    }
}

// Follows FollowMachineID until the next id is empty or not owned, or the current one has no row.
// If the first follower is owned and the second is not, the result is 1, even if a third is owned.
// The starting machine's own ownership is not checked.
int BuffManager::GetFollowMachine(std::string id) const {
    const auto& machines = Quillon::ConfigMachine::Instance().Index();
    int count = 0;
    // No chain is longer than the table; a loop in the sheet stops there.
    while (count < static_cast<int>(machines.size())) {
        auto row = machines.find(id);
        if (row == machines.end()) return count;
        const std::string& next = row->second.FollowMachineID;
        if (next.empty() || !MachineService::Instance().IsOwned(next)) return count;
        ++count;
        id = next;
    }
    return count;
}

bool BuffManager::HasRecords(const std::string& targetId, const std::string& buffSrc) const {
    auto target = BuffTarget.find(targetId);
    if (target == BuffTarget.end()) return false;
    auto source = target->second.find(buffSrc);
    return source != target->second.end() && !source->second.empty();
}

// Covers machines that are not owned too, so one built during the offer already has the factor. A
// second call replaces the first factor.
void BuffManager::BuffProductionFromAds(float valueBuffIncome) {
    const BuffRecord buff{{AttributeType::InCome, valueBuffIncome}};
    for (const auto& row : Quillon::ConfigNPC::Instance().dataArray())
        if (row.NPCType == NPCType::Common) AddTargetBuff(row.ID, ADS_CAMPAIGN, buff, true);
    for (const auto& row : Quillon::ConfigMachine::Instance().dataArray())
        AddTargetBuff(row.ID, ADS_CAMPAIGN, buff, true);
}

// Must walk the same rows as BuffProductionFromAds, or some targets would keep the factor.
void BuffManager::RemoveProductionAdsBuff() {
    for (const auto& row : Quillon::ConfigNPC::Instance().dataArray())
        if (row.NPCType == NPCType::Common) RemoveTargetBuff(row.ID, ADS_CAMPAIGN, true);
    for (const auto& row : Quillon::ConfigMachine::Instance().dataArray())
        RemoveTargetBuff(row.ID, ADS_CAMPAIGN, true);
}
