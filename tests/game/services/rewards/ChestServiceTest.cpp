/*
 * Checks chests from the player's side: buying with gems, opening a held one, and the free chest
 * with its daily allowance. Each test starts the shared fixture, acts through ChestService and
 * then reads the saved records, so a chest that is opened must also be gone from the held count.
 * The free chest test moves a fake local clock across midnight, because its allowance is tied to
 * the day.
 */
#include "RewardsFixture.h"

#include "game/services/progression/MissionManager.h"
#include "game/services/rewards/ChestService.h"

using Quillon::UserData;

namespace {
// Uses at(), which throws for a chest without an entry, so a result of 0 means the entry exists
// and is used up.
int Held(const std::string& chest) { return UserData::ChestData.Value()->Owner.at(chest); }

int64_t At(const char* iso) {
    int64_t t = 0;
    ticks::ParseIso(iso, t);
    return t;
}
} // namespace

TEST_F(RewardsTest, ABoughtChestCostsItsGemsAndOpensOnce) {
    Start();
    OpenCardsOfFiveOrders();
    UserData::MissionData.Value()->AddMission(21, 0); // open chests
    // Exactly the price: the purchase leaves 0, and 49 further down is one too few.
    UserData::Gem.Set(50);

    EXPECT_TRUE(ChestService::Instance().BuyChest("Premium"));
    EXPECT_EQ(UserData::Gem.Value(), 0);
    EXPECT_EQ(Held("Premium"), 1);

    auto contents = ChestService::Instance().OpenChest("Premium");
    ASSERT_TRUE(contents);
    EXPECT_EQ(Sum(*contents, RewardType::ManagerCard), 3);
    EXPECT_EQ(Held("Premium"), 0);
    EXPECT_EQ(UserData::MissionData.Value()->CurrentMissions.at(21).CurrentAmount, 1);

    // None held, no such chest: nothing opens and nothing is reported.
    EXPECT_FALSE(ChestService::Instance().OpenChest("Premium"));
    EXPECT_FALSE(ChestService::Instance().OpenChest("NoSuchChest"));
    EXPECT_EQ(UserData::MissionData.Value()->CurrentMissions.at(21).CurrentAmount, 1);

    // One gem short: the short text, and nothing else changes.
    UserData::Gem.Set(49);
    EXPECT_FALSE(ChestService::Instance().BuyChest("Premium"));
    EXPECT_EQ(UserData::Gem.Value(), 49);
    EXPECT_EQ(Held("Premium"), 0);
    EXPECT_EQ(screens->texts, std::vector<std::string>{"Insufficient Gem!!!"});
}

TEST_F(RewardsTest, OpeningWithItsScreenShowsOnlyWhatCameOut) {
    Start();
    // No Workshop chest is held, so no screen may appear.
    ChestService::Instance().OpenChestAndShow("Workshop");
    EXPECT_TRUE(screens->chestScreens.empty());

    ChestService::Instance().AddAndOpenChest("Workshop");
    EXPECT_EQ(Held("Workshop"), 0);
    ASSERT_EQ(screens->chestScreens.size(), 1u);
}

TEST_F(RewardsTest, TheFreeChestGivesFiveADayHalfAnHourApart) {
    // One minute before midnight, so the reset falls due shortly after.
    clock->SetLocal(At("2026-01-05T23:59:00"));
    Time::Reset();
    Start();
    auto& chests = ChestService::Instance();
    auto record = UserData::ChestData.Value();

    // A fresh record is renewed at the first check, and a chest is there at once.
    chests.CheckResetFreeChestAds();
    EXPECT_EQ(record->FreeChestAdsInShopAvailable, 5);
    EXPECT_EQ(record->FreeChestAdsInShopResetTicks, At("2026-01-06T00:00:00"));
    EXPECT_EQ(record->FreeChestAdsInShopTimer, Now());

    // The clock stands still during the five openings, so the timer checked afterwards is half an
    // hour from this one moment.
    for (int taken = 1; taken <= 5; ++taken) {
        auto contents = chests.OpenFreeChestAds();
        ASSERT_TRUE(contents);
        EXPECT_EQ(record->FreeChestAdsInShopAvailable, 5 - taken);
        EXPECT_EQ(Held("Free"), 0);
    }
    EXPECT_EQ(record->FreeChestAdsInShopTimer, Now() + 30 * ticks::PerMinute);

    // Before midnight the day is not over; just after it, five more, at once.
    chests.CheckResetFreeChestAds();
    EXPECT_EQ(record->FreeChestAdsInShopAvailable, 0);
    // 61 seconds after 23:59:00 is 00:00:01 on the next day, just past the stored reset time.
    Advance(61);
    chests.CheckResetFreeChestAds();
    EXPECT_EQ(record->FreeChestAdsInShopAvailable, 5);
    EXPECT_EQ(record->FreeChestAdsInShopTimer, Now());
    EXPECT_EQ(record->FreeChestAdsInShopResetTicks, At("2026-01-07T00:00:00"));
}
