/*
 * Keeps the owned port-order cards, their levels and their part counters, and builds a wrapper per
 * owned card that holds its stats from the tables. Collecting, upgrading and adding parts change
 * the saved dictionaries and raise the key, and a new level is then passed to the wrapper, which
 * looks up the matching level row. Init mends the record before it makes any wrapper, because the
 * wrapper's constructor looks the card up without a fallback. Part counters are made on first
 * need, one for each index below the card's ContractPiece.
 */
#include "game/model/PortOrderData.h"

#include "game/common/DebugLog.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"

#include <algorithm>
#include <vector>

namespace Quillon {

namespace {
std::vector<ConfigPortOrderUpgradeData> LevelRows(const std::string& id) {
    return ConfigPortOrderUpgrade::Instance().Query([&](const auto& row) { return row.PortOrderID == id; });
}

void Report(const std::string& what) { DebugLog::LogWarning("Save mended: PortOrderData: " + what); }
} // namespace

// ---- PortOrderBase ------------------------------------------------------------------------------------------------

PortOrderBase::PortOrderBase(std::string id) : _id(std::move(id)) {
    // Throws for an id without a row, which is why Mend drops such cards from Owner before the
    // wrappers are made.
    const auto& row = ConfigPortOrder::Instance().Index().at(_id);
    _rarity = row.Rarity;
    _maxPiece = row.ContractPiece;
    _loadTime = row.LoadTime;
    _timeTravel = row.TimeTravel;
    _rewardGold = row.RewardGold;
    _rewardCoin = row.RewardCoin;
    auto levels = LevelRows(_id);
    if (!levels.empty()) _maxLevel = levels.back().Level;
    for (const auto& stage : ConfigPortOrderStage::Instance().dataArray()) {
        if (stage.PortOrderID != _id) continue;
        // Summed over the stages: two stages that require 10 and 20 give 30 for the card.
        _requireProduct += stage.RequireProduct;
        _requireFood += stage.RequireFood;
        _requireWater += stage.RequireWater;
    }
}

void PortOrderBase::Rebuild() {
    for (const auto& row : LevelRows(_id)) {
        if (row.Level != _level) continue;
        _rewardExp = row.Exp;
        _coinMultiplier = row.CoinMultiplier;
        _goldMultiplier = row.GoldMultiplier;
        _gemMultiplier = row.GemMultiplier;
        return;
    }
}

void PortOrderBase::UpdateData(int level) {
    SetLevel(level);
    Rebuild();
}

int PortOrderBase::CurrentPiece() const {
    auto data = UserData::PortOrderData.Value();
    if (!data) return 0;
    auto parts = data->OwnerPart.find(_id);
    if (parts == data->OwnerPart.end()) return 0;
    // Counts the different parts held, not the copies: counters of 3, 0 and 1 give 2.
    return static_cast<int>(
        std::count_if(parts->second.begin(), parts->second.end(), [](const auto& part) { return part.second > 0; }));
}

// ---- PortOrderData ------------------------------------------------------------------------------------------------

void PortOrderData::Init() {
    if (Mend()) UserData::PortOrderData.Raise();
    for (const auto& [id, level] : Owner)
        InsertOrUpdatePortOrder(id, level);
}

void PortOrderData::InsertOrUpdatePortOrder(const std::string& id, int level) {
    auto it = _portOrders.find(id);
    // The wrapper is made once and later only updated, so pointers to it stay valid across
    // upgrades.
    if (it == _portOrders.end()) it = _portOrders.insert_or_assign(id, std::make_shared<UserPortOrder>(id)).first;
    it->second->UpdateData(level);
}

void PortOrderData::InitOwnerPart(const std::string& id) {
    // Counters that exist are left alone; a second call neither resets them nor raises the key.
    if (OwnerPart.contains(id)) return;
    OrderedMap<int, int> parts;
    int count = ConfigPortOrder::Instance().Index().at(id).ContractPiece;
    for (int part = 0; part < count; ++part)
        parts.insert_or_assign(part, 0);
    OwnerPart.insert_or_assign(id, std::move(parts));
    UserData::PortOrderData.Raise();
}

void PortOrderData::UseOneOfEachPart(const std::string& id) {
    auto parts = OwnerPart.find(id);
    if (parts == OwnerPart.end()) return;
    // Expects the caller to have checked that each part is held, since the counters are lowered
    // without a test.
    for (auto& part : parts->second)
        part.second -= 1;
}

bool PortOrderData::CanCollect(const std::string& id) {
    InitOwnerPart(id);
    // The call above guarantees the entry. A card that needs parts and got its counters just now
    // answers false, as they all start at 0.
    const auto& parts = OwnerPart.at(id);
    return std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part.second > 0; });
}

bool PortOrderData::EnoughPiece(const std::string& id) const {
    if (!Owner.contains(id)) return false;
    auto parts = OwnerPart.find(id);
    // Without counters nothing has been collected, which is enough only for a card that has no
    // parts. Being const, this query does not make them.
    if (parts == OwnerPart.end()) return ConfigPortOrder::Instance().Index().at(id).ContractPiece == 0;
    return std::all_of(parts->second.begin(), parts->second.end(), [](const auto& part) { return part.second >= 1; });
}

void PortOrderData::Collect(const std::string& id, int level) {
    Owner.insert_or_assign(id, level);
    // Comes before the parts are used, so that UseOneOfEachPart finds counters to lower.
    InitOwnerPart(id);
    if (ConfigPortOrder::Instance().Index().at(id).NeedPartToCollect) UseOneOfEachPart(id);
    UserData::PortOrderData.Raise();
    InsertOrUpdatePortOrder(id, level);
}

void PortOrderData::Upgrade(const std::string& id, int level) {
    Owner.insert_or_assign(id, level);
    UseOneOfEachPart(id);
    UserData::PortOrderData.Raise();
    InsertOrUpdatePortOrder(id, level);
}

void PortOrderData::CollectPart(const std::string& id, int partIndex, int amount) {
    InitOwnerPart(id);
    auto& parts = OwnerPart.at(id);
    auto part = parts.find(partIndex);
    // An index outside the card is logged and not added, since a further counter would have to be
    // filled too before the card counts as complete.
    if (part == parts.end()) {
        DebugLog::LogError("CollectPart: card " + id + " has no part " + std::to_string(partIndex));
        return;
    }
    part->second += amount;
    UserData::PortOrderData.Raise();
}

bool PortOrderData::Mend() {
    const auto& cards = ConfigPortOrder::Instance().Index();
    bool changed = false;
    std::vector<std::string> unknown;
    for (auto& [id, level] : Owner) {
        if (!cards.contains(id)) {
            // Erased after the loop, because removing an entry here would disturb the iteration.
            unknown.push_back(id);
            continue;
        }
        auto levels = LevelRows(id);
        if (levels.empty()) continue;
        // Takes the first and last level rows as the bounds, so the rows must stand in ascending
        // order: with rows 1 to 5, a saved 9 becomes 5.
        int clamped = std::clamp(level, levels.front().Level, levels.back().Level);
        if (clamped == level) continue;
        Report("level of " + id + " clamped");
        level = clamped;
        changed = true;
    }
    for (const auto& id : unknown) {
        Report("card " + id + " has no row");
        Owner.erase(id);
        changed = true;
    }
    unknown.clear();
    for (auto& [id, parts] : OwnerPart) {
        auto row = cards.find(id);
        if (row == cards.end()) {
            unknown.push_back(id);
            continue;
        }
        // MendParts stands on the left of the or, so it still runs once an earlier card has set
        // changed.
        changed = MendParts(id, parts, row->second.ContractPiece) || changed;
    }
    for (const auto& id : unknown) {
        Report("parts of " + id + " have no card");
        OwnerPart.erase(id);
        changed = true;
    }
    return changed;
}

bool PortOrderData::MendParts(const std::string& id, OrderedMap<int, int>& parts, int count) {
    bool changed = false;
    std::vector<int> beyond;
    // For a card of 3 parts the indices 0, 1 and 2 stay, and a saved 3 or -1 goes.
    for (const auto& [part, held] : parts)
        if (part < 0 || part >= count) beyond.push_back(part);
    for (int part : beyond) {
        Report("part " + std::to_string(part) + " of " + id + " is beyond the card");
        parts.erase(part);
        changed = true;
    }
    // A missing counter would let the card pass as complete without that part, because the checks
    // look only at the counters present.
    for (int part = 0; part < count; ++part) {
        if (parts.contains(part)) continue;
        Report("part " + std::to_string(part) + " of " + id + " was missing");
        parts.insert_or_assign(part, 0);
        changed = true;
    }
    return changed;
}

} // namespace Quillon
