// Vineyard-worker records: hiring by head-count milestones, training, and the income and cycle of one worker, also
// at the harvester tutorial's fixed pace.
#include "EconTestSupport.h"

#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"

using namespace Quillon;

namespace {
// Each test starts on map1 with no workers and no coins. Collect adds a worker for free, while
// Hire and Upgrade go through the CoinManager balance, so tests use Collect to set up a head count
// and Give where a payment is to succeed.
class NPCOfVineyardDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        Sheet("ConfigMap", "ID\tIndex\nmap1\t1\n");
        // Quantity and Cost are matched by position: cutter's third worker costs 100, the fifth
        // 400, the eighth 900. The idle row has zero attack and speed, so its work never
        // completes.
        Sheet("ConfigHarvester", "ID_NPC\tIncomeRate\tTrainCostBase\tTrainCostRate\tQuantity\tCost\tAtkBase\tAtkRate\t"
                                 "AtkMax\tAspdBase\tAspdRate\tAspdMax\n"
                                 "cutter\t1.5\t40\t3\t3;5;8\t100;400;900\t1\t1\t4\t1\t0\t1\n"
                                 "idle\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\n");
        Sheet("ConfigPlanter", "ID_NPC\tIncomeRate\tTrainCostBase\tTrainCostRate\tQuantity\tCost\n"
                               "planter\t2\t10\t2\t2;4\t50;80\n");
        // The training cap comes from this table and not from the harvester or planter row.
        Sheet("ConfigNPC", "ID\tMaxLevel\ncutter\t10\nidle\t10\nplanter\t3\n");
        LoadSave();
        PlayOn("map1", 0);
    }

    NPCOfVineyardData& Workers() { return *UserData::NPCOfVineyardData.Value(); }
    void Give(double coins) { CoinManager::Instance().AddIncome(coins, false); }
};
} // namespace

TEST_F(NPCOfVineyardDataTest, OnlyTheListedHeadCountsCanBeHiredAndThoseBelowTheFirstAreFree) {
    Give(2000);
    EXPECT_EQ(Workers().GetNpc("cutter")->MaxQuantity(), 8);
    struct Case {
        bool allowed;
        double cost;
    };
    // Workers 1 to 5.
    for (Case c : {Case{true, 0}, Case{true, 0}, Case{true, 100}, Case{false, -1}}) {
        EXPECT_EQ(Workers().CanHire("cutter"), (std::pair<bool, double>{c.allowed, c.cost}));
        if (!c.allowed) break;
        EXPECT_TRUE(Workers().Hire("cutter"));
    }
    EXPECT_EQ(Workers().Owner.at("cutter"), 3);
    EXPECT_EQ(Workers().Level.at("cutter"), 1);
    EXPECT_EQ(CoinManager::Instance().TotalCoin(), 1900);
    EXPECT_FALSE(Workers().Hire("cutter"));

    // Collect bypasses the list and brings the count to four, so the next worker is the fifth and
    // can be hired again.
    Workers().Collect("cutter");
    EXPECT_EQ(Workers().CanHire("cutter"), (std::pair<bool, double>{true, 400}));
}

TEST_F(NPCOfVineyardDataTest, AFailedPaymentChangesNothingAndRaisesNothing) {
    // Collected before subscribing, so this change is not counted; the count starts at -1 to
    // absorb the call made on subscribing.
    Workers().Collect("planter");
    int raised = -1;
    auto token = UserData::NPCOfVineyardData.Subscribe([&](const auto&) { ++raised; });
    // The second planter is a listed head count, so its price of 50 is still reported when the
    // coins are missing; -1 is kept for counts that are not for sale.
    EXPECT_EQ(Workers().CanHire("planter"), (std::pair<bool, double>{false, 50}));
    EXPECT_FALSE(Workers().Hire("planter"));
    Workers().Upgrade("planter");
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Workers().Owner.at("planter"), 1);
    EXPECT_EQ(Workers().Level.at("planter"), 1);
    EXPECT_EQ(Workers().GetOwnedNpc("planter")->Level(), 1);
}

TEST_F(NPCOfVineyardDataTest, TrainingCostsBaseTimesRateToTheLevelUpToTheWorkersTopLevel) {
    Workers().Collect("planter");
    auto planter = Workers().GetOwnedNpc("planter");
    EXPECT_EQ(planter->CostUpgrade(), 10 * 2);
    // Level 1 costs 10 x 2^1 = 20 and level 2 costs 10 x 2^2 = 40, so the two upgrades use up
    // exactly what is given.
    Give(20 + 40);
    Workers().Upgrade("planter");
    Workers().Upgrade("planter");
    EXPECT_EQ(Workers().Level.at("planter"), 3);
    EXPECT_TRUE(planter->AtMaxLevel());
    // Rules out a lack of coins, leaving the top level of 3 as the reason for the refusal.
    Give(1e9);
    EXPECT_FALSE(Workers().CanUprade("planter"));
}

TEST_F(NPCOfVineyardDataTest, APlanterEarnsByItsLevelOverATwentySecondCycle) {
    Workers().Collect("planter");
    auto planter = Workers().GetOwnedNpc("planter");
    EXPECT_EQ(planter->NpcType(), VinyardNpc::Planter);
    EXPECT_EQ(planter->IncomePerPerson(), 2 * 2 + 1);
    EXPECT_EQ(planter->ProcessTime(), 20);
    // Income is per minute: 5 coins every 20 seconds make 15.
    EXPECT_DOUBLE_EQ(planter->Income(), 5.0 / 20 * 60);
}

// A map's income factor and a worker's own buff raise what each cycle pays as much as the income shown.
TEST_F(NPCOfVineyardDataTest, EachCyclePaysWhatTheShownIncomePromises) {
    // Puts the cutter on the tutorial's fixed figures, which gives it a known 5.4 per cycle to
    // multiply.
    UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime = 10;
    Workers().Collect("planter");
    Workers().Collect("cutter");
    BuffManager::Instance().AddBuffAll(BuffManager::MAP_BUFF, BuffRecord{{AttributeType::InCome, 2.5f}}, true);
    BuffManager::Instance().AddTargetBuff("cutter", BuffManager::MANAGER_BUFF, BuffRecord{{AttributeType::InCome, 2}},
                                          true);
    struct Case {
        const char* id;
        double paid;
    };
    // Buffs multiply. The planter has only the map's factor, 5 x 2.5 = 12.5; the cutter has its
    // own as well, 5.4 x 2.5 x 2 = 27.
    for (Case c : {Case{"planter", 5 * 2.5}, Case{"cutter", 5.4 * 2.5 * 2}}) {
        auto worker = Workers().GetOwnedNpc(c.id);
        EXPECT_DOUBLE_EQ(worker->IncomePerCycle(), c.paid) << c.id;
        // Shown income must follow from the paid amount: 12.5 / 20 x 60 = 37.5 a minute for the
        // planter, and 27 / 45 x 60 = 36 for the cutter.
        EXPECT_DOUBLE_EQ(worker->Income(), worker->IncomePerCycle() / worker->ProcessTime() * 60) << c.id;
    }
}

TEST_F(NPCOfVineyardDataTest, DuringTheHarvesterTutorialAHarvesterWorksAtAFixedPace) {
    UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime = 10;
    Workers().Collect("cutter");
    auto cutter = Workers().GetOwnedNpc("cutter");
    EXPECT_EQ(cutter->IncomePerPerson(), 5.4);
    EXPECT_EQ(cutter->CalcProcessingTime(), 45);
    // The fixed figures depend on the head count. With three cutters the same wrapper goes from
    // 5.4 per 45 seconds to 5.472 per 11.4 seconds, four times the rate.
    Workers().Collect("cutter");
    Workers().Collect("cutter");
    EXPECT_EQ(cutter->IncomePerPerson(), 5.472);
    EXPECT_EQ(cutter->CalcProcessingTime(), 11.4f);
}

TEST_F(NPCOfVineyardDataTest, AWorkerThatNeverFinishesACycleEarnsNothing) {
    Workers().Collect("idle");
    auto idle = Workers().GetOwnedNpc("idle");
    // A processing time of 0 means that no cycle ever ends. Income has to test for it before
    // dividing, or it would not come out as 0.
    EXPECT_EQ(idle->CalcProcessingTime(), 0);
    EXPECT_EQ(idle->Income(), 0);
}
