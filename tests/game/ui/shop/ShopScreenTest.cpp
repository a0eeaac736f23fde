// The shop over the real tables and assets, driven by taps: chests bought with gems and opened on the chest screen,
// the free chest of the day through the ad (watched, skipped), its waits and daily reset, the free gems and their
// midnight, time-travel tokens bought and used at once, the tooltips, a shelf left out by its condition, and the
// pictures.
#include "../../../engine/render/GlTestContext.h"
#include "../rewards/RewardsScreenFixture.h"

#include "game/platform/InstallPlatform.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/ui/chest/Screen_OpenChestView.h"
#include "game/ui/main/MainUIShopButton.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/shop/Screen_ShopView.h"
#include "game/ui/shop/ShopFreeChestItem.h"
#include "game/ui/shop/ShopFreeGemItem.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopTimeTravelItem.h"

using Quillon::UserData;

namespace {
// Runs the shop with the local ad network. The constructor installs the platform before it starts
// the ads, then gives the network up to ten frames to have a rewarded ad ready, stopping as soon
// as one is. The top bar is shown because the tooltips live on it, not on the shop.
struct ShopScreenTest : RewardsScreenFixture {
    ShopScreenTest() {
        InstallPlatform(scene);
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        AdsManager::Instance().Init("player-1", true, false, false);
        for (int i = 0; i < 10 && !AdsManager::Instance().IsRewardedAdsAvailable(); ++i)
            Frame();
    }

    Screen_ShopView& Open() {
        Screen_ShopView::Show(ShowType::Change, ViewLayerType::Main, {});
        RunFor(0.4f);
        auto* screen = Screen_ShopView::Find(ViewLayerType::Main);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Finds a tile by its component type and node name, hidden ones included, so a tile can be
    // checked while inactive. An unknown name fails the test but still returns the first tile of
    // that type, so the checks after it may speak of the wrong tile.
    template <class T>
    T& Item(const std::string& name) {
        Node& shop = Screen_ShopView::Find(ViewLayerType::Main)->GetNode();
        for (T* item : shop.GetComponentsInChildren<T>(true))
            if (item->GetNode().Name() == name) return *item;
        ADD_FAILURE() << "no item " << name;
        return *shop.GetComponentInChildren<T>(true);
    }
    // Scrolls the shelves so that the node is in view and taps it.
    void TapOn(Node& node) {
        Node& shop = Screen_ShopView::Find(ViewLayerType::Main)->GetNode();
        // The shelves' common parent is the scrolled content, reached through the first shelf
        // found.
        auto* content = shop.GetComponentInChildren<ShopPack>()->GetNode().Parent()->GetComponent<RectTransform>();
        auto* rect = node.GetComponent<RectTransform>();
        // Only a node below y 700 is scrolled. The content moves by the node's distance from y
        // 400: a tile at 1000 shifts it by 600. The position is read again after a frame, for at
        // most three passes, and the tap goes to where the node ended up.
        for (int i = 0; i < 3 && rect->ScreenCenter().y > 700; ++i) {
            content->AnchoredPosition.y += rect->ScreenCenter().y - 400;
            Frame();
        }
        Tap(rect->ScreenCenter());
        RunFor(0.2f);
    }
    // No entry counts as none held, so a test needn't care whether a used-up chest stays in the
    // map with zero.
    static int Chests(const std::string& id) {
        const auto& owner = UserData::ChestData.Value()->Owner;
        auto held = owner.find(id);
        return held == owner.end() ? 0 : held->second;
    }
    static int Tokens(const std::string& id) {
        const auto& tokens = *UserData::TimeTravelToken.Value();
        auto held = tokens.find(id);
        return held == tokens.end() ? 0 : held->second;
    }
    // Opened chests show on the topmost layer, above the shop, so the screen is taken away before
    // a test goes on with the tiles below.
    void CloseChestScreen() {
        Screen_OpenChestView::Remove(ViewLayerType::Topmost);
        Frame();
    }
};
} // namespace

TEST_F(ShopScreenTest, AChestBoughtWithItsExactPriceOpensAtOnceAndShortGemsBuyNothing) {
    Open();
    ShopChestItem& premium = Item<ShopChestItem>("Premium");
    EXPECT_EQ(premium._title->Value, "GOLDEN CHEST");
    EXPECT_EQ(premium._price->Value, "120");
    EXPECT_FALSE(premium._openBtn->ActiveSelf());

    // One gem short of the price of 120.
    UserData::Gem.SetAndRaise(119);
    TapOn(*premium.GetNode().Find("Buy"));
    EXPECT_EQ(UserData::Gem.Value(), 119);
    EXPECT_EQ(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);

    // Exactly the price must be enough, and leaves nothing.
    UserData::Gem.SetAndRaise(120);
    TapOn(*premium.GetNode().Find("Buy"));
    EXPECT_EQ(UserData::Gem.Value(), 0);
    EXPECT_EQ(Chests("Premium"), 0) << "bought and opened";
    EXPECT_NE(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(ShopScreenTest, HeldChestsShowTheirCountAndOpenOneAtATime) {
    // The map is written directly, so the raise after it is what announces the change.
    UserData::ChestData.Value()->Owner.insert_or_assign("Biz", 2);
    UserData::ChestData.Raise();
    Open();
    ShopChestItem& biz = Item<ShopChestItem>("Biz");
    ASSERT_TRUE(biz._openBtn->ActiveSelf());
    EXPECT_EQ(biz._chestAmountText->Value, "2");
    TapOn(*biz._openBtn);
    EXPECT_EQ(Chests("Biz"), 1);
    EXPECT_EQ(biz._chestAmountText->Value, "1");
    EXPECT_NE(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(ShopScreenTest, TheFreeChestComesForAWatchedAdFiveADayThirtyMinutesApart) {
    Open();
    ShopFreeChestItem& free = Item<ShopFreeChestItem>("FreeChest");
    Frame();
    // A fresh save: the day starts with five ads and nothing to wait for.
    EXPECT_EQ(UserData::ChestData.Value()->FreeChestAdsInShopAvailable, 5);
    EXPECT_EQ(free._timerText->Value, "00:00:00");
    // The label counts ads used, while the save counts ads left: 5 left reads 0/5, and 4 left
    // reads 1/5.
    EXPECT_EQ(free._dailyChestCountText->Value, "0/5");
    EXPECT_EQ(free._price->Value, "FREE");
    ASSERT_TRUE(free._watchAdsBtn->ActiveSelf());

    // A skipped ad gives nothing.
    LocalAdNetwork::Instance().SetEnding(AdEnding::Skip);
    TapOn(*free._watchAdsBtn);
    // Runs one second past the ad's length, so its ending has been handled before the checks.
    RunFor(LocalAdCard::Duration + 1.0f);
    EXPECT_EQ(UserData::ChestData.Value()->FreeChestAdsInShopAvailable, 5);
    EXPECT_EQ(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);

    LocalAdNetwork::Instance().SetEnding(AdEnding::Reward);
    TapOn(*free._watchAdsBtn);
    RunFor(LocalAdCard::Duration + 1.0f);
    EXPECT_EQ(UserData::ChestData.Value()->FreeChestAdsInShopAvailable, 4);
    EXPECT_NE(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);
    CloseChestScreen();
    EXPECT_FALSE(free._watchAdsBtn->ActiveSelf());
    EXPECT_EQ(free._dailyChestCountText->Value, "0/5") << "the count moves once the wait is over";
    EXPECT_EQ(free._timerText->Value, "00:30:00");

    // The test's clock starts at noon, so this moves it to 12:30, which is why the wait to
    // midnight further down reads 11:30:00.
    clock->Advance(30 * 60.0);
    Frame();
    EXPECT_EQ(free._dailyChestCountText->Value, "1/5");
    EXPECT_TRUE(free._watchAdsBtn->ActiveSelf());

    // The day's last ad: the wait runs to midnight, and after it five ads are back.
    UserData::ChestData.Value()->FreeChestAdsInShopAvailable = 0;
    UserData::ChestData.Raise();
    Frame();
    EXPECT_FALSE(free._watchAdsBtn->ActiveSelf());
    EXPECT_EQ(free._timerText->Value, "11:30:00");
    // Eleven and a half hours and one second from 12:30 lands just after midnight, so the daily
    // reset is due.
    clock->Advance(11.5 * 3600 + 1);
    Frame();
    EXPECT_EQ(UserData::ChestData.Value()->FreeChestAdsInShopAvailable, 5);
    EXPECT_EQ(free._dailyChestCountText->Value, "0/5");

    // A free chest held from elsewhere is opened with the open button instead.
    UserData::ChestData.Value()->Owner.insert_or_assign("Free", 1);
    UserData::ChestData.Raise();
    Frame();
    EXPECT_FALSE(free._watchAdsBtn->ActiveSelf());
    EXPECT_TRUE(free._openBtn->ActiveSelf());
}

TEST_F(ShopScreenTest, FreeGemsOnceADayUntilMidnight) {
    Open();
    ShopFreeGemItem& gems = Item<ShopFreeGemItem>("FreeGems");
    EXPECT_EQ(gems._title->Value, "5");
    ASSERT_TRUE(gems._openBtn->ActiveSelf());
    // The save may already hold gems, so the gift is checked as a difference.
    const int64_t before = UserData::Gem.Value();
    TapOn(*gems._openBtn);
    EXPECT_EQ(UserData::Gem.Value(), before + 5);
    EXPECT_FALSE(gems._openBtn->ActiveSelf());
    EXPECT_EQ(gems._timerText->Value, "12:00:00");
    // From noon, twelve hours land exactly on midnight, and the gems must be back at that moment,
    // not a second later.
    clock->Advance(12 * 3600.0);
    Frame();
    EXPECT_TRUE(gems._openBtn->ActiveSelf());
    EXPECT_TRUE(MainUIShopButton::HasNews());
}

TEST_F(ShopScreenTest, ATokenBoughtIsUsedAtOnceAndHeldOnesWaitForTheUseButton) {
    // Set before the screen opens, because the token's title is worked out from the income: 15
    // minutes at 100 coins a minute is 1500, shown as 1.5K.
    CoinManager::Instance().CurrentMapData()->CoinPerMin = 100;
    UserData::MapData.Raise();
    Open();
    ShopTimeTravelItem& token = Item<ShopTimeTravelItem>("Time15");
    EXPECT_EQ(token._price->Value, "10");
    EXPECT_EQ(token._timeTravelText->Value, "15m");
    EXPECT_EQ(token._title->Value, "1.5K");
    EXPECT_FALSE(token._useBtn->ActiveSelf());

    UserData::Gem.SetAndRaise(10);
    const double coins = Coins();
    TapOn(*token.GetNode().Find("Buy"));
    EXPECT_EQ(UserData::Gem.Value(), 0);
    EXPECT_EQ(Tokens("Time15"), 0) << "used as soon as bought";
    EXPECT_DOUBLE_EQ(Coins(), coins + 1500);
    EXPECT_EQ(token._currentTokenAmount->Value, "0");

    // A token put straight into the save is not used by a purchase, so it stays held until the use
    // button is tapped. The raise alone must bring that button up on the open screen.
    UserData::TimeTravelToken.Value()->insert_or_assign("Time15", 1);
    UserData::TimeTravelToken.Raise();
    ASSERT_TRUE(token._useBtn->ActiveSelf());
    TapOn(*token._useBtn);
    EXPECT_EQ(Tokens("Time15"), 0);
    // Two tokens used since the coins were read, 1500 each.
    EXPECT_DOUBLE_EQ(Coins(), coins + 3000);
}

TEST_F(ShopScreenTest, TheInfoButtonOpensTheTooltipAndAConditionLeavesAShelfOut) {
    Open();
    ShopChestItem& biz = Item<ShopChestItem>("Biz");
    TapOn(*biz.GetNode().Find("Info"));
    RewardTips& tips = *TopbarView::Find(ViewLayerType::Top)->rewardTips;
    ASSERT_NE(tips.CurrentFormat(), nullptr);
    EXPECT_TRUE(tips.CurrentFormat()->GetNode().ActiveSelf());
    // Presses near the screen's edge, away from the tooltip's own button, because any next press
    // should close it.
    Tap({20, 780});
    RunFor(0.3f);
    EXPECT_FALSE(tips.CurrentFormat()->GetNode().ActiveSelf()) << "the next press hides it";

    // The tile's grandparent node carries the shelf component.
    EXPECT_EQ(biz.GetNode().Parent()->Parent()->GetComponent<ShopPack>()->_items.size(), 3u)
        << "the shelf found the tiles below it";
}

TEST_F(ShopScreenTest, AnAlwaysDisableConditionLeavesAShelfOrATileOut) {
    // Builds a shelf with one tile and a condition that always disables, and ties the condition to
    // the shelf or to the tile. It is set before the first frame runs, so the components find it
    // in place when they start.
    auto shelf = [&](bool hideShelf) {
        Node& node = scene.CreateNode("Shelf");
        auto& pack = node.AddComponent<ShopPack>();
        Node& tile = scene.CreateNode("Tile", &node);
        auto& item = tile.AddComponent<ShopFreeGemItem>();
        auto& never = scene.CreateNode("Never", &node).AddComponent<ShopAlwaysDisable>();
        (hideShelf ? pack._disableCondition : item._disableCondition) = Ref<ShopDisableCondition>(&never);
        return std::pair<Node*, Node*>(&node, &tile);
    };
    auto [shownShelf, hiddenTile] = shelf(false);
    auto [hiddenShelf, shownTile] = shelf(true);
    Frame();
    EXPECT_TRUE(shownShelf->ActiveSelf());
    EXPECT_FALSE(hiddenTile->ActiveSelf());
    EXPECT_FALSE(hiddenShelf->ActiveSelf());
    // ActiveSelf is the node's own flag and ignores its parents, so the tile still reads active
    // inside a hidden shelf: the condition acted on the shelf alone.
    EXPECT_TRUE(shownTile->ActiveSelf());
}

TEST_F(ShopScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    UserData::Gem.SetAndRaise(75);
    // Held chests and tokens are put in before opening, so the pictures include tiles with counts
    // on them.
    UserData::ChestData.Value()->Owner.insert_or_assign("Biz", 2);
    UserData::ChestData.Raise();
    UserData::TimeTravelToken.Value()->insert_or_assign("Time60", 3);
    UserData::TimeTravelToken.Raise();
    Open();
    ShootAtEverySize("shop", 0.3f);
    Node& shop = Screen_ShopView::Find(ViewLayerType::Main)->GetNode();
    // Scrolls the content by a fixed amount without a drag, so the second set of pictures shows
    // the shelves further down.
    shop.GetComponentInChildren<ShopPack>()->GetNode().Parent()->GetComponent<RectTransform>()->AnchoredPosition.y =
        440;
    ShootAtEverySize("shop-chests", 0.1f);
}
