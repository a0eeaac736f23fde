/*
 * Checks how bonuses from several sources combine and when a change is announced. Factors on a
 * single id multiply across sources and come to 1 where nothing applies, while global income and
 * the managers' effect bonuses are sums. Most tests add or remove a bonus and read the result
 * straight back. The bonus for follow-on machines is worked out from the machine levels instead,
 * so UpdateBuffMachineFollow has to be called after the levels change and before the factor is
 * read.
 */
#include "ProductionTestSupport.h"

#include "game/model/UserMachineData.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"

using Quillon::UserData;

namespace {
// The record names income alone, so a target that gets it keeps a factor of 1 for speed.
BuffRecord Income(float factor) { return BuffRecord{{AttributeType::InCome, factor}}; }
} // namespace

// The last argument of AddTargetBuff decides what happens when the source already has a factor on
// the id: true replaces it, false stacks the new one on top.
TEST_F(ProductionTest, TargetFactorsMultiplyAcrossSourcesAndReplaceWithinOne) {
    auto& buffs = BuffManager::Instance();
    buffs.AddTargetBuff("m", BuffManager::TREE_BUFF, Income(1.2f), true);
    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(1.5f), true);
    // Two sources on one id: 1.2 x 1.5 = 1.8. Taking one away leaves the other's 1.2 untouched.
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("m", AttributeType::InCome), 1.8f);
    EXPECT_EQ(buffs.GetBuffTarget("m", AttributeType::Speed), 1);
    EXPECT_EQ(buffs.GetBuffTarget("nobody", AttributeType::InCome), 1);

    buffs.RemoveTargetBuff("m", BuffManager::MANAGER_BUFF, true);
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("m", AttributeType::InCome), 1.2f);

    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(2), true);
    // Adding the same factor again with true changes nothing: the source still gives 2, and 1.2 x
    // 2 = 2.4.
    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(2), true);
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("m", AttributeType::InCome), 2.4f);
    // Stacked this time, so the source's 2 becomes 4 and the whole 1.2 x 4 = 4.8.
    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(2), false);
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("m", AttributeType::InCome), 4.8f);

    buffs.AddBuffTargets(BuffManager::ADS_DOUBLE_SPEED, {"m", "w"}, BuffRecord{{AttributeType::Speed, 0.5f}});
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("w", AttributeType::Speed), 0.5f);
    EXPECT_EQ(buffs.GetBuffTarget("w", AttributeType::InCome), 1);
    buffs.RemoveBuffTargets(BuffManager::ADS_DOUBLE_SPEED, {"m", "w"});
    EXPECT_EQ(buffs.GetBuffTarget("m", AttributeType::Speed), 1);
}

TEST_F(ProductionTest, EveryChangeOfATargetIsAnnouncedEvenForTheSameIdAgain) {
    auto& buffs = BuffManager::Instance();
    std::vector<std::string> heard;
    // The listener reads the factor inside the callback, so the new value must be stored before
    // the id is announced. Otherwise a machine would take over the old factor.
    Subscription listening = buffs.UpdateBuffOnTarget.SubscribeChanges([&](const std::string& id) {
        // What a machine does when it hears its id: it reads its factor at once.
        heard.push_back(id + "=" + std::to_string(buffs.GetBuffTarget(id, AttributeType::InCome)));
    });
    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(1.5f), true);
    buffs.AddTargetBuff("m", BuffManager::MANAGER_BUFF, Income(2), true);
    buffs.RemoveTargetBuff("m", BuffManager::MANAGER_BUFF, false);
    buffs.RemoveTargetBuff("m", BuffManager::MANAGER_BUFF, true);
    // Four calls give three announcements: the two removals are heard once between them, with the
    // factor back at 1. The second entry shows that an id equal to the last one announced is not
    // swallowed.
    EXPECT_EQ(heard, (std::vector<std::string>{"m=1.500000", "m=2.000000", "m=1.000000"}));
}

TEST_F(ProductionTest, GlobalIncomeIsTheSumOfItsSources) {
    auto& buffs = BuffManager::Instance();
    EXPECT_EQ(buffs.GetAllBuffIncome(), 1);
    Start();
    EXPECT_DOUBLE_EQ(buffs.GetAllBuffIncome(), 1.5);
    buffs.AddBuffAll("event", Income(0.5f), true);
    // The event's 0.5 is added to the 1.5 and gives 2.0. Multiplied it would have lowered the
    // income to 0.75.
    EXPECT_DOUBLE_EQ(buffs.GetAllBuffIncome(), 2.0);
    // Adding the map's bonus once more leaves the sum as it was, so a repeated call does not count
    // it twice.
    buffs.AddMapBuff();
    EXPECT_DOUBLE_EQ(buffs.GetAllBuffIncome(), 2.0);
}

TEST_F(ProductionTest, EffectBonusesAddUpOverManagers) {
    auto& buffs = BuffManager::Instance();
    // The flag tells whether a bonus for the effect exists at all, which the number alone would
    // not show for a bonus of 0.
    EXPECT_EQ(buffs.GetBuff(BuffEffect::BizMiner), std::make_pair(false, 0.0f));
    buffs.AddBuff("a", BuffEffect::BizMiner, 0.2f);
    buffs.AddBuff("b", BuffEffect::BizMiner, 0.3f);
    EXPECT_EQ(buffs.GetBuff(BuffEffect::BizMiner).first, true);
    EXPECT_FLOAT_EQ(buffs.GetBuff(BuffEffect::BizMiner).second, 0.5f);
    // The same manager replaces his own bonus: 0.2 from a and now 0.1 from b make 0.3, not 0.6.
    buffs.AddBuff("b", BuffEffect::BizMiner, 0.1f);
    EXPECT_FLOAT_EQ(buffs.GetBuff(BuffEffect::BizMiner).second, 0.3f);
}

// Each machine that follows in the chain doubles the income of those before it, so one follower
// gives 2 and two give 4. The last machine has no follower and stays at 1.
TEST_F(ProductionTest, FollowOnMachinesDoubleTheIncomeOfThoseBeforeThem) {
    Start();
    auto& buffs = BuffManager::Instance();
    auto& machines = *UserData::MachineData.Value();
    machines.CheatLevel("press", 1, 1);
    machines.CheatLevel("vat", 1, 1);
    buffs.UpdateBuffMachineFollow();
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("press", AttributeType::InCome), 2);
    EXPECT_EQ(buffs.GetBuffTarget("vat", AttributeType::InCome), 1);
    EXPECT_EQ(buffs.GetFollowMachine("press"), 1);

    machines.CheatLevel("boiler", 1, 1);
    buffs.UpdateBuffMachineFollow();
    // The factor is worked out afresh and put in place of the earlier 2. Stacked on it, the press
    // would reach 8.
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("press", AttributeType::InCome), 4);
    EXPECT_FLOAT_EQ(buffs.GetBuffTarget("vat", AttributeType::InCome), 2);
    EXPECT_EQ(buffs.GetBuffTarget("boiler", AttributeType::InCome), 1);
}

TEST_F(ProductionTest, AFollowBonusEndsWithItsFollowers) {
    Start();
    auto& buffs = BuffManager::Instance();
    auto& machines = *UserData::MachineData.Value();
    machines.CheatLevel("press", 1, 1);
    machines.CheatLevel("vat", 1, 1);
    buffs.UpdateBuffMachineFollow();
    ASSERT_FLOAT_EQ(buffs.GetBuffTarget("press", AttributeType::InCome), 2);

    // On the next map the same press stands alone again.
    machines.Clear();
    machines.CheatLevel("press", 1, 1);
    // Without a follower the old factor of 2 has to be taken away. Skipping machines that have no
    // followers would leave the bonus from the last map in force.
    buffs.UpdateBuffMachineFollow();
    EXPECT_EQ(buffs.GetBuffTarget("press", AttributeType::InCome), 1);
}

TEST_F(ProductionTest, TheDoubleMoneyOfferReachesEveryWorkerAndMachine) {
    auto& buffs = BuffManager::Instance();
    // Start is not called and no machine is given a level, so the offer has to reach these ids
    // without relying on what the player owns.
    buffs.BuffProductionFromAds(2);
    for (const char* id : {"picker", "planter", "belt", "press2"})
        EXPECT_FLOAT_EQ(buffs.GetBuffTarget(id, AttributeType::InCome), 2) << id;
    buffs.RemoveProductionAdsBuff();
    EXPECT_EQ(buffs.GetBuffTarget("belt", AttributeType::InCome), 1);
}
