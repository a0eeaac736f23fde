/*
 * Turns a manager card's level into current and next attribute values, upgrade costs, and answers
 * on automation and unlocking. Construction and every level update end in PrepairData, which picks
 * one preparation by supervisor type. Each fills the _current and _next maps through SetAttribute,
 * and the machine and sales kinds also hand their buffs to BuffManager once the level is above 0.
 * Changing the level therefore has to go through UpdateUserNPCManager, or the maps and buffs would
 * lag behind it.
 */
#include "game/model/UserNPCManager.h"

#include "engine/base/Reflect.h"
#include "framework/core/DataUtil.h"
#include "game/common/DebugLog.h"
#include "game/common/GameDefine.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillon {

namespace {
// The entry of a per-level list, or 0 past its end.
template <class T>
T AtLevel(const std::vector<T>& list, int level) {
    if (level < 0 || level >= static_cast<int>(list.size())) return T{};
    return list[level];
}

// The machine rows this manager takes charge of, in table order.
std::vector<ConfigMachineData> MachinesOf(const std::string& managerId) {
    return ConfigMachine::Instance().Query([&](const ConfigMachineData& row) { return row.NPCManagerId == managerId; });
}

constexpr int CratesToUnlock = 50;
constexpr int PackagesToUnlock = 30;
constexpr int OrdersToUnlock = 5;
} // namespace

UserNPCManager::UserNPCManager(const ConfigNPCManagerData& row, int level, int numPart)
    : _row(row), _level(level), _partNum(numPart) {
    for (const ConfigNPCStorageManagerData& storage : ConfigNPCStorageManager::Instance().dataArray()) {
        if (storage.NpcManagerId != _row.ID) continue;
        _storage = storage;
        break;
    }
    // Must be set, like _storage, before PrepairData: the machine preparation calls IsMax, which
    // may compare the level with the size of this list.
    _upgradeRequire = ConfigNPCManagerUpgradeRequire::Instance().dataArray();
    PrepairData();
}

void UserNPCManager::UpdateUserNPCManager(int level, int numPart) {
    _level = level;
    _partNum = numPart;
    PrepairData();
}

std::string UserNPCManager::Machine() const { return std::string(EnumName(_row.MachineType)); }

UserNPCManager::LevelValue UserNPCManager::GetValueAtLevel(int level) const {
    // A level outside the list has the value 0, so callers that want the next value at the top cap
    // the level first.
    if (level < 0 || level >= static_cast<int>(_row.UpgradeValue.size())) return {0, 0, 1};
    LevelValue value{0, _row.UpgradeValue[level], 0};
    // The top level has nothing further to buy, so both costs stay 0.
    if (level == _row.MaxLevel) return value;
    // The star cost sits at the current level, the card cost one entry further on. At level 1 with
    // card costs 0, 1, 5 and 10, the card cost is 5; an index past the end uses the last entry.
    value.StarCost = AtLevel(_row.UpgradeCost, level);
    if (!_row.CardCost.empty())
        value.CardCost = _row.CardCost[std::min<size_t>(static_cast<size_t>(level) + 1, _row.CardCost.size() - 1)];
    return value;
}

bool UserNPCManager::IsMax() const {
    // Two rules for the top: cards for which IncludeData holds stop at their own MaxLevel, the
    // others at the number of rows in the shared requirement table.
    if (IncludeData()) return _level >= _row.MaxLevel;
    return _level >= static_cast<int>(_upgradeRequire.size());
}

bool UserNPCManager::CanUpgrade() const {
    if (IsMax()) return false;
    if (!IncludeData()) {
        ConfigNPCManagerUpgradeRequireData need;
        for (const auto& row : _upgradeRequire) {
            // Rows are keyed by the level being reached, so a card at level 2 looks for the row of
            // level 3. Only parts count on this branch; stars are not asked for.
            if (row.Level != _level + 1) continue;
            need = row;
            break;
        }
        return _partNum >= need.NumPartNeed;
    }
    // The costs of leaving the present level; both the parts and the player's stars must cover
    // them.
    LevelValue cost = ValueAtLevel();
    return _partNum >= cost.CardCost && UserData::Star.Value() >= cost.StarCost;
}

bool UserNPCManager::Automable() const {
    return _row.MachineType == ::MachineType::Wagon || _row.MachineType == ::MachineType::Storage ||
           _row.MachineType == ::MachineType::WheelBarrow5;
}

std::pair<bool, int> UserNPCManager::AutomationInfo() const {
    // A level of -1 means there is no automation requirement to show: the kind cannot be
    // automated, the map is not found, or the map does not list this manager.
    if (!Automable()) return {false, -1};
    const auto& maps = ConfigMap::Instance().Index();
    auto map = maps.find(UserData::MapId.Value().value_or(""));
    if (map == maps.end()) return {false, -1};
    for (const std::string& item : map->second.ManagerAutomationLvlNeed) {
        // Matched by containing the id, as the designers write it.
        if (item.find(_row.ID) == std::string::npos) continue;
        // The level needed follows the equals sign: an entry ending in "=3" gives true from level
        // 3 on, and 3 as the level to show. With no sign, or no readable number after it, the need
        // is 0. The first matching entry decides.
        size_t equals = item.find('=');
        int level = equals == std::string::npos ? 0 : DataUtil::ObjectGet<int>(item.substr(equals + 1)).value_or(0);
        return {_level >= level, level};
    }
    return {false, -1};
}

void UserNPCManager::SetAttribute(AttributeType type, float current, float next) {
    // Overwrites the earlier entry, so preparing again after a level change leaves one value per
    // attribute.
    _current.insert_or_assign(type, current);
    _next.insert_or_assign(type, next);
}

void UserNPCManager::PrepairData() {
    switch (static_cast<::SupervisorType>(_row.SupervisorType)) {
    case ::SupervisorType::Vehicle:
        return PrepareVehicleManager();
    case ::SupervisorType::Storage:
        return PrepareStorageManager();
    case ::SupervisorType::Production:
        return PrepareMachineManager();
    case ::SupervisorType::Sales:
        return PrepareSalesManager();
    default:
        return;
    }
}

void UserNPCManager::PrepareVehicleManager() {
    const ConfigVehicleData* vehicle = nullptr;
    for (const ConfigVehicleData& row : ConfigVehicle::Instance().dataArray()) {
        if (row.ManagerId != _row.ID) continue;
        vehicle = &row;
        break;
    }
    // Without a vehicle row there is nothing to measure capacity by, so neither capacity nor speed
    // is set.
    if (!vehicle) {
        DebugLog::LogError("check manager " + _row.ID);
        return;
    }
    const auto& upgrades = ConfigVehicleUpgrade::Instance().Index();
    auto upgrade = upgrades.find(vehicle->ID);
    if (upgrade == upgrades.end()) return;
    const auto milestones = DataUtil::ArrayGet<int>(upgrade->second.CapacityLevelIncrease);
    const auto increases = DataUtil::ArrayGet<int>(upgrade->second.CapacityIncreaseValue);
    auto capacityAt = [&](int level) {
        int capacity = upgrade->second.CapacityBase;
        // Adds each increase whose milestone is reached. Base 10 with milestones 2 and 5 and
        // increases 5 and 10 gives 15 at level 4 and 25 at level 5. Entries without a partner in
        // the other list are ignored.
        for (size_t i = 0; i < milestones.size() && i < increases.size(); ++i)
            if (milestones[i] <= level) capacity += increases[i];
        return capacity;
    };
    // A card at level 0 shows no capacity at all, not the vehicle's base capacity.
    int current = _level > 0 ? capacityAt(_level) : 0;
    int next = _level > 0 ? capacityAt(_level + 1) : 0;
    SetAttribute(AttributeType::Capacity, static_cast<float>(current), static_cast<float>(next));
    int nextLevel = std::min(_level + 1, _row.MaxLevel);
    SetAttribute(AttributeType::Speed, GetValueAtLevel(_level).Value, GetValueAtLevel(nextLevel).Value);
}

void UserNPCManager::PrepareStorageManager() {
    // Capped so that at the top each next value equals the current one, where an index past the
    // lists would read 0.
    int next = std::min(_level + 1, _row.MaxLevel);
    SetAttribute(AttributeType::OrderValue, GetValueAtLevel(_level).Value, GetValueAtLevel(next).Value);
    SetAttribute(AttributeType::StorageCapacity, static_cast<float>(AtLevel(_storage.StorageCapacity, _level)),
                 static_cast<float>(AtLevel(_storage.StorageCapacity, next)));
    SetAttribute(AttributeType::OrderMaxQuantity, static_cast<float>(AtLevel(_storage.MaxQuantity, _level)),
                 static_cast<float>(AtLevel(_storage.MaxQuantity, next)));
    SetAttribute(AttributeType::OrderFrequency, AtLevel(_storage.Frequency, _level), AtLevel(_storage.Frequency, next));
}

void UserNPCManager::PrepareMachineManager() {
    float current = GetValueAtLevel(_level).Value;
    // At the top the popup shows the current value as the next one.
    float next = IsMax() ? current : GetValueAtLevel(_level + 1).Value;
    SetAttribute(AttributeType::InCome, current, next);
    // The attributes are set even at level 0, so the card can be shown, but a buff is given only
    // from level 1.
    if (_level <= 0) return;
    std::vector<ConfigMachineData> machines = MachinesOf(_row.ID);
    if (machines.empty()) return;
    // Passes _current, so SetAttribute has to run first. The buff is filed under the first machine
    // in table order when the manager has several.
    BuffManager::Instance().AddTargetBuff(machines.front().ID, BuffManager::MANAGER_BUFF, _current, true);
}

void UserNPCManager::PrepareSalesManager() {
    // One text is read as two enums: the effect that BuffManager applies and the attribute kept in
    // the maps. A name that an enum lacks becomes its None.
    BuffEffect effect = EnumFromName<BuffEffect>(_row.BuffValueType).value_or(BuffEffect::None);
    AttributeType attribute = EnumFromName<AttributeType>(_row.BuffValueType).value_or(AttributeType::None);
    float value = GetValueAtLevel(_level).Value;
    if (_level > 0) BuffManager::Instance().AddBuff(_row.ID, effect, value);
    // Recorded at every level, including 0, while the shared buff above needs a level above 0.
    _buffEffects.insert_or_assign(effect, value);
    SetAttribute(attribute, value, GetValueAtLevel(std::min(_level + 1, _row.MaxLevel)).Value);
}

std::pair<bool, std::string> UserNPCManager::FitUnlock() const {
    auto saved = UserData::UnlockManagerData.Value();
    // A missing record counts as zero progress, so the texts below still have numbers to show.
    const UnlockManagerData counters = saved ? *saved : UnlockManagerData{};
    switch (_row.ManagerUnlockType) {
    case ManagerUnlockType::LogTransport:
        // The text is filled in whether or not the goal is met, so the flag alone tells. At 12
        // crates the result is false with "Require 12/50 crate transported".
        return {counters.CrateTransported >= CratesToUnlock,
                fmt::format("Require {}/{} crate transported", counters.CrateTransported, CratesToUnlock)};
    case ManagerUnlockType::ProductPackage:
        return {counters.ProductPackageCount >= PackagesToUnlock,
                fmt::format("Require {}/{}  product packaged", counters.ProductPackageCount, PackagesToUnlock)};
    case ManagerUnlockType::OrderProcessed:
        return {counters.OrderProcessed >= OrdersToUnlock,
                fmt::format("Require {}/{}  orders processed", counters.OrderProcessed, OrdersToUnlock)};
    case ManagerUnlockType::MachineUnlock:
        return FitMachineUnlock();
    case ManagerUnlockType::MapUnlock:
        return FitMapUnlock();
    default:
        return {false, "???"};
    }
}

std::pair<bool, std::string> UserNPCManager::FitMachineUnlock() const {
    std::vector<ConfigMachineData> machines = MachinesOf(_row.ID);
    // A manager without machines can never be unlocked this way.
    if (machines.empty()) return {false, "???"};
    // Ever built, on any map.
    if (MachineService::Instance().HasOwned(machines.front().ID)) return {true, "???"};
    int current = MapService::Instance().CurMapIndex();
    bool reachable = std::any_of(machines.begin(), machines.end(),
                                 [&](const ConfigMachineData& row) { return row.UnlockAtMap <= current; });
    return {false, reachable ? "Require " + machines.front().MachineName : "???"};
}

std::pair<bool, std::string> UserNPCManager::FitMapUnlock() const {
    int current = MapService::Instance().CurMapIndex();
    // Once unlocked the card never asks again.
    bool fit = _level == 0 && current >= _row.UnlockAtMap;
    if (fit) return {true, "???"};
    int highest = 0;
    for (const ConfigMapData& map : ConfigMap::Instance().dataArray())
        highest = std::max(highest, map.Index);
    int next = std::min(highest, current + 1);
    if (_row.UnlockAtMap > next) return {false, "???"};
    for (const ConfigMapData& map : ConfigMap::Instance().dataArray())
        if (map.Index == next) return {false, map.Description};
    return {false, "???"};
}

} // namespace Quillon
