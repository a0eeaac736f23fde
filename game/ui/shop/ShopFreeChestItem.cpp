/*
 * Shows each frame whether the free chest can be claimed, and plays the rewarded ad that opens it.
 * Everything it shows comes from the saved chest data, which ChestService checks for a reset
 * before it is read. The item keeps no timer of its own.
 */
#include "game/ui/shop/ShopFreeChestItem.h"

#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "game/common/GameUtilities.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/rewards/ChestService.h"
#include "game/ui/chest/Screen_OpenChestView.h"

REGISTER_COMPONENT(ShopFreeChestItem)

using Quillon::UserData;

void ShopFreeChestItem::Init() {
    ShopChestItem::Init();
    // Written after the base's Init, so that this label is the one that stands.
    if (_price) _price->Value = "FREE";
}

void ShopFreeChestItem::OnUpdate(float) {
    // Must come before the read below, so that the frame works from the checked counts.
    ChestService::Instance().CheckResetFreeChestAds();
    const auto chests = UserData::ChestData.Value();
    if (!chests) return;
    const int64_t now = Time::NowLocalTicks();
    auto show = [](const Ref<Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    };
    auto timer = [this](const std::string& text) {
        if (_timerText) _timerText->Value = text;
    };
    // The day's allowance is tested before the gap between ads: with none left, the wait that
    // counts is the one to the reset.
    if (chests->FreeChestAdsInShopAvailable <= 0) {
        timer(GameUtilities::TicksToClock(chests->FreeChestAdsInShopResetTicks - now));
        show(_watchAdsBtn, false);
        return;
    }
    const int64_t remaining = chests->FreeChestAdsInShopTimer - now;
    if (remaining >= 1) {
        timer(GameUtilities::TicksToClock(remaining));
        show(_watchAdsBtn, false);
        return;
    }
    timer("00:00:00");
    if (_dailyChestCountText)
        _dailyChestCountText->Value =
            TextFormat::Format("{0}/5", ChestService::FREE_CHESTS_A_DAY - chests->FreeChestAdsInShopAvailable);
    // A free chest already held is opened with the open button instead.
    auto held = chests->Owner.find(ChestService::FREE_CHEST_ID);
    // A missing entry and a count of 0 both mean none held.
    show(_watchAdsBtn, held == chests->Owner.end() || held->second <= 0);
}

void ShopFreeChestItem::ClickBuy() {
    // The callback captures nothing from the item, so it does not matter whether the item still
    // exists when the ad ends.
    AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::FreeDailyChest, [] {
        if (auto contents = ChestService::Instance().OpenFreeChestAds()) Screen_OpenChestView::Open(*contents);
    });
}
