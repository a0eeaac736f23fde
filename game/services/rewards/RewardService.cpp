/*
 * Grants rewards by passing each record to CollectReward, which hands it to the service or
 * user-data key that owns its type, adds what was granted to a result list, plays the fly-in if
 * asked and tracks the earning. Opening a chest first rolls its card amounts, spreads them over
 * managers or port-order pieces, then fills the slots left with coins or stars. Those fillers go
 * back through CollectReward, while chest cards are granted directly. The result list only
 * reports: by the time a caller reads it, the grants have been made.
 */
#include "game/services/rewards/RewardService.h"

#include "engine/base/Random.h"
#include "engine/base/Reflect.h"
#include "game/common/DebugLog.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/rewards/ChestService.h"
#include "game/services/rewards/SaturatingCast.h"
#include "game/services/rewards/TimeTravelService.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <utility>

using namespace Quillon;

namespace {

// The first line of that type (and, where given, that id and sub-id), or a new one at the end.
RewardResultData& LineFor(std::vector<RewardResultData>& result, RewardType type, const std::string* id = nullptr,
                          const std::string* subId = nullptr) {
    // A null id or sub-id is not compared, so currencies merge by type alone: Coin 50 and Coin 20
    // give one line of 70. The reference points into the vector and is good only until the next
    // line is added, so use it at once.
    for (RewardResultData& line : result) {
        if (line.RewardType != type) continue;
        if (id && line.ID != *id) continue;
        if (subId && line.SubID != *subId) continue;
        return line;
    }
    RewardResultData& line = result.emplace_back();
    line.RewardType = type;
    if (id) line.ID = *id;
    if (subId) line.SubID = *subId;
    return line;
}

void AddToKey(UserData::Key<int64_t>& key, double value) {
    // The value is cut to a whole number before it is added, so 2.9 adds 2. The key is raised
    // after it holds the new sum, so whoever is notified reads that sum.
    key.Set(SaturatingAdd(key.Value(), SaturatingCast<int64_t>(value)));
    key.Raise();
}

bool FitsUnlock(const std::string& managerId) {
    // An id without a row counts as not unlocked, and its info is never asked for.
    if (!ConfigNPCManager::Instance().Index().contains(managerId)) return false;
    auto manager = NPCManagerService::Instance().GetInfo(managerId);
    return manager && manager->FitUnlock().first;
}

// Takes a random item out of the pool, refilling it from the candidates once it has run dry, so that every
// candidate comes up once before any comes up again.
std::string DrawWithoutRepeat(std::vector<std::string>& pool, const std::vector<std::string>& candidates) {
    // Candidates must not be empty, or there is nothing to draw after the refill; the callers
    // return early in that case. With candidates A and B, the first two draws give both in some
    // order, and the third, after a refill, may give either, even the one just drawn.
    if (pool.empty()) pool = candidates;
    const int at = Random::Range(0, static_cast<int>(pool.size()));
    std::string drawn = std::move(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
    return drawn;
}

} // namespace

std::vector<std::string> RewardService::ManagerCandidates(const std::vector<std::string>& ids) {
    std::vector<std::string> candidates;
    for (const std::string& id : ids)
        if (FitsUnlock(id)) candidates.push_back(id);
    const auto& rows = ConfigNPCManager::Instance().dataArray();
    // The fallback skips the unlock test, so a card reward still pays out when no listed manager
    // fits. The list comes back empty only when the table itself is empty.
    if (candidates.empty() && !rows.empty()) candidates.push_back(rows.front().ID);
    return candidates;
}

std::vector<RewardResultData> RewardService::Collect(const std::vector<RewardData>& rewards, const Ref<Node>& fxAnchor,
                                                     bool playFX) {
    std::vector<RewardResultData> result;
    // A copy: a grant may reach a screen that owns the caller's list.
    const std::vector<RewardData> granting = rewards;
    for (const RewardData& reward : granting)
        CollectReward(result, reward.RewardType, reward.Value, reward.ID, fxAnchor, playFX);
    LogResult(result);
    return result;
}

std::vector<RewardResultData> RewardService::Collect(const std::vector<RewardOrderData>& rewards,
                                                     const Ref<Node>& fxAnchor) {
    std::vector<RewardResultData> result;
    const std::vector<RewardOrderData> granting = rewards;
    for (const RewardOrderData& reward : granting) {
        // With a Chance of 0.25 a draw of 0.3 is skipped and one of 0.25 is paid; a Chance of 1 is
        // always paid.
        if (Random::Value() > reward.Chance) continue;
        CollectReward(result, reward.RewardType, reward.Value, reward.ID, fxAnchor, true);
    }
    LogResult(result);
    // Runs after the whole list is granted, so the chest is already in the held count that
    // OpenChestAndShow takes from. Only one is opened: further chests, or the rest of a line with
    // a value above 1, stay held.
    for (const RewardResultData& line : result) {
        if (line.RewardType != RewardType::Chest) continue;
        ChestService::Instance().OpenChestAndShow(line.ID);
        break;
    }
    return result;
}

void RewardService::CollectReward(std::vector<RewardResultData>& result, RewardType rewardType, double value,
                                  const std::string& id, const Ref<Node>& fxAnchor, bool playFX) {
    // What the id means depends on the type: a chest, a manager, a port order or a token, and for
    // RandomManagerCard the name of a rarity. The coin value is passed on as a double, while the
    // other granted amounts become whole numbers on the way.
    switch (rewardType) {
    case RewardType::Coin:
        CoinManager::Instance().AddIncome(value, playFX);
        LineFor(result, rewardType).Value += value;
        break;
    case RewardType::Star:
        AddToKey(UserData::Star, value);
        LineFor(result, rewardType).Value += value;
        break;
    case RewardType::Gem:
        AddToKey(UserData::Gem, value);
        LineFor(result, rewardType).Value += value;
        break;
    case RewardType::Gold:
        AddToKey(UserData::Gold, value);
        LineFor(result, rewardType).Value += value;
        break;
    case RewardType::Food:
    case RewardType::Water:
        GrantSeaportStock(rewardType, SaturatingCast<int>(value));
        LineFor(result, rewardType).Value += value;
        break;
    case RewardType::Chest:
        ChestService::Instance().AddChest(id, SaturatingCast<int>(value));
        LineFor(result, rewardType, &id).Value += value;
        break;
    case RewardType::PortOrder:
        GrantPortOrderCard(result, id);
        break;
    case RewardType::ManagerCard:
        GrantManagerCard(result, id, SaturatingCast<int>(value));
        break;
    case RewardType::BattlePassExp:
        // Battle pass experience and the tokens below are granted without a result line, so they
        // show up in neither the returned list nor the log.
        BattlePassManager::Instance().AddExp(SaturatingCast<int>(value));
        break;
    case RewardType::TimeTravelToken:
        TimeTravelService::Instance().AddToken(id, SaturatingCast<int>(value));
        break;
    case RewardType::RandomManagerCard:
        GrantRandomManagerCards(result, id, value);
        break;
    default:
        // Exp, port-order pieces and combos are never granted here; they still fly in and count as earned.
        break;
    }
    // Comes after the switch, so the result handed to the overlay already includes this grant and
    // those before it in the same list. Tracking does not depend on playFX.
    if (playFX) ScreenPort::Get().PlayFX_Reward(rewardType, fxAnchor, id, value, result);
    TrackingManager::Instance().Track_EarnResource(TrackingPlacement::Main, value, rewardType);
}

void RewardService::GrantSeaportStock(RewardType type, int amount) {
    // Called for Food and Water only; whatever is not Food is stored as water.
    if (type == RewardType::Food)
        SeaportService::Instance().UpdateFoodInSeaportStorage(amount);
    else
        SeaportService::Instance().UpdateWaterInSeaportStorage(amount);
}

void RewardService::GrantManagerCard(std::vector<RewardResultData>& result, const std::string& managerId, int amount) {
    if (!ConfigNPCManager::Instance().Index().contains(managerId)) {
        DebugLog::LogWarning("No manager card " + managerId);
        return;
    }
    // Every card reward is a line of its own, even for a card already in the result.
    RewardResultData& line = result.emplace_back();
    line.RewardType = RewardType::ManagerCard;
    line.Value = amount;
    line.ID = managerId;
    NPCManagerService::Instance().Collect(managerId, amount);
}

void RewardService::GrantPortOrderCard(std::vector<RewardResultData>& result, const std::string& portOrderId) {
    const auto& rows = ConfigPortOrder::Instance().Index();
    auto row = rows.find(portOrderId);
    if (row == rows.end()) return;
    const int pieces = row->second.ContractPiece;
    // Gives one of each piece, numbered from 0. An order "A" with a ContractPiece of 3 yields the
    // lines "A_0", "A_1" and "A_2", each with a value of 1.
    for (int piece = 0; piece < pieces; ++piece) {
        PortOrderService::Instance().CollectPart(row->second, piece, 1);
        const std::string pieceId = portOrderId + "_" + std::to_string(piece);
        LineFor(result, RewardType::PortOrderPiece, &pieceId).Value += 1;
    }
}

void RewardService::GrantRandomManagerCards(std::vector<RewardResultData>& result, std::string_view rarityName,
                                            double value) {
    std::vector<std::string> ofRarity;
    const auto& groups = ConfigNPCManager::Instance().Group<&ConfigNPCManagerData::Rarity>();
    // An unknown rarity name, or a rarity without managers, leaves the list empty, and
    // ManagerCandidates then falls back to the table's first manager.
    if (auto rarity = EnumFromName<Rarity>(rarityName)) {
        if (auto group = groups.find(*rarity); group != groups.end())
            for (const ConfigNPCManagerData& row : group->second)
                ofRarity.push_back(row.ID);
    }
    const std::vector<std::string> candidates = ManagerCandidates(ofRarity);
    if (candidates.empty()) return;
    std::vector<std::string> pool = candidates;
    // A fraction is rounded up to a whole card, so 2.3 makes three draws; zero, a negative value
    // or NaN makes none.
    const double draws = value > 0 ? std::ceil(value) : 0;
    for (double n = 0; n < draws; ++n) {
        const std::string card = DrawWithoutRepeat(pool, candidates);
        LineFor(result, RewardType::ManagerCard, &card).Value += 1;
        NPCManagerService::Instance().Collect(card, 1);
    }
}

std::vector<RewardResultData> RewardService::OpenChest(const std::string& id) {
    std::vector<RewardResultData> result;
    const auto& rows = ConfigChest::Instance().Index();
    auto found = rows.find(id);
    if (found == rows.end()) return result;
    // A copy, so the rest of the opening does not lean on the table's entry while grants run other
    // services.
    const ConfigChestData row = found->second;

    std::vector<int> amounts = RollCardAmounts(row);
    switch (row.ChestType) {
    case ChestType::Free:
    case ChestType::Premium:
    case ChestType::Biz:
        RollManagerCards(result, row, amounts);
        break;
    case ChestType::PortOrder:
        RollPortOrderCards(result, amounts);
        break;
    default:
        break;
    }
    // Each card amount uses up one slot. With a MaxRewardSlotAmount of 5 and amounts {3, 2}, three
    // slots are left; with no amounts, all five are. A result of zero or less fills nothing.
    FillRemainingSlots(result, row, row.MaxRewardSlotAmount - static_cast<int>(amounts.size()));
    LogResult(result);
    return result;
}

std::vector<int> RewardService::RollCardAmounts(const ConfigChestData& row) const {
    // A row whose ranges are not pairs, or that admits no combination, holds no cards.
    if (row.CardAmountRandomRange.size() < 2 || row.CardTypeAmountRandomRange.size() < 2) return {};
    auto combos = GameUtilities::GetCombination(row.CardAmountRandomRange[0], row.CardAmountRandomRange[1],
                                                row.CardTypeAmountRandomRange[0], row.CardTypeAmountRandomRange[1],
                                                row.CardValue);
    if (combos.empty()) return {};
    // Picks a key of the map first and then one of its ways, so keys are equally likely however
    // many ways they have. With one way under the first key and four under the second, the lone
    // way comes up half the time and each of the four one time in eight.
    auto total = combos.begin();
    std::advance(total, Random::Range(0, static_cast<int>(combos.size())));
    const auto& ways = total->second;
    if (ways.empty()) return {};
    return ways[static_cast<size_t>(Random::Range(0, static_cast<int>(ways.size())))];
}

void RewardService::RollManagerCards(std::vector<RewardResultData>& result, const ConfigChestData& row,
                                     const std::vector<int>& amounts) {
    if (amounts.empty()) return;
    const std::vector<std::string> candidates = ManagerCandidates(row.CardIDRandomRange);
    if (candidates.empty()) return;
    // The pool lasts across the amounts, so they go to different managers until the candidates run
    // out. With two candidates and amounts {4, 2, 1}, the third goes to a manager already drawn
    // and is added to that line.
    std::vector<std::string> pool = candidates;
    for (int amount : amounts) {
        const std::string card = DrawWithoutRepeat(pool, candidates);
        NPCManagerService::Instance().Collect(card, amount);
        LineFor(result, RewardType::ManagerCard, &card).Value += amount;
    }
}

void RewardService::RollPortOrderCards(std::vector<RewardResultData>& result, const std::vector<int>& amounts) {
    std::vector<std::pair<std::string, int>> pool;
    for (int amount : amounts) {
        // Asked for again whenever the pool runs dry, so the same piece can come up more than once
        // in a chest. When nothing can drop, the amount is passed over without a line.
        if (pool.empty()) pool = PortOrderService::Instance().GetPortCardsCanDrop();
        if (pool.empty()) continue;
        const int at = Random::Range(0, static_cast<int>(pool.size()));
        // Copied out of the pool, because the entry is erased on the next line.
        const auto [cardId, piece] = pool[static_cast<size_t>(at)];
        pool.erase(pool.begin() + at);
        const auto& cards = ConfigPortOrder::Instance().Index();
        if (auto card = cards.find(cardId); card != cards.end())
            PortOrderService::Instance().CollectPart(card->second, piece, amount);
        const std::string subId = std::to_string(piece);
        // Keyed by card and piece together, so different pieces of one card keep separate lines
        // and a repeated piece adds to its own.
        LineFor(result, RewardType::PortOrderPiece, &cardId, &subId).Value += amount;
    }
}

void RewardService::FillRemainingSlots(std::vector<RewardResultData>& result, const ConfigChestData& row, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        // The upper bound is exclusive, so this draws 0 or 1: coins on 1, stars on 0. A slot whose
        // kind the row does not configure stays empty and is not drawn again.
        if (Random::Range(0, 2) == 1) {
            if (row.Coin < 1) continue;
            // Late in the game the income times the minutes is beyond any integer: cut it in double.
            const double coins = std::trunc(CoinManager::Instance().IncomePerMin() * row.Coin);
            CollectReward(result, RewardType::Coin, coins, "", {}, false);
            continue;
        }
        if (row.StarRandomRange.size() < 2) continue;
        // The added 1 makes the row's upper end reachable: {2, 5} draws 2, 3, 4 or 5.
        const int drawn = Random::Range(row.StarRandomRange[0], row.StarRandomRange[1] + 1);
        // The buff multiplies the drawn number before the cut, so 5 stars at a total of 1.5 become
        // 7.5 and then 7.
        const int stars = SaturatingCast<int>(GetStarBuff(drawn));
        CollectReward(result, RewardType::Star, stars, "", {}, false);
    }
}

double RewardService::GetStarBuff(double baseStar) const {
    // The total counts only when a buff was found; otherwise the base comes back unchanged.
    auto [found, total] = BuffManager::Instance().GetBuff(BuffEffect::BizMiner);
    return found ? baseStar * total : baseStar;
}

void RewardService::PlayFX_BuyItem(const std::string& info) { ScreenPort::Get().PlayFX_IAP(info); }

void RewardService::LogResult(const std::vector<RewardResultData>& result) const {
    // An empty result still logs the heading, which shows that a grant ran and gave no lines.
    std::string summary = "Reward result:";
    for (const RewardResultData& line : result)
        summary += fmt::format(" {} {} {} {};", EnumName(line.RewardType), line.Value, line.ID, line.SubID);
    DebugLog::Log(summary);
}
