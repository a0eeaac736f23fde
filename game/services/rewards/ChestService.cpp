/*
 * Keeps the count of chests held per id in UserData::ChestData and raises that key after changing
 * it. A bought, added or free chest goes through RewardService::Collect, which calls back into
 * AddChest here; opening goes through RewardService::OpenChest, which rolls and grants the
 * contents before the count is lowered. The free chest's daily state sits in the same record.
 */
#include "game/services/rewards/ChestService.h"

#include "engine/base/Time.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/rewards/SaturatingCast.h"

using namespace Quillon;

namespace {
// A reward record lets a new chest go through RewardService::Collect, to be tracked and logged
// like other rewards.
std::vector<RewardData> OneChest(std::string id) {
    RewardData chest;
    chest.RewardType = RewardType::Chest;
    chest.Value = 1;
    chest.ID = std::move(id);
    return {chest};
}
} // namespace

void ChestService::AddChest(const std::string& id, int amount) {
    auto chests = UserData::ChestData.Value();
    int& held = chests->Owner.GetOrAdd(id);
    held = SaturatingAdd(held, amount);
    UserData::ChestData.Raise();
}

std::optional<std::vector<RewardResultData>> ChestService::OpenChest(const std::string& id) {
    const auto& rows = ConfigChest::Instance().Index();
    auto row = rows.find(id);
    if (row == rows.end()) return std::nullopt;
    const ChestType type = row->second.ChestType;
    {
        // An entry stays at 0 once its last chest is opened, so a count of 0 is refused just like
        // a missing entry.
        auto chests = UserData::ChestData.Value();
        auto held = chests->Owner.find(id);
        if (held == chests->Owner.end() || held->second <= 0) return std::nullopt;
    }
    auto contents = RewardService::Instance().OpenChest(id);
    // Looked up again: the grants raise other keys, whose observers may have touched the chests.
    auto chests = UserData::ChestData.Value();
    if (auto held = chests->Owner.find(id); held != chests->Owner.end()) held->second -= 1;
    UserData::ChestData.Raise();
    TrackingManager::Instance().Track_OpenChest(TrackingPlacement::Main, type);
    return contents;
}

bool ChestService::BuyChest(const std::string& id) {
    const auto& rows = ConfigChest::Instance().Index();
    auto row = rows.find(id);
    if (row == rows.end()) return false;
    const int64_t price = row->second.Cost;
    if (UserData::Gem.Value() < price) {
        RewardService::Instance().PlayFX_BuyItem("Insufficient Gem!!!");
        return false;
    }
    // Both refusals come first, so gems are taken only for a chest with a row; a balance equal to
    // the price is enough.
    UserData::Gem.Set(UserData::Gem.Value() - price);
    UserData::Gem.Raise();
    TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, static_cast<double>(price),
                                                    RewardType::Gem);
    RewardService::Instance().Collect(OneChest(id), {}, false);
    return true;
}

void ChestService::OpenChestAndShow(const std::string& id) {
    auto contents = OpenChest(id);
    if (!contents) return;
    ScreenPort::Get().ShowOpenChest(*contents);
}

void ChestService::AddAndOpenChest(const std::string& id) {
    RewardService::Instance().Collect(OneChest(id), {}, true);
    OpenChestAndShow(id);
}

void ChestService::CheckResetFreeChestAds() {
    const int64_t now = Time::NowLocalTicks();
    auto chests = UserData::ChestData.Value();
    // Returns until the stored midnight has passed. The first call after it restores the day's
    // chests and sets the timer to now, so no wait carries over.
    if (chests->FreeChestAdsInShopResetTicks >= now) return;
    chests->FreeChestAdsInShopResetTicks = ticks::NextMidnight(now);
    chests->FreeChestAdsInShopAvailable = FREE_CHESTS_A_DAY;
    chests->FreeChestAdsInShopTimer = now;
    UserData::ChestData.Raise();
}

std::optional<std::vector<RewardResultData>> ChestService::OpenFreeChestAds() {
    RewardService::Instance().Collect(OneChest(FREE_CHEST_ID), {}, false);
    auto contents = OpenChest(FREE_CHEST_ID);
    // Read after both calls, which raise this key themselves. An opening at 10:00 sets the timer
    // to 10:30.
    auto chests = UserData::ChestData.Value();
    chests->FreeChestAdsInShopAvailable -= 1;
    chests->FreeChestAdsInShopTimer = Time::NowLocalTicks() + FREE_CHEST_MINUTES_APART * ticks::PerMinute;
    UserData::ChestData.Raise();
    return contents;
}
