// Machine records: building, upgrading and evolving through the coin balance, and the wrapper's costs, milestones
// and income.
#include "EconTestSupport.h"

#include "game/model/UserMachineData.h"
#include "game/services/production/CoinManager.h"

using namespace Quillon;

namespace {
// Puts the player on map1 with no coins and no machine built, over tables small enough to work out
// each figure by hand. Tests reach a state either through the paid calls, which draw on the
// CoinManager balance that Give fills, or directly through Owned.
class MachineDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        Sheet("ConfigMap", "ID\tIndex\nmap1\t1\n");
        Sheet("ConfigMachine", "ID\tMachineType\tNPCManagerId\tCoin\tUnlockAtMap\tMaxLevelUpgrade\tMaxLevelEvolve\n"
                               "press\t1\tmgrPress\t100\t1\t20\t40\n"
                               "blender\t2\t-1\t500\t1\t20\t40\n"
                               "packer\t7\t-1\t0\t1\t20\t40\n");
        Sheet("ConfigUpgradeMachines",
              "ID_"
              "NPC\tMachineType\tIncomeBase\tIncomeRate\tCostBase\tCostRate\tUpgradeLevelMultiplier\tIncomeMultiplier\n"
              "press\t1\t10\t2\t10\t2\t1;10;25\t1;2;3\n"
              "blender\t2\t5\t1\t10\t2\t1;10;25\t1;2;3\n"
              "packer\t7\t50\t1\t10\t2\t1\t1\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\tCostBase\tCostRate\tProcessingTimeBase\tProcessingTimeDecreseRate\n"
                                      "press\t10\t1\t10\t1\n"
                                      "blender\t10\t1\t100\t1\n"
                                      "packer\t10\t1\t10\t1\n");
        // Press has rows under two maps. The tests stand on map1, so its milestones are 10, 20 and
        // 30; a lookup by machine alone could return map0's 5.
        Sheet("ConfigMapEvolve", "Id\tMapId\tMachineId\tEvolveMilstone\tManagerLevelRequire\n"
                                 "1\tmap0\tpress\t5\t1\n"
                                 "2\tmap1\tpress\t10;20;30\t2;3;4\n"
                                 "3\tmap1\tblender\t10;20;30\t1;1;1\n"
                                 "4\tmap1\tpacker\t10\t1\n");
        // Star costs are 0 and each level takes one card, so card parts alone decide how far
        // mgrPress can rise.
        Sheet("ConfigNPCManager", "ID\tMachineType\tUpgradeValue\tUpgradeCost\tCardCost\tMaxLevel\tSupervisorType\n"
                                  "mgrPress\t1\t1;1;1;1;1\t0;0;0;0;0\t1;1;1;1;1\t4\t0\n");
        LoadSave();
        PlayOn("map1", 0);
    }

    MachineData& Machines() { return *UserData::MachineData.Value(); }
    double Balance() { return CoinManager::Instance().TotalCoin(); }
    void Give(double coins) { CoinManager::Instance().AddIncome(coins, false); }

    // Owned at the levels, as a save would hold it.
    std::shared_ptr<UserMachineData> Owned(const std::string& id, MachineLevel level) {
        // The upgrade level comes first and the evolve level second. Nothing is charged, so the
        // balance stays what the test made it.
        Machines().CheatLevel(id, level.first, level.second);
        return Machines().GetOwnedMachine(id);
    }
};
} // namespace

TEST_F(MachineDataTest, BuildingWithExactlyTheBuildPriceLeavesNothingAndRaisesOnce) {
    // Subscribing calls the handler once with the current value, so a count that starts at -1
    // stands at 0 until the first real change.
    int raised = -1;
    auto token = UserData::MachineData.Subscribe([&](const auto&) { ++raised; });
    EXPECT_FALSE(Machines().CanBuild("press"));
    Machines().Build("press");
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Machines().Owner.empty());

    Give(100);
    Machines().Build("press");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Machines().Owner, std::vector<std::string>{"press"});
    EXPECT_EQ(Machines().OwnerLevel.at("press"), (MachineLevel{1, 1}));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Machines().CanBuild("press"));
    EXPECT_FALSE(Machines().CanBuild("no-such-machine"));
}

TEST_F(MachineDataTest, UpgradingPaysTheNextLevelsCostUpToTheTopLevel) {
    auto press = Owned("press", {19, 1});
    // CostBase x CostRate^(level + 1).
    EXPECT_EQ(press->CostUpgrade(), 10 * std::pow(2.0, 20));
    // One coin short of 10485760. Upgrade checks the price itself and leaves level and balance
    // alone, so the single coin given next makes the sum exact.
    Give(press->CostUpgrade() - 1);
    EXPECT_FALSE(Machines().CanUprade("press"));
    Machines().Upgrade("press");
    EXPECT_EQ(Machines().OwnerLevel.at("press").first, 19);

    Give(1);
    Machines().Upgrade("press");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Machines().OwnerLevel.at("press"), (MachineLevel{20, 1}));
    // The wrapper was fetched before the upgrade and still reports the new level, so a caller may
    // hold it across upgrades.
    EXPECT_EQ(press->Level(), (MachineLevel{20, 1}));
    EXPECT_TRUE(press->MaxUpgrade());
    // Level 21 would cost 10 x 2^21 = 20971520, which this covers, so the refusal comes from
    // MaxLevelUpgrade and not from the balance.
    Give(1e12);
    EXPECT_FALSE(Machines().CanUprade("press"));
}

TEST_F(MachineDataTest, AnEvolveAtAMilestoneNeedsTheManagerCardAtItsLevel) {
    auto press = Owned("press", {1, 9});
    // An evolve step costs 10, so with 1000 coins only the missing manager can be what blocks it.
    Give(1000);
    EXPECT_TRUE(press->AtEvolveMilestone());
    EXPECT_FALSE(Machines().CanUpgradeEvolve("press"));
    EXPECT_FALSE(Machines().CanEvolve("press"));
    // Evolve level 9 stands just before milestone 10, the first in the list, so the first entry of
    // ManagerLevelRequire, 2, applies.
    EXPECT_EQ(press->EvolveNPCInfo(), (std::pair<std::string, int>{"mgrPress", 2}));

    auto& managers = *UserData::NPCManagerData.Value();
    // Unlocking uses up this part and gives manager level 1, one below the required 2. A second
    // part is needed before DoUpgrade can raise it.
    managers.CollectNpcManagerPart("mgrPress", 1);
    managers.Unlock("mgrPress");
    EXPECT_FALSE(Machines().CanEvolve("press"));
    managers.CollectNpcManagerPart("mgrPress", 1);
    managers.DoUpgrade("mgrPress");
    EXPECT_TRUE(Machines().CanEvolve("press"));

    Machines().UpgradeEvolve("press");
    EXPECT_EQ(Machines().OwnerLevel.at("press"), (MachineLevel{1, 10}));
    // CostRate is 1, so an evolve step costs 10 x 1 = 10 whatever the level.
    EXPECT_EQ(Balance(), 1000 - 10);
    // Between milestones the evolve track needs no card.
    EXPECT_TRUE(Machines().CanUpgradeEvolve("press"));
}

TEST_F(MachineDataTest, MilestoneIndexesFollowTheEvolveLevel) {
    struct Case {
        int evolve;
        int current;
        int reached;
    };
    // The current index points at the milestone being worked towards and stops at the last one;
    // the reached index points at the last one passed, or is -1 before the first. At evolve level
    // 20 they are 2 and 1; from 30 on both are 2, since there is no fourth milestone to aim at.
    for (Case c : {Case{1, 0, -1}, Case{9, 0, -1}, Case{10, 1, 0}, Case{19, 1, 0}, Case{20, 2, 1}, Case{30, 2, 2},
                   Case{31, 2, 2}}) {
        auto press = Owned("press", {1, c.evolve});
        EXPECT_EQ(press->CurrentEvolveMilestone(), c.current) << c.evolve;
        EXPECT_EQ(press->EvolveLevelIndex(), c.reached) << c.evolve;
    }
    auto press = Owned("press", {1, 1});
    // The top milestone is the last list entry, 30, and not the machine's MaxLevelEvolve of 40.
    EXPECT_EQ(press->MaxEvolveMilestoneLevel(), 30);
    // Counts the levels still missing to the milestone at that index: 20 - 1 = 19. An index past
    // the end of the list gives 0.
    EXPECT_EQ(press->GetLevelRequireToEvolve(1), 19);
    EXPECT_EQ(press->GetLevelRequireToEvolve(3), 0);
}

TEST_F(MachineDataTest, AnEvolvedMachineKeepsItsLevelsAndModelAfterARestart) {
    Owned("press", {14, 23});
    NextRun();
    LoadSave();
    // Loading restores only the records; Init builds the wrappers from them. Evolve level 23 has
    // passed 10 and 20 but not 30, hence index 1 below.
    UserData::MachineData.Value()->Init();
    auto press = UserData::MachineData.Value()->GetOwnedMachine("press");
    ASSERT_TRUE(press);
    EXPECT_EQ(press->Level(), (MachineLevel{14, 23}));
    EXPECT_EQ(press->EvolveLevelIndex(), 1);
}

TEST_F(MachineDataTest, IncomeIsTheUpgradeIncomeScaledByHowMuchFasterTheMachineWorks) {
    auto press = Owned("press", {12, 3});
    // Milestones 1, 10, 25 with multipliers 1, 2, 3: level 12 is in the second segment, m = 1 x 2.
    EXPECT_EQ(press->UpgradeMultiplierIndex(), 1);
    // (IncomeBase 10 + IncomeRate 2 x level 12) x multiplier 2 = 68.
    EXPECT_EQ(press->GetUpgradeIncome(), 68);
    // ProcessingTimeBase 10 less 1 for each of the 3 evolve levels.
    EXPECT_EQ(press->ProcessTime(), 7);
    // The 9 is the process time at evolve level 1, so income grows by the old time over the new
    // one: 68 x 9 / 7, about 87.4.
    EXPECT_DOUBLE_EQ(press->Income(), 68.0 * 9 / 7);
    EXPECT_EQ(press->UpgradeMultiplierLevelMilestone(press->UpgradeMultiplierIndex() + 1), 25);
    // An index past the end of the multiplier list yields its last entry.
    EXPECT_EQ(press->UpgradeIncomeMultiplierValue(9), 3);

    // Below the first milestone the first multiplier still counts; a machine not built earns nothing.
    auto blender = Machines().GetMachine("blender");
    EXPECT_EQ(blender->UpgradeMultiplierIndex(), 0);
    EXPECT_EQ(blender->Income(), 0);
}

TEST_F(MachineDataTest, BestAndLeastMarginWalkTheBuiltMachinesButThePacker) {
    Owned("packer", {20, 1});
    Owned("blender", {1, 1});
    Owned("press", {12, 3});
    // The pair holds the best machine first and the least second. Press was built last and still
    // leads, so build order does not decide.
    EXPECT_EQ(Machines().GetBestAndLeastMargin(), (std::pair<std::string, std::string>{"press", "blender"}));
}

TEST_F(MachineDataTest, MovingToTheNextMapForgetsTheMachinesButNotThatTheyWereBuilt) {
    Owned("press", {3, 2});
    // Opened has to outlive the move because a machine manager's unlock condition reads it, not
    // Owner.
    Machines().Clear();
    EXPECT_TRUE(Machines().Owner.empty());
    EXPECT_TRUE(Machines().OwnerLevel.empty());
    EXPECT_EQ(Machines().GetOwnedMachine("press"), nullptr);
    EXPECT_EQ(Machines().Opened, std::vector<std::string>{"press"});
}
