/*
 * Works out what one machine costs, earns and needs at its two levels, from table rows copied when
 * it is built. The upgrade level drives the base income and its multipliers; the evolve level
 * drives the processing time and the milestones that call for a manager card. Income flows from
 * GetUpgradeIncome through EvolveIncome and CalcTotalIncome to Income, which adds the buffs.
 * Balance, ownership and buffs are asked of their services on each call, while the rows and parsed
 * lists stay as they were at construction.
 */
#include "game/model/UserMachineData.h"

#include "framework/core/DataUtil.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {
// Where the value stands in the list; -1 when it is not there.
int PositionOf(const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class T>
T AtOrLast(const std::vector<T>& list, int index) {
    // Tested first because size() - 1 would wrap around on an empty list. With three entries,
    // index 5 gives the third and index -1 the first.
    if (list.empty()) return T{};
    return list[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size() - 1)];
}

double Balance() { return CoinManager::Instance().TotalCoin(); }
} // namespace

UserMachineData::UserMachineData(std::string id, std::pair<int, int> level)
    : _id(std::move(id)), _upgradeLevel(level.first), _evolveLevel(level.second) {
    // A machine must have a row in all three tables, since at() throws for a missing id. The map
    // row below is optional.
    _machine = ConfigMachine::Instance().Index().at(_id);
    _upgrade = ConfigUpgradeMachines::Instance().Index().at(_id);
    _evolve = ConfigEvolveMachines::Instance().Index().at(_id);
    const std::string map = UserData::MapId.Value().value_or("");
    for (const ConfigMapEvolveData& row : ConfigMapEvolve::Instance().dataArray()) {
        if (row.MapId != map || row.MachineId != _id) continue;
        _mapEvolve = row;
        break;
    }
    ParseLists();
}

void UserMachineData::ParseLists() {
    // Leaving early keeps _hasLists false and all four lists empty. The machine then has no
    // milestones: AtEvolveMilestone is false, and the income multiplier stays 1.
    if (_upgrade.UpgradeLevelMultiplier.empty() || _mapEvolve.EvolveMilstone.empty()) return;
    _upgradeMilestones = DataUtil::ArrayGet<int>(_upgrade.UpgradeLevelMultiplier);
    _incomeMultipliers = DataUtil::ArrayGet<float>(_upgrade.IncomeMultiplier);
    _evolveMilestones = DataUtil::ArrayGet<int>(_mapEvolve.EvolveMilstone);
    _managerLevels = DataUtil::ArrayGet<int>(_mapEvolve.ManagerLevelRequire);
    _hasLists = true;
}

void UserMachineData::PublishFollowBuffs() const {
    if (_hasLists) BuffManager::Instance().UpdateBuffMachineFollow();
}

void UserMachineData::SetLevel(std::pair<int, int> level) {
    // Costs, income and process time kept from earlier calls are not refreshed here; they change
    // when their computing methods next run.
    _upgradeLevel = level.first;
    _evolveLevel = level.second;
}

bool UserMachineData::IsOwned() const { return MachineService::Instance().IsOwned(_id); }

double UserMachineData::CostUpgrade() {
    // With CostBase 100, CostRate 1.5 and level 1 this is 100 x 1.5^2 = 225.
    _costAtLevel = _upgrade.CostBase * std::pow(_upgrade.CostRate, _upgradeLevel + 1);
    return _costAtLevel;
}

double UserMachineData::CostEvolve() {
    _costEvolveAtLevel = _evolve.CostBase * std::pow(_evolve.CostRate, _evolveLevel + 1);
    return _costEvolveAtLevel;
}

// The level is tested first, so at the top level CostUpgrade does not run and CostAtLevel keeps
// its previous figure.
bool UserMachineData::CanUpgrade() { return _upgradeLevel < _machine.MaxLevelUpgrade && CostUpgrade() <= Balance(); }

bool UserMachineData::CanUpgradeEvolve() {
    // AtEvolveMilestone splits evolving in two: an ordinary step passes here, a milestone step
    // passes only in CanEvolve, so the two are never both true.
    return CostEvolve() <= Balance() && _evolveLevel < _machine.MaxLevelEvolve && !AtEvolveMilestone();
}

bool UserMachineData::CanEvolve() {
    return CostEvolve() <= Balance() && _evolveLevel < _machine.MaxLevelEvolve && AtEvolveMilestone() && FitNpcLevel();
}

bool UserMachineData::AtEvolveMilestone() const {
    return _hasLists && PositionOf(_evolveMilestones, _evolveLevel + 1) >= 0;
}

bool UserMachineData::FitNpcLevel() const {
    auto manager = NPCManagerService::Instance().GetOwnedInfo(_machine.NPCManagerId);
    if (!manager) return false;
    int at = PositionOf(_evolveMilestones, _evolveLevel + 1);
    // Milestones and manager levels are paired by position. A milestone without a partner in the
    // second list cannot be met.
    if (at < 0 || at >= static_cast<int>(_managerLevels.size())) return false;
    return manager->Level() >= _managerLevels[at];
}

std::pair<std::string, int> UserMachineData::EvolveNPCInfo() const {
    int at = PositionOf(_evolveMilestones, _evolveLevel + 1);
    if (at < 0 || at >= static_cast<int>(_managerLevels.size())) return {"", -1};
    return {_machine.NPCManagerId, _managerLevels[at]};
}

int UserMachineData::EvolveLevelIndex() const {
    // The last milestone reached, so that an evolved machine keeps its model between milestones.
    int reached = -1;
    // Stops at the first milestone above the level, so the list must ascend. With milestones 10,
    // 25 and 50, level 30 gives 1 and level 9 gives -1.
    for (size_t i = 0; i < _evolveMilestones.size() && _evolveMilestones[i] <= _evolveLevel; ++i)
        reached = static_cast<int>(i);
    return reached;
}

int UserMachineData::CurrentEvolveMilestone() const {
    if (_evolveMilestones.empty()) return 0;
    // Finds the milestone still ahead, not the one reached: with 10, 25 and 50, level 30 gives 2.
    // Past the last milestone the index stays on the last.
    for (size_t i = 0; i < _evolveMilestones.size(); ++i)
        if (_evolveMilestones[i] > _evolveLevel) return static_cast<int>(i);
    return static_cast<int>(_evolveMilestones.size()) - 1;
}

int UserMachineData::MaxEvolveMilestoneLevel() const {
    return _evolveMilestones.empty() ? 0 : *std::max_element(_evolveMilestones.begin(), _evolveMilestones.end());
}

int UserMachineData::GetLevelRequireToEvolve(int milestone) const {
    if (milestone < 0 || milestone > 2 || milestone >= static_cast<int>(_evolveMilestones.size())) return 0;
    // One below the milestone is the level at which AtEvolveMilestone turns true: for milestone 25
    // that is 24.
    return _evolveMilestones[milestone] - 1;
}

int UserMachineData::UpgradeMultiplierIndex() const {
    if (_upgradeMilestones.empty()) return 0;
    int last = static_cast<int>(_upgradeMilestones.size()) - 1;
    // The last milestone has no upper neighbour, so it is settled before the loop compares pairs.
    // A level below the first milestone falls through to 0.
    if (_upgradeLevel >= _upgradeMilestones[last]) return last;
    for (int i = 0; i < last; ++i)
        if (_upgradeMilestones[i] <= _upgradeLevel && _upgradeLevel < _upgradeMilestones[i + 1]) return i;
    return 0;
}

int UserMachineData::UpgradeMultiplierLevelMilestone(int index) const { return AtOrLast(_upgradeMilestones, index); }

float UserMachineData::UpgradeIncomeMultiplierValue(int index) const { return AtOrLast(_incomeMultipliers, index); }

double UserMachineData::GetUpgradeIncome() const {
    float multiplier = 1;
    // Multipliers accumulate: 1, 2 and 3 at index 2 give 6. The smaller bound keeps the loop
    // inside a shorter multiplier list, and an empty one gives -1, so nothing is multiplied.
    int last = std::min(UpgradeMultiplierIndex(), static_cast<int>(_incomeMultipliers.size()) - 1);
    for (int i = 0; i <= last; ++i)
        multiplier *= _incomeMultipliers[i];
    return (_upgrade.IncomeBase + _upgrade.IncomeRate * _upgradeLevel) * multiplier;
}

float UserMachineData::CalcProcessingTime() const {
    float base = _evolve.ProcessingTimeBase - _evolve.ProcessingTimeDecreseRate * static_cast<float>(_evolveLevel);
    // The speed buff multiplies time, so a value below 1 makes the machine faster. Base 10,
    // decrease 0.5 and level 4 give 8, and a buff of 0.5 makes it 4.
    return base * BuffManager::Instance().GetBuffTarget(_id, AttributeType::Speed);
}

float UserMachineData::ProcessTime() {
    _processTime = CalcProcessingTime();
    return _processTime;
}

double UserMachineData::EvolveIncome() const {
    float time = CalcProcessingTime();
    // Guards the division below; written this way it also catches NaN.
    if (!(time > 0)) return 0;
    // Scales income by how much shorter the time is than the unbuffed time at level 1. Continuing
    // with base 10 and decrease 0.5, a time of 4 gives 9.5 / 4 = 2.375 times the upgrade income.
    return GetUpgradeIncome() * (_evolve.ProcessingTimeBase - _evolve.ProcessingTimeDecreseRate) / time;
}

double UserMachineData::CalcTotalIncome() const {
    if (!IsOwned() || _upgrade.IncomeBase <= 0) return 0;
    return EvolveIncome();
}

double UserMachineData::Income() {
    const BuffManager& buffs = BuffManager::Instance();
    // The speed buff is already inside CalcTotalIncome through the processing time; only the
    // overall and the per-machine income buffs are applied here.
    _income = CalcTotalIncome() * buffs.GetAllBuffIncome() * buffs.GetBuffTarget(_id, AttributeType::InCome);
    return _income;
}

} // namespace Quillon
