/*
 * Decides which port-order cards can be collected, upgraded or dropped, and carries out the
 * collecting and upgrading. Availability comes from the owned maps and the completed seaport
 * missions, holdings from UserData::PortOrderData, and levels and prices from the config tables.
 * IsAvailable feeds both CanCollect and the drop lists, while NextLevel and CanPay together decide
 * an upgrade and its badge. Collect and Upgrade repeat their own checks, so a caller need not ask
 * first.
 */
#include "game/services/seaport/PortOrderService.h"

#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>
#include <optional>

using namespace Quillon;

namespace {
PortOrderData& Cards() { return *UserData::PortOrderData.Value(); }

// Callers rely on the order of these rows: Collect takes the first as the starting level and
// GetMaxLevel the last as the top one, so the table must list a card's levels in ascending order.
std::vector<ConfigPortOrderUpgradeData> LevelRows(const std::string& id) {
    return ConfigPortOrderUpgrade::Instance().Query([&](const auto& row) { return row.PortOrderID == id; });
}

std::optional<ConfigPortOrderUpgradeData> LevelRow(const std::string& id, int level) {
    for (const auto& row : LevelRows(id))
        if (row.Level == level) return row;
    return std::nullopt;
}

bool SeaportComplete() { return UserData::SeaportData.Value()->BuildSeaportComplete; }

bool CanPay(const ConfigPortOrderUpgradeData& row) {
    return CoinManager::Instance().TotalCoin() >= row.RequireCoin && UserData::Gold.Value() >= row.RequireGold;
}

// The owned card's next level row, when it is below its top level and every part is held.
std::optional<ConfigPortOrderUpgradeData> NextLevel(const std::string& id) {
    const auto& cards = Cards();
    auto card = cards.PortOrders().find(id);
    if (card == cards.PortOrders().end()) return std::nullopt;
    int next = card->second->Level() + 1;
    // A card at level 4 with top level 5 asks for row 5; at level 5 next is 6 and the answer is
    // empty.
    if (next > card->second->MaxLevel() || !cards.EnoughPiece(id)) return std::nullopt;
    return LevelRow(id, next);
}
} // namespace

// ---- Collecting ---------------------------------------------------------------------------------------------------

bool PortOrderService::CanCollect(const ConfigPortOrderData& configPortOrderData) {
    const auto& rows = ConfigPortOrder::Instance().Index();
    // The table's own row is looked up and used from here on, so only the ID of the argument
    // counts.
    auto row = rows.find(configPortOrderData.ID);
    if (row == rows.end() || !IsAvailable(row->second)) return false;
    if (!row->second.NeedPartToCollect) return true;
    return Cards().CanCollect(row->second.ID);
}

void PortOrderService::Collect(const ConfigPortOrderData& configPortOrderData,
                               const std::function<void()>& onComplete) {
    if (!CanCollect(configPortOrderData) || Cards().Owner.contains(configPortOrderData.ID)) return;
    auto levels = LevelRows(configPortOrderData.ID);
    // A card without level rows has no starting level, so it is not collected.
    if (levels.empty()) return;
    Cards().Collect(configPortOrderData.ID, levels.front().Level);
    if (onComplete) onComplete();
}

void PortOrderService::CollectPart(const ConfigPortOrderData& configPortOrderData, int partIndex, int amount) {
    Cards().CollectPart(configPortOrderData.ID, partIndex, amount);
}

// ---- Levelling ----------------------------------------------------------------------------------------------------

bool PortOrderService::CanUpgrade(const ConfigPortOrderData& configPortOrderData) const {
    auto next = NextLevel(configPortOrderData.ID);
    return next && CanPay(*next);
}

int PortOrderService::GetMaxLevel(const ConfigPortOrderData& configPortOrderData) const {
    auto levels = LevelRows(configPortOrderData.ID);
    return levels.empty() ? 0 : levels.back().Level;
}

void PortOrderService::Upgrade(const ConfigPortOrderData& configPortOrderData,
                               const std::function<void()>& onComplete) {
    if (!CanUpgrade(configPortOrderData)) return;
    // Copied before anything is paid: once the card has been raised, NextLevel would answer for
    // the level after this one.
    ConfigPortOrderUpgradeData row = *NextLevel(configPortOrderData.ID);
    // Coins and Gold are both checked above, so the coins cannot fail here.
    if (!CoinManager::Instance().UseIncome(row.RequireCoin)) return;
    UserData::Gold.Set(UserData::Gold.Value() - row.RequireGold);
    UserData::Gold.Raise();
    Cards().Upgrade(configPortOrderData.ID, row.Level);
    if (onComplete) onComplete();
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::UnlockEvolvePortOrder);
}

// ---- Drops --------------------------------------------------------------------------------------------------------

bool PortOrderService::IsAvailable(const ConfigPortOrderData& configPortOrderData) const {
    const auto& maps = UserData::MapData.Value()->Owner;
    // The match is exact: owning some other map, even a later one, does not make the card
    // available.
    bool reached = std::any_of(maps.begin(), maps.end(),
                               [&](const auto& map) { return map.second.MapId == configPortOrderData.UnlockAtMap; });
    if (!reached) return false;
    // Mission 0 stands for no dependency.
    if (configPortOrderData.DependencyMissionID == 0) return true;
    const auto& missions = UserData::SeaportData.Value()->MissionsCompleted;
    return std::find(missions.begin(), missions.end(), configPortOrderData.DependencyMissionID) != missions.end();
}

std::vector<ConfigPortOrderData> PortOrderService::GetPortsCanDrop() const {
    return ConfigPortOrder::Instance().Query([this](const auto& row) { return IsAvailable(row); });
}

std::vector<std::pair<std::string, int>> PortOrderService::GetPortCardsCanDrop() const {
    // A card with ContractPiece 3 adds (id, 0), (id, 1) and (id, 2); the int is a part index, not
    // an amount.
    std::vector<std::pair<std::string, int>> parts;
    for (const auto& card : GetPortsCanDrop())
        for (int part = 0; part < card.ContractPiece; ++part)
            parts.emplace_back(card.ID, part);
    return parts;
}

// ---- Badges -------------------------------------------------------------------------------------------------------

bool PortOrderService::CanUpgradeAnyPortOrder() const {
    if (!SeaportComplete()) return false;
    const auto& cards = Cards().PortOrders();
    // The same test as CanUpgrade, made from the owned cards' ids and ended at the first hit.
    return std::any_of(cards.begin(), cards.end(), [](const auto& card) {
        auto next = NextLevel(card.first);
        return next && CanPay(*next);
    });
}

bool PortOrderService::CanUnlockAnyPortOrder() {
    if (!SeaportComplete()) return false;
    const auto& rows = ConfigPortOrder::Instance().Index();
    // The card ids first: CanCollect may add part counters.
    std::vector<std::string> looked;
    for (const auto& [id, parts] : Cards().OwnerPart)
        if (!Cards().Owner.contains(id)) looked.push_back(id);
    for (const auto& id : looked) {
        auto row = rows.find(id);
        // An id without a table row is skipped.
        if (row != rows.end() && CanCollect(row->second)) return true;
    }
    return false;
}
