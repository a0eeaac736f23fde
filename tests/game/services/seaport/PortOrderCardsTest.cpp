// Port-order cards: which may be collected, levelling them up for coins and Gold, the badges, and the repair of a
// damaged seaport save.
#include "SeaportFixture.h"

#include <gtest/gtest.h>

using namespace Quillon;

// The map m1 has index 2. Far opens at map 3, Story waits for mission 7, and Crate needs at least
// one of each of its two parts.
TEST_F(SeaportFixture, ACardIsCollectedOnceItsMapMissionAndPartsAreThere) {
    Tables();
    Begin();
    auto& cards = CardService();
    EXPECT_FALSE(cards.CanCollect(Card("Far"))) << "its map is not reached";
    EXPECT_FALSE(cards.CanCollect(Card("Story"))) << "its mission is not finished";
    Service().SaveSeaportMissionComplete(7);
    EXPECT_TRUE(cards.CanCollect(Card("Story")));

    EXPECT_FALSE(cards.CanCollect(Card("Crate")));
    // One of part 0 and two of part 1 are given, so a single collection leaves 0 and 1. Had the
    // second Collect gone through, it would have run the callback again or touched the parts that
    // are left.
    cards.CollectPart(Card("Crate"), 0, 1);
    cards.CollectPart(Card("Crate"), 1, 2);
    int done = 0;
    cards.Collect(Card("Crate"), [&] { ++done; });
    cards.Collect(Card("Crate"), [&] { ++done; });
    EXPECT_EQ(done, 1) << "owned already";
    EXPECT_EQ(Cards().Owner.at("Crate"), 1);
    EXPECT_EQ(Cards().OwnerPart.at("Crate"), (OrderedMap<int, int>{{0, 0}, {1, 1}})) << "one of each part used";
}

// Level 2 of Ship costs 500 coins and 5 Gold. The test starts with 400 coins, so the Gold alone
// would be enough, and a refused upgrade must leave the level and both balances as they were.
TEST_F(SeaportFixture, AnUpgradeIsPaidFromTheBalanceAndRefusedWhenShortOrAtTheTop) {
    Tables();
    Built(400);
    auto& cards = CardService();
    UserData::Gold.Set(10);
    EXPECT_FALSE(cards.CanUpgrade(Card("Ship"))) << "500 coins needed";
    cards.Upgrade(Card("Ship"), {});
    EXPECT_EQ(Cards().Owner.at("Ship"), 1);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 400) << "nothing is paid through a debt";
    EXPECT_EQ(UserData::Gold.Value(), 10);

    // 400 and 200 make 600 coins, so the upgrade leaves 100 coins and 5 of the 10 Gold.
    CoinManager::Instance().AddIncome(200, false);
    ASSERT_TRUE(cards.CanUpgrade(Card("Ship")));
    int done = 0;
    cards.Upgrade(Card("Ship"), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Cards().Owner.at("Ship"), 2);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 100);
    EXPECT_EQ(UserData::Gold.Value(), 5);
    EXPECT_FLOAT_EQ(Cards().PortOrders().at("Ship")->GoldMultiplier(), 2);
    EXPECT_EQ(cards.GetMaxLevel(Card("Ship")), 2);
    // With 1100 coins and 5 Gold the price of the last upgrade is covered again, so only the
    // missing third level can be the reason for the refusal.
    CoinManager::Instance().AddIncome(1000, false);
    EXPECT_FALSE(cards.CanUpgrade(Card("Ship"))) << "at its top level";
}

TEST_F(SeaportFixture, TheBadgesLookAtEveryCard) {
    Tables();
    Begin(150);
    auto& cards = CardService();
    UserData::Gold.Set(1);
    Cards().Collect("Ship", 1);
    Cards().CollectPart("Crate", 0, 2);
    Cards().CollectPart("Crate", 1, 2);
    Cards().Collect("Crate", 1);
    // The answer is dropped on purpose. The call is made for what it leaves in the card record,
    // which the unlock badge below reads.
    Cards().CanCollect("Story");
    EXPECT_FALSE(cards.CanUpgradeAnyPortOrder()) << "not before the seaport is complete";
    Seaport().BuildSeaportComplete = true;
    // Ship is first but unaffordable; Crate has its parts and costs 100 coins and 1 Gold.
    EXPECT_TRUE(cards.CanUpgradeAnyPortOrder());
    // The 150 coins still cover the 100 for Crate, so the missing Gold alone turns the badge off.
    UserData::Gold.Set(0);
    EXPECT_FALSE(cards.CanUpgradeAnyPortOrder());

    // Story has counters but waits for its mission; Far was never looked at.
    EXPECT_FALSE(cards.CanUnlockAnyPortOrder());
    Service().SaveSeaportMissionComplete(7);
    EXPECT_TRUE(cards.CanUnlockAnyPortOrder());
}

// The first half breaks single fields of the save and reads it back, and the second half breaks
// the phase counters and starts the map.
TEST_F(SeaportFixture, ADamagedSeaportSaveIsMendedAndACompleteSeaportGetsItsFirstCardBack) {
    Tables();
    Built();
    auto chosen = Offer(2);
    Service().SelectPortOrder(chosen);
    chosen->CurrentStage = 9;
    chosen->NextStage = -3;
    // The order in slot 0 now names a card with no row. Dropping it moves the chosen order from
    // slot 2 to slot 1, so both OrderIndex and the order's own Index have to follow.
    Offer(0)->PortOrderID = "Gone";
    Seaport().NextCurrentPhaseToUnlock = 7;
    UserData::SeaportData.Raise();
    Cards().Owner.erase("Ship");
    UserData::PortOrderData.Raise();

    NextRun();
    // Only the save is read here and no service is started, so the repairs checked below belong to
    // the loading itself.
    LoadSave();
    EXPECT_EQ(Seaport().Orders.size(), 2u) << "the order of a card without a row";
    EXPECT_EQ(Seaport().OrderIndex, 1) << "still the order that was chosen";
    auto mended = Offer(1);
    EXPECT_EQ(mended->Index, 1);
    // Ship has four stages, so 9 comes down to 4. The next stage may not lie behind the current
    // one, so -3 comes up to 4 as well.
    EXPECT_EQ(mended->CurrentStage, 4);
    EXPECT_EQ(mended->NextStage, 4);
    EXPECT_TRUE(mended->Completed) << "every stage is built";
    EXPECT_EQ(Cards().Owner, (OrderedMap<std::string, int>{{"Ship", 1}}));
    EXPECT_TRUE(Logged("Save mended: SeaportData"));

    // A seaport past its last phase is complete, and one whose offers all went draws new ones at the map's start.
    NextRun();
    LoadSave();
    Seaport().BuildSeaportComplete = false;
    // The table has two phases, so 5 lies past the end and has to come back as 2, with the
    // completion flag set again.
    Seaport().CurrentPhaseToUnlock = 5;
    Seaport().Orders.clear();
    Seaport().OrderIndex = -1;
    UserData::SeaportData.Raise();
    NextRun();
    Begin();
    EXPECT_TRUE(Seaport().BuildSeaportComplete);
    EXPECT_EQ(Seaport().CurrentPhaseToUnlock, 2);
    EXPECT_EQ(Seaport().UnlockToPhaseId, 2);
    EXPECT_EQ(Seaport().Orders.size(), 3u);
}
