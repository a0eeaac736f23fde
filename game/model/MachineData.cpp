/*
 * Runs building, upgrading and evolving of machines, keeping the saved lists and the cached
 * wrappers in step. A paid change checks that it is allowed, pays, writes the saved level and the
 * wrapper, and raises the key last, so listeners see the finished state. The wrappers answer what
 * a step costs and whether it is possible; the levels that persist are in OwnerLevel. Wrappers are
 * made on demand, and making one publishes buffs, which can call back into this object.
 */
#include "game/model/MachineData.h"

#include "game/data/ConfigMachine.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/CoinManager.h"

#include <algorithm>

namespace Quillon {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

void MachineData::Init() {
    // The buffs published while wrappers are made may be heard by code that reads Owner.
    const std::vector<std::string> owned = Owner;
    for (const std::string& id : owned)
        InsertOrUpdateNpcManager(id, SavedLevel(id));
}

std::shared_ptr<UserMachineData> MachineData::InsertOrUpdateNpcManager(const std::string& id, MachineLevel level) {
    // The same wrapper is kept and changed, so code already holding the pointer sees the new
    // levels.
    if (auto cached = _machines.find(id); cached != _machines.end()) {
        cached->second->SetLevel(level);
        return cached->second;
    }
    auto machine = std::make_shared<UserMachineData>(id, level);
    _machines.insert_or_assign(id, machine);
    // Only now: whoever hears the buffs may ask for this machine.
    machine->PublishFollowBuffs();
    return machine;
}

std::shared_ptr<UserMachineData> MachineData::InsertOrUpdateNpcManager(const std::string& id) {
    return InsertOrUpdateNpcManager(id, MachineLevel{1, 1});
}

bool MachineData::CanBuild(const std::string& id) const {
    if (IsOwned(id)) return false;
    const auto& rows = ConfigMachine::Instance().Index();
    auto row = rows.find(id);
    if (row == rows.end()) return false;
    return CoinManager::Instance().TotalCoin() >= row->second.Coin;
}

void MachineData::Build(const std::string& id) {
    if (!CanBuild(id)) return;
    // Nothing has changed yet, so a refused payment leaves the machine unbuilt.
    if (!Pay(ConfigMachine::Instance().Index().at(id).Coin)) return;
    Collect(id);
}

// Owner is appended to without a duplicate check: calling this for an owned machine would list it
// twice and put it back to (1, 1).
void MachineData::Collect(const std::string& id) {
    Owner.push_back(id);
    OwnerLevel.insert_or_assign(id, MachineLevel{1, 1});
    if (!Contains(Opened, id)) Opened.push_back(id);
    InsertOrUpdateNpcManager(id, MachineLevel{1, 1});
    UserData::MachineData.Raise();
}

bool MachineData::CanUprade(const std::string& id) {
    auto machine = GetOwnedMachine(id);
    return machine && machine->CanUpgrade();
}

void MachineData::Upgrade(const std::string& id) {
    if (!CanUprade(id)) return;
    // The cost is read before the level rises, so it is the price at the present level.
    if (!Pay(GetOwnedMachine(id)->CostUpgrade())) return;
    MachineLevel level = SavedLevel(id);
    // Only the first number moves: (4, 2) becomes (5, 2).
    SetLevel(id, {level.first + 1, level.second});
    UserData::MachineData.Raise();
}

bool MachineData::CanUpgradeEvolve(const std::string& id) {
    auto machine = GetOwnedMachine(id);
    return machine && machine->CanUpgradeEvolve();
}

bool MachineData::CanEvolve(const std::string& id) {
    auto machine = GetOwnedMachine(id);
    return machine && machine->CanEvolve();
}

bool MachineData::CanUpgradeEvolveOrEvolve(const std::string& id) { return CanUpgradeEvolve(id) || CanEvolve(id); }

// The plain evolve step is tried first; Evolve runs only when that is not possible. Either way one
// call pays once and adds one evolve level, as (12, 3) to (12, 4).
void MachineData::UpgradeEvolve(const std::string& id) {
    if (!CanUpgradeEvolve(id)) {
        if (CanEvolve(id)) Evolve(id);
        return;
    }
    if (!Pay(GetOwnedMachine(id)->CostEvolve())) return;
    MachineLevel level = SavedLevel(id);
    SetLevel(id, {level.first, level.second + 1});
    UserData::MachineData.Raise();
}

void MachineData::Evolve(const std::string& id) {
    if (!CanEvolve(id)) return;
    if (!Pay(GetOwnedMachine(id)->CostEvolve())) return;
    MachineLevel level = SavedLevel(id);
    SetLevel(id, {level.first, level.second + 1});
    UserData::MachineData.Raise();
}

std::shared_ptr<UserMachineData> MachineData::GetOwnedMachine(const std::string& id) {
    if (!IsOwned(id)) return nullptr;
    if (auto cached = _machines.find(id); cached != _machines.end()) return cached->second;
    // Owned before Init made the wrappers.
    return InsertOrUpdateNpcManager(id, SavedLevel(id));
}

std::shared_ptr<UserMachineData> MachineData::GetMachine(const std::string& id) {
    if (IsOwned(id)) return GetOwnedMachine(id);
    // The wrapper stays in the cache, so Machines() can also hold machines that are not owned.
    return InsertOrUpdateNpcManager(id);
}

std::pair<std::string, std::string> MachineData::GetBestAndLeastMargin() {
    std::pair<std::string, std::string> found;
    double best = 0;
    double least = 0;
    bool first = true;
    // Copied as in Init, because GetOwnedMachine may make a wrapper and publish buffs.
    const std::vector<std::string> owned = Owner;
    for (const std::string& id : owned) {
        auto machine = GetOwnedMachine(id);
        if (!machine || machine->MachineType() == ::MachineType::Packing) continue;
        double income = machine->Income();
        // The first machine counted sets both ends, so a lone machine is both best and least.
        // Incomes 5, 9, 5 give the second as best and the first as least; with none counted both
        // ids stay empty.
        if (first || income > best) best = income, found.first = id;
        if (first || income < least) least = income, found.second = id;
        first = false;
    }
    return found;
}

// Wrappers still held elsewhere live on but are detached: later changes go to newly made ones.
void MachineData::Clear() {
    Owner.clear();
    OwnerLevel.clear();
    _machines.clear();
}

// Sets the levels as given, without payment or a range check, and builds the machine if needed.
void MachineData::CheatLevel(const std::string& id, int upgradeLevel, int evolveLevel) {
    if (!IsOwned(id)) Owner.push_back(id);
    if (!Contains(Opened, id)) Opened.push_back(id);
    SetLevel(id, {upgradeLevel, evolveLevel});
    UserData::MachineData.Raise();
}

bool MachineData::IsOwned(const std::string& id) const { return Contains(Owner, id); }

MachineLevel MachineData::SavedLevel(const std::string& id) const {
    auto saved = OwnerLevel.find(id);
    return saved == OwnerLevel.end() ? MachineLevel{1, 1} : saved->second;
}

// The saved level is written first, so a listener woken by a new wrapper's buffs already reads the
// new value from SavedLevel.
void MachineData::SetLevel(const std::string& id, MachineLevel level) {
    OwnerLevel.insert_or_assign(id, level);
    InsertOrUpdateNpcManager(id, level);
}

bool MachineData::Pay(double cost) const { return CoinManager::Instance().UseIncome(cost); }

} // namespace Quillon
