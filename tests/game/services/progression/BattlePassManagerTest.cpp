/*
 * Covers the battle pass from EXP and levels through table rewards, loop rewards, expiry and daily
 * missions. BattlePassManager works on the shared pass record that Pass returns; Init comes before
 * its other calls, and a reset or an Update then fills the pass or its missions. Mission reports
 * raise EXP, EXP sets the level, and the level decides what can be claimed, with free and premium
 * claims recorded separately. Sheets that replace a mission table are set before Start.
 */
#include "../rewards/RewardsFixture.h"

#include "engine/base/Reflect.h"
#include "game/services/progression/BattlePassManager.h"

#include <optional>

using Quillon::BattlePassData;
using Quillon::UserData;

namespace {
// Fetched anew on each call, so a test sees the record UserData holds at that moment.
std::shared_ptr<BattlePassData> Pass() { return UserData::BattlePassData.Value(); }
// Uses at, so a mission the pass does not hold throws instead of being created as an empty entry
// by the lookup.
const Quillon::BattlePassMissionProgress& Mission(int id) { return Pass()->CurrentMissions.at(id); }
} // namespace

TEST_F(RewardsTest, AThousandFiveHundredExpIsLevelFourMinusOne) {
    BattlePassData pass;
    // A level takes 500 EXP and counting starts at 1, so the level is Exp / 500 rounded down, plus
    // 1: 499 gives 1, 500 gives 2 and 1499 gives 3.
    for (auto [exp, level] : {std::pair{0, 1}, {499, 1}, {500, 2}, {1499, 3}}) {
        pass.Exp = exp;
        EXPECT_EQ(pass.Level(), level) << exp;
    }
    // The stored form ends with the level, and reading passes it over.
    std::string text = ToJson(pass).dump();
    EXPECT_TRUE(text.ends_with(R"("Level":3})")) << text;
    BattlePassData back;
    // The stored level 9 disagrees with 600 EXP on purpose. The level is derived, so reading must
    // yield 600 / 500 + 1 = 2.
    ASSERT_TRUE(FromJsonText(R"({"Exp":600,"Level":9})", back));
    EXPECT_EQ(back.Level(), 2);
}

TEST_F(RewardsTest, PassRewardCellsReadTypeValueAndId) {
    struct Case {
        const char* raw;
        std::optional<RewardData> reward;
    };
    // A cell is type, value and optional id, split by bars. The type may be a name or its number,
    // as the 12 row shows. A missing value, an unknown type or a value that is no number gives no
    // reward at all rather than a partly filled one.
    const Case cases[] = {
        {"Gem|10", Reward(RewardType::Gem, 10)},
        {"Chest|1|Premium", Reward(RewardType::Chest, 1, "Premium")},
        {"12|2.5|Time60", Reward(RewardType::TimeTravelToken, 2.5, "Time60")},
        {"", std::nullopt},
        {"Gem", std::nullopt},
        {"Bogus|1", std::nullopt},
        {"Gem|lots", std::nullopt},
    };
    for (const Case& c : cases) {
        auto reward = BattlePassManager::ParseRewardData(c.raw);
        ASSERT_EQ(reward.has_value(), c.reward.has_value()) << c.raw;
        // Both sides are known to agree by now, so an empty result means an empty expectation and
        // there are no fields to compare.
        if (!reward) continue;
        EXPECT_EQ(reward->RewardType, c.reward->RewardType) << c.raw;
        EXPECT_EQ(reward->Value, c.reward->Value) << c.raw;
        EXPECT_EQ(reward->ID, c.reward->ID) << c.raw;
    }
}

TEST_F(RewardsTest, ThePassPaysOneLoopRewardForEachLevelPastTheTable) {
    Start();
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    EXPECT_EQ(manager.LoopLevel(), 4);
    manager.ResetBattlePass();
    // The marker starts one below the loop level, so the first level due is
    // LastLoopFreeRewardLevelClaimed + 1 = 4.
    EXPECT_EQ(Pass()->LastLoopFreeRewardLevelClaimed, 3);

    // Below the loop nothing is due, and nothing is recorded.
    Pass()->Exp = 500;
    EXPECT_TRUE(manager.ClaimLoopReward(false).empty());
    EXPECT_EQ(Pass()->LastLoopFreeRewardLevelClaimed, 3);

    Pass()->Exp = 2500; // level 6
    // Levels 4, 5 and 6 are due, at one gem each. The marker moves to 6, while the claimed list
    // gets the loop's own table level 4 once per payment, which is why it holds repeats.
    auto result = manager.ClaimLoopReward(false);
    EXPECT_EQ(Sum(result, RewardType::Gem), 3);
    EXPECT_EQ(UserData::Gem.Value(), 3);
    EXPECT_EQ(Pass()->LastLoopFreeRewardLevelClaimed, 6);
    EXPECT_EQ(Pass()->ClaimedFreeRewards, (std::vector<int>{4, 4, 4}));
    // The marker already equals the level, so a second claim finds nothing due and the gems stay
    // at 3.
    EXPECT_TRUE(manager.ClaimLoopReward(false).empty());
    EXPECT_EQ(UserData::Gem.Value(), 3);

    // The premium loop is counted apart.
    EXPECT_TRUE(manager.HasRewardAvailable());
    // The premium loop still has its own levels 4 to 6 open and pays two gems for each: 3 + 3 x 2
    // = 9.
    manager.ClaimLoopReward(true);
    EXPECT_EQ(UserData::Gem.Value(), 9);
}

TEST_F(RewardsTest, RewardsAreWaitingWhileAReachedLevelIsUnclaimed) {
    Start();
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    manager.ResetBattlePass();
    EXPECT_TRUE(manager.HasRewardAvailable()); // level 1, nothing claimed
    // Level 1 has a free and a premium reward. Taking the free one leaves the premium one waiting,
    // so the answer turns false only after both.
    manager.ClaimReward(1, false);
    EXPECT_TRUE(manager.HasRewardAvailable());
    auto result = manager.ClaimReward(1, true);
    EXPECT_EQ(Sum(result, RewardType::Star), 5);
    EXPECT_FALSE(manager.HasRewardAvailable());

    EXPECT_TRUE(manager.ClaimReward(7, false).empty()); // no reward there, but recorded
    EXPECT_EQ(Pass()->ClaimedFreeRewards, (std::vector<int>{1, 7}));

    Pass()->BuyEXPByGoldTimes = 2;
    EXPECT_EQ(manager.GemToBuyEXP(), 200);
}

TEST_F(RewardsTest, AnEndedPassPaysOutOnlyOnceTheMapHasStarted) {
    // The run starts without entering a map, which is the state the payout has to wait for.
    Start(false);
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    // The same object is held through the renewal and checked afterwards, so the new pass must be
    // written into the existing record and not put in its place.
    auto pass = Pass();
    pass->ID = 1;
    pass->ExpireTimeInTicks = Now() - ticks::PerDay; // ended while the player was away
    pass->Exp = 1000;                                // level 3
    // Free level 1 is marked as taken, so the payout must skip it or the totals below would come
    // out too high.
    pass->ClaimedFreeRewards = {1};

    // The pass is already a day past its end, yet it keeps its ID and pays nothing until the map
    // has started.
    manager.Update();
    EXPECT_EQ(pass->ID, 1);
    EXPECT_EQ(UserData::Gem.Value(), 0);

    EnterFirstMap();
    manager.Update();
    // Free 2 and 3 and premium 1 to 3: 15 stars and 1 gold, 5 stars, 20 gems and a chest.
    EXPECT_EQ(UserData::Star.Value(), 20);
    EXPECT_EQ(UserData::Gem.Value(), 20);
    EXPECT_EQ(UserData::Gold.Value(), 1);
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Premium"), 1);
    EXPECT_EQ(pass->ID, 2);
    EXPECT_EQ(pass->Exp, 0);
    EXPECT_TRUE(pass->ClaimedFreeRewards.empty());
    EXPECT_EQ(pass->StartTimeInTicks, Now());
    // A new pass runs 14 days from the moment of renewal, not from the old end, so the time away
    // does not shorten it.
    EXPECT_EQ(pass->ExpireTimeInTicks, Now() + 14 * ticks::PerDay);
    EXPECT_EQ(pass->CurrentMissions.size(), 12u);
    EXPECT_EQ(Mission(1).CurrentAmount, 1); // the login of the day

    // The saved pass reads back the same on the next run.
    const std::string stored = Stored("BattlePassData");
    // The text is taken before the next run and compared after loading, so a field lost or altered
    // on the way through storage would show as a difference.
    NextRun();
    Start();
    EXPECT_EQ(Stored("BattlePassData"), stored);
    EXPECT_EQ(Pass()->ID, 2);
}

TEST_F(RewardsTest, TheFirstPassStartsWithNothingToPay) {
    Start();
    auto& manager = BattlePassManager::Instance();
    // No pass has ended here, so the first Update has to open pass 1 without running a payout for
    // the empty one before it.
    manager.Init();
    manager.Update();
    EXPECT_EQ(Pass()->ID, 1);
    EXPECT_EQ(UserData::Gem.Value() + UserData::Star.Value(), 0);
    EXPECT_EQ(Pass()->MissionExpireTimeInTicks, ticks::NextMidnight(Now()));

    // The day's missions renew after midnight, with the day's login counted again.
    Pass()->CurrentMissions.at(5).CurrentAmount = 7;
    manager.Update();
    EXPECT_EQ(Mission(5).CurrentAmount, 7);
    // Twelve hours and a second take the clock past midnight but nowhere near the end of the 14
    // days, so the missions renew while the pass keeps its ID.
    Advance(12 * 3600 + 1);
    manager.Update();
    EXPECT_EQ(Mission(5).CurrentAmount, 0);
    EXPECT_EQ(Mission(1).CurrentAmount, 1);
    EXPECT_EQ(Pass()->ID, 1);
}

TEST_F(RewardsTest, ADailyMissionPaysItsExpOncePerCompletionOfTheDay) {
    Sheet("ConfigBattlePassMission", "ID\tType\tSubField1\tAmount\tDailyCount\tBPExp\n"
                                     "1\t9\t\t5\t2\t40\n");
    Start();
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    manager.ResetDailyMissions();

    manager.IncreaseMissionProgress(BattlePassMissionType::CompleteOrder, 3, "");
    EXPECT_EQ(Mission(1).CurrentAmount, 3);
    EXPECT_EQ(Pass()->Exp, 0);
    // 3 + 3 = 6 passes the goal of 5. The completion pays 40 EXP, uses one of the two daily turns
    // and starts again from 0, so the surplus of 1 is not carried over.
    manager.IncreaseMissionProgress(BattlePassMissionType::CompleteOrder, 3, "");
    EXPECT_EQ(Mission(1).CurrentAmount, 0);
    EXPECT_EQ(Mission(1).DailyRemaining, 1);
    EXPECT_EQ(Pass()->Exp, 40);
    // The first report of 9 completes the second and last turn for 40 more EXP. The other one
    // finds no turn left, so the EXP stays at 80 and the amount stands at the goal.
    manager.IncreaseMissionProgress(BattlePassMissionType::CompleteOrder, 9, "");
    manager.IncreaseMissionProgress(BattlePassMissionType::CompleteOrder, 9, "");
    EXPECT_EQ(Mission(1).CurrentAmount, 5); // full until midnight
    EXPECT_EQ(Mission(1).DailyRemaining, 0);
    EXPECT_EQ(Pass()->Exp, 80);
}

TEST_F(RewardsTest, AMissionFedByItsOwnExpStillPaysOnlyItsDailyCount) {
    // Each completion's EXP is an earning of BattlePassExp, which is what this mission counts.
    Sheet("ConfigBattlePassMission", "ID\tType\tSubField1\tAmount\tDailyCount\tBPExp\n"
                                     "1\t6\tBattlePassExp\t10\t3\t10\n"
                                     "2\t1\t\t1\t1\t5\n");
    Start();
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    manager.ResetDailyMissions(); // the login pays 5 EXP, which feeds mission 1

    EXPECT_EQ(Mission(1).CurrentAmount, 5);
    // 5 + 5 completes the mission, and its 10 EXP count as an earning that completes it again, and
    // then a third time. The daily count of 3 is what ends this chain, giving 5 from the login
    // plus 30.
    manager.IncreaseMissionProgress(BattlePassMissionType::EarnResource, 5, "BattlePassExp");
    EXPECT_EQ(Mission(1).DailyRemaining, 0);
    EXPECT_EQ(Mission(1).CurrentAmount, 10);
    EXPECT_EQ(Pass()->Exp, 5 + 3 * 10);
}

TEST_F(RewardsTest, MissionsTheTableNoLongerHasAreDroppedAtTheNextReport) {
    Start();
    auto& manager = BattlePassManager::Instance();
    manager.Init();
    manager.ResetDailyMissions();
    Quillon::BattlePassMissionProgress gone;
    gone.ID = 77;
    gone.RequireAmount = 1;
    Pass()->CurrentMissions.insert_or_assign(77, gone);
    // The removed entry matches no report, so an unrelated one is enough to clear it out. It must
    // go without stopping the walk, since mission 5 still gets its progress.
    manager.IncreaseMissionProgress(BattlePassMissionType::ChopTree, 1, "");
    EXPECT_FALSE(Pass()->CurrentMissions.contains(77));
    EXPECT_EQ(Mission(5).CurrentAmount, 1);
}
