/*
 * Follows vineyards and their trees from unlocking and buying to upgrading, changing kind and
 * handing tree bonuses to machines. The service reads and writes the one VineyardData record,
 * which the tests also edit directly to set up a state, so a change on either side is seen by the
 * other at once. Vineyards cost coins, while trees cost parts and stars, and BuffManager is where
 * a tree's effect on a machine is read back.
 */
#include "ProductionTestSupport.h"

#include "game/model/UserVineyard.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VineyardService.h"

using Quillon::UserData;

TEST_F(ProductionTest, VineyardsUnlockInTableOrder) {
    Start();
    auto& service = VineyardService::Instance();
    ASSERT_TRUE(UserData::VineyardData.Value()->IsOwned("vy1"));
    // The pair holds whether the vineyard is open to buy and which one comes before it. The first
    // has no predecessor and is already owned, so it gives false and an empty name; vy3 stays
    // closed until vy2 is owned.
    EXPECT_EQ(service.IsUnlocked("vy1"), std::make_pair(false, std::string()));
    EXPECT_EQ(service.IsUnlocked("vy2"), std::make_pair(true, std::string("vy1")));
    EXPECT_EQ(service.IsUnlocked("vy3"), std::make_pair(false, std::string("vy2")));
    // Unlocked is not the same as affordable: vy2 is open here, but there are no coins yet.
    EXPECT_FALSE(service.CanBuyVinyard("vy2"));

    int errors = 0;
    // The price is 2500, so 2499 is the highest balance that must fail, and a failed purchase has
    // to leave it untouched. One more coin makes the same call succeed and empties the purse.
    Give(2499);
    service.BuyVineyard("vy2", {}, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Coins(), 2499);
    Give(1);
    EXPECT_TRUE(service.CanBuyVinyard("vy2"));
    service.BuyVineyard("vy2");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(UserData::VineyardData.Value()->Owner, (std::vector<std::string>{"vy1", "vy2"}));
    EXPECT_EQ(events->lines.back(), "BuyVineyard:vy2");
    EXPECT_EQ(service.IsUnlocked("vy3"), std::make_pair(true, std::string("vy2")));
}

TEST_F(ProductionTest, ANewVineyardGrowsItsTreeAtTheLevelAlreadyReached) {
    Start();
    auto& service = VineyardService::Instance();
    // Tree levels belong to the tree and not to the vineyard. Since vy2 grows treeA as well,
    // collecting it must keep level 3 rather than write the level of a new tree over it.
    UserData::VineyardData.Value()->TreeOwned.insert_or_assign("treeA", 3);
    service.Collect("vy2");
    EXPECT_EQ(UserData::VineyardData.Value()->TreeOwned.at("treeA"), 3);
    EXPECT_EQ(service.GetVineyard("vy2")->TreeLevel(), 3);
    // A vineyard that is not owned has no wrapper, so callers have to expect null.
    EXPECT_EQ(service.GetVineyard("vy3"), nullptr);
}

TEST_F(ProductionTest, TreesUnlockAndLevelWithPartsAndStars) {
    Start();
    auto& service = VineyardService::Instance();
    auto& data = *UserData::VineyardData.Value();
    // The start gives treeA, so it is taken away to reach the locked state.
    data.TreeOwned.erase(std::string("treeA"));
    EXPECT_FALSE(service.CanUnlockTree("treeA").Can);
    // Parts is -1 here, not 0, so the figure cannot be used as a price without looking at Can
    // first.
    EXPECT_EQ(service.CanUnlockTree("treeA").Parts, -1);

    service.CollectTreePart("treeA", 10);
    // Ten parts are in hand, so stars alone decide: 4 is one short and 5 is enough. Unlocking then
    // spends both down to 0 and puts the tree at level 1.
    UserData::Star.Set(4);
    EXPECT_FALSE(service.CanUnlockTree("treeA").Can);
    UserData::Star.Set(5);
    const TreeStepCost unlock = service.CanUnlockTree("treeA");
    EXPECT_TRUE(unlock.Can);
    EXPECT_EQ(unlock.Parts, 10);
    EXPECT_EQ(unlock.Stars, 5);
    service.UnlockTree("treeA");
    EXPECT_EQ(data.TreeOwned.at("treeA"), 1);
    EXPECT_EQ(data.TreePartOwned.at("treeA"), 0);
    EXPECT_EQ(UserData::Star.Value(), 0);

    // Fifty parts and 25 stars are the joint price of the steps from level 1 to 2 and from 2 to 3,
    // so both balances end at 0.
    service.CollectTreePart("treeA", 50);
    UserData::Star.Set(25);
    service.UpgradeTree("treeA");
    service.UpgradeTree("treeA");
    EXPECT_EQ(data.TreeOwned.at("treeA"), 3);
    EXPECT_EQ(data.TreePartOwned.at("treeA"), 0);
    EXPECT_EQ(UserData::Star.Value(), 0);
    // Level 3 is the top. With no next step both costs are -1, which tells a finished tree from
    // one that is merely too expensive.
    const TreeStepCost top = service.CanUpgradeTree("treeA");
    EXPECT_FALSE(top.Can);
    EXPECT_EQ(top.Parts, -1);
    EXPECT_EQ(top.Stars, -1);
}

TEST_F(ProductionTest, KindsChangeTheTreeAndItsBuffs) {
    Start();
    // The press needs to be an owned machine before the bonus can be read for it, and the level is
    // set before the restart so that the restart sees it.
    UserData::MachineData.Value()->CheatLevel("press", 1, 1);
    // treeA gives the press its tree bonus; the bonus is handed out when the game starts.
    Restart();
    EXPECT_FLOAT_EQ(BuffManager::Instance().GetBuffTarget("press", AttributeType::InCome), 1.2f);
    ASSERT_EQ(VineyardService::Instance().GetBuffFromKindOfTree("press").size(), 1u);

    // Changing the kind swaps the tree as well: treeB is granted at level 1, and the press falls
    // back from 1.2 to the neutral factor 1 because the old bonus has to be withdrawn, not just
    // left unrenewed.
    VineyardService::Instance().ChangeKindOfVineyard("vy1", "kindB");
    EXPECT_EQ(UserData::VineyardData.Value()->KindOfVineyards.at("vy1"), "kindB");
    EXPECT_EQ(UserData::VineyardData.Value()->TreeOwned.at("treeB"), 1);
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("press", AttributeType::InCome), 1);
    EXPECT_TRUE(VineyardService::Instance().GetBuffFromKindOfTree("press").empty());
    EXPECT_EQ(events->lines.back(), "ChangeKindVineyard:vy1");

    // Equipping works the other way round, from the tree to the kind that grows it, and brings the
    // bonus back at 1.2. A second bonus stacked on the first would show as a larger factor.
    VineyardService::Instance().EquipTree("vy1", "treeA");
    EXPECT_EQ(UserData::VineyardData.Value()->KindOfVineyards.at("vy1"), "kindA");
    EXPECT_FLOAT_EQ(BuffManager::Instance().GetBuffTarget("press", AttributeType::InCome), 1.2f);
    // A tree not owned cannot be equipped; a vineyard not owned cannot change.
    VineyardService::Instance().EquipTree("vy1", "treeC");
    VineyardService::Instance().ChangeKindOfVineyard("vy3", "kindB");
    // Both refused calls must leave no entry behind, so vy1 is still the single vineyard with a
    // kind.
    EXPECT_EQ(UserData::VineyardData.Value()->KindOfVineyards.size(), 1u);
}

TEST_F(ProductionTest, TreeFiguresAverageOverTheVineyardsAndAreZeroWithNone) {
    Start();
    auto& service = VineyardService::Instance();
    Give(1000000);
    service.BuyVineyard("vy2");
    service.BuyVineyard("vy3");
    // Two vineyards of treeA (income 2, HP 10) and one of treeB (4, 30).
    EXPECT_DOUBLE_EQ(service.AvgIncomeOfTree(), 8.0 / 3.0);
    EXPECT_FLOAT_EQ(service.AvgTreeHp(), 50.0f / 3.0f);
    // The divisor is now 0, so both averages need their own answer for an empty list.
    UserData::VineyardData.Value()->Clear();
    EXPECT_EQ(service.AvgIncomeOfTree(), 0);
    EXPECT_EQ(service.AvgTreeHp(), 0);
}

TEST_F(ProductionTest, GrowGroupFlagsAreSavedOnlyWhenTheyChange) {
    Start();
    auto& service = VineyardService::Instance();
    // Subscribing calls back once with the current value, so counting from -1 leaves 0 before the
    // first mark.
    int raises = -1;
    Subscription counting = UserData::VineyardData.Subscribe([&](const auto&) { ++raises; });
    service.MarkStartedVineyard(7, 2, true);
    // Marking index 2 of an unknown group creates its four flags, all false but the one that was
    // set.
    EXPECT_EQ(UserData::VineyardData.Value()->StartedGrowGroup.at(7), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(raises, 1);
    service.MarkStartedVineyard(7, 2, true);
    EXPECT_EQ(raises, 1);
    // Writing false to a new group still counts as a change, because the group's entry itself is
    // new and has to be saved.
    service.MarkStartedVineyard(8, 0, false);
    EXPECT_EQ(raises, 2);
    // They outlive the move to the next map.
    UserData::VineyardData.Value()->Clear();
    EXPECT_EQ(UserData::VineyardData.Value()->StartedGrowGroup.size(), 2u);
}
