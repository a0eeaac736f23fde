// Manager-card records: parts, unlocking and upgrading, the value and cost of each level, the attributes of each kind
// of manager and the unlock hints.
#include "EconTestSupport.h"

#include "game/model/UserNPCManager.h"
#include "game/services/production/BuffManager.h"

using namespace Quillon;

namespace {
// Gives one manager of each kind, plus mgrWagon, which no vehicle row names. Tests either go
// through the real flow of collecting parts, unlocking and upgrading, or use Unlocked to start at
// a given level; the wrappers then report attributes and hints, and BuffManager shows what an
// owned manager contributes.
class NPCManagerDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        // Only map1 names an automation level, and only for mgrWagon; map2's empty cell stands for
        // a map that asks for none.
        Sheet("ConfigMap", "ID\tIndex\tDescription\tManagerAutomationLvlNeed\n"
                           "map1\t1\tFirst farm\tmgrWagon=3\n"
                           "map2\t2\tSecond farm\t\n");
        Sheet("ConfigMachine", "ID\tNPCManagerId\tUnlockAtMap\tMachineName\nm1\tmgrMachine\t1\tStomping Press\n");
        Sheet("ConfigVehicle", "ID\tManagerId\ntruck\tmgrTruck\n");
        Sheet("ConfigVehicleUpgrade",
              "ID\tVehicleType\tCapacityBase\tCapacityLevelIncrease\tCapacityIncreaseValue\ntruck\t0\t4\t2;3\t1;2\n");
        // The value and cost lists are indexed by level, with entry 0 for a manager not yet
        // unlocked, so a manager with MaxLevel 4 has five entries.
        Sheet("ConfigNPCManager",
              "ID\tMachineType\tBuffValueType\tUpgradeValue\tUpgradeCost\tCardCost\tMaxLevel\tSupervisorType\t"
              "ManagerUnlockType\tUnlockAtMap\n"
              "mgrMachine\t1\t\t0;1.5;2;2.5;3\t0;5;10;15;20\t1;2;3;4;5\t4\t0\t4\t0\n"
              "mgrSales\t0\tClientMagnet\t0;0.1;0.2\t0;1;1\t1;1;1\t2\t1\t1\t0\n"
              "mgrTruck\t4\t\t1;1.2;1.4\t0;1;1\t1;1;1\t2\t3\t5\t2\n"
              "mgrWagon\t4\t\t1;1;1;1\t0;0;0;0\t1;1;1;1\t3\t3\t0\t0\n"
              "mgrStore\t5\t\t0;1;2\t0;0;0\t1;1;1\t2\t2\t3\t0\n");
        Sheet("ConfigNPCStorageManager",
              "ID\tNpcManagerId\tStorageCapacity\tMaxQuantity\tFrequency\n1\tmgrStore\t10;20;30\t1;2;3\t60;50;40\n");
        LoadSave();
        PlayOn("map1", 0);
    }

    NPCManagerData& Managers() { return *UserData::NPCManagerData.Value(); }
    // Skips the part and star checks by writing the records directly. They must be in place before
    // InsertOrUpdateNpcManager, which is handed the parts but not the level, so the level has to
    // come from Owner. The call also registers the manager's buff, which some tests read straight
    // afterwards.
    std::shared_ptr<UserNPCManager> Unlocked(const std::string& id, int level, int parts) {
        Managers().OwnerPart.insert_or_assign(id, parts);
        Managers().Owner.insert_or_assign(id, level);
        return Managers().InsertOrUpdateNpcManager(id, parts);
    }
};
} // namespace

TEST_F(NPCManagerDataTest, TheFirstPartUnlocksAManagerEvenAfterItsCardWasShown) {
    // The second value is -1 while the manager has no parts record at all.
    EXPECT_EQ(Managers().CanUnlock("mgrMachine"), (std::pair<bool, int>{false, -1}));
    Managers().CollectNpcManagerPart("mgrMachine", 1);
    EXPECT_EQ(Managers().OwnerPart.at("mgrMachine"), 1);
    // Showing the card resets the wrapper's parts, not the saved ones.
    EXPECT_EQ(Managers().GetInfoNPCManager("mgrMachine")->PartNum(), 0);
    // CanUnlock goes by the saved OwnerPart, so the wrapper's 0 does not block the unlock.
    EXPECT_EQ(Managers().CanUnlock("mgrMachine"), (std::pair<bool, int>{true, 1}));

    EXPECT_TRUE(Managers().Unlock("mgrMachine"));
    EXPECT_EQ(Managers().Owner.at("mgrMachine"), 1);
    // Unlocking spends the part that allowed it, so a second Unlock finds neither a spare part nor
    // an unowned manager.
    EXPECT_EQ(Managers().OwnerPart.at("mgrMachine"), 0);
    EXPECT_EQ(Managers().GetOwnedInfoNPCManager("mgrMachine")->Level(), 1);
    EXPECT_FALSE(Managers().Unlock("mgrMachine"));
}

TEST_F(NPCManagerDataTest, ACollectedCardWithNoPartLeftCannotBeUnlocked) {
    // A parts record that exists but holds 0 must be refused just like a missing one.
    Managers().OwnerPart.insert_or_assign("mgrSales", 0);
    EXPECT_FALSE(Managers().CanUnlock("mgrSales").first);
    EXPECT_FALSE(Managers().Unlock("mgrSales"));
    EXPECT_FALSE(Managers().Owner.contains("mgrSales"));
}

TEST_F(NPCManagerDataTest, UpgradingSpendsTheCardAndStarCostOfTheCurrentLevel) {
    // Leaving level 2 takes 4 cards and 10 stars. The cards are exactly enough from the start, so
    // the 9 stars below are the only obstacle, and both counts end at 0.
    Unlocked("mgrMachine", 2, 4);
    UserData::Star.Set(9);
    EXPECT_FALSE(Managers().CanUpgrade("mgrMachine"));
    UserData::Star.Set(10);
    ASSERT_TRUE(Managers().DoUpgrade("mgrMachine"));
    EXPECT_EQ(Managers().Owner.at("mgrMachine"), 3);
    EXPECT_EQ(Managers().OwnerPart.at("mgrMachine"), 0);
    EXPECT_EQ(UserData::Star.Value(), 0);
    EXPECT_EQ(Managers().GetOwnedInfoNPCManager("mgrMachine")->Level(), 3);
}

TEST_F(NPCManagerDataTest, EachLevelHasItsValueAndTheCostOfLeavingIt) {
    auto manager = Managers().GetInfoNPCManager("mgrMachine");
    struct Case {
        int level;
        int star;
        float value;
        int card;
    };
    // Value and star cost are read at the level itself, card cost one entry further on: level 2
    // gives value 2, 10 stars and CardCost[3] = 4. At the top level 4 the value stays 3 but both
    // costs are 0, although the star list still has a 20. A level outside the list gives value 0,
    // no stars and a card cost of 1.
    for (Case c : {Case{0, 0, 0, 2}, Case{2, 10, 2, 4}, Case{3, 15, 2.5f, 5}, Case{4, 0, 3, 0}, Case{5, 0, 0, 1},
                   Case{-1, 0, 0, 1}}) {
        auto value = manager->GetValueAtLevel(c.level);
        EXPECT_EQ(value.StarCost, c.star) << c.level;
        EXPECT_EQ(value.Value, c.value) << c.level;
        EXPECT_EQ(value.CardCost, c.card) << c.level;
    }
}

TEST_F(NPCManagerDataTest, AMachineManagerBuffsItsMachineAndShowsItsTopValueAsTheNext) {
    auto manager = Unlocked("mgrMachine", 2, 0);
    EXPECT_EQ(manager->GetCurrentAttributes().at(AttributeType::InCome), 2);
    EXPECT_EQ(manager->GetNextAttributes().at(AttributeType::InCome), 2.5f);
    // The buff is filed under the machine, m1, because its ConfigMachine row names mgrMachine.
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("m1", AttributeType::InCome), 2);

    manager = Unlocked("mgrMachine", 4, 0);
    EXPECT_TRUE(manager->IsMax());
    // At the top level there is no next entry, so the next attributes repeat the current ones.
    EXPECT_EQ(manager->GetNextAttributes().at(AttributeType::InCome), 3);
    // Registering the same manager again replaces its buff: the result is 3, not the earlier 2
    // combined with it.
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("m1", AttributeType::InCome), 3);
}

TEST_F(NPCManagerDataTest, EachKindOfManagerHasItsOwnAttributes) {
    auto sales = Unlocked("mgrSales", 1, 0);
    EXPECT_EQ(sales->GetCurrentAttributes().at(AttributeType::ClientMagnet), 0.1f);
    EXPECT_EQ(sales->GetNextAttributes().at(AttributeType::ClientMagnet), 0.2f);
    // A sales manager's buff belongs to no target and is looked up by its effect instead.
    EXPECT_EQ(BuffManager::Instance().GetBuff(BuffEffect::ClientMagnet), (std::pair<bool, float>{true, 0.1f}));

    auto store = Unlocked("mgrStore", 1, 0);
    // Storage figures come from the ConfigNPCStorageManager lists, also indexed by level: entry 1
    // is 20 for capacity, and the next level's frequency is entry 2, 40.
    EXPECT_EQ(store->GetCurrentAttributes().at(AttributeType::StorageCapacity), 20);
    EXPECT_EQ(store->GetNextAttributes().at(AttributeType::OrderFrequency), 40);

    // Capacity 4, then +1 from level 2 and +2 from level 3.
    auto truck = Unlocked("mgrTruck", 2, 0);
    // Both gains are cumulative: 4 + 1 = 5 at level 2, then 5 + 2 = 7 at level 3. Speed is the
    // manager's own UpgradeValue entry for level 2.
    EXPECT_EQ(truck->GetCurrentAttributes().at(AttributeType::Capacity), 5);
    EXPECT_EQ(truck->GetNextAttributes().at(AttributeType::Capacity), 7);
    EXPECT_EQ(truck->GetCurrentAttributes().at(AttributeType::Speed), 1.4f);

    // No vehicle names this manager: nothing to compute.
    EXPECT_TRUE(Managers().GetInfoNPCManager("mgrWagon")->GetCurrentAttributes().empty());
}

TEST_F(NPCManagerDataTest, AutomationNeedsTheLevelTheMapNames) {
    // The pair says whether the level is reached and which level is needed; reaching it exactly is
    // enough. The needed level is -1 when the current map names none for this manager, and then
    // even a top-level manager does not automate.
    EXPECT_EQ(Unlocked("mgrWagon", 2, 0)->AutomationInfo(), (std::pair<bool, int>{false, 3}));
    EXPECT_EQ(Unlocked("mgrWagon", 3, 0)->AutomationInfo(), (std::pair<bool, int>{true, 3}));
    EXPECT_EQ(Unlocked("mgrMachine", 4, 0)->AutomationInfo(), (std::pair<bool, int>{false, -1}));
    PlayOn("map2", 0);
    EXPECT_EQ(Managers().GetInfoNPCManager("mgrWagon")->AutomationInfo(), (std::pair<bool, int>{false, -1}));
}

TEST_F(NPCManagerDataTest, TheUnlockConditionSaysHowFarThePlayerIs) {
    // The hint carries the progress as count/target, and it is still returned once the condition
    // is met, as the 5/5 case shows.
    UserData::UnlockManagerData.Value()->CrateTransported = 12;
    EXPECT_EQ(Managers().GetInfoNPCManager("mgrSales")->FitUnlock(),
              (std::pair<bool, std::string>{false, "Require 12/50 crate transported"}));
    UserData::UnlockManagerData.Value()->OrderProcessed = 5;
    EXPECT_EQ(Managers().GetInfoNPCManager("mgrStore")->FitUnlock(),
              (std::pair<bool, std::string>{true, "Require 5/5  orders processed"}));

    auto machineCard = Managers().GetInfoNPCManager("mgrMachine");
    EXPECT_EQ(machineCard->FitUnlock(), (std::pair<bool, std::string>{false, "Require Stomping Press"}));
    // Only Opened is touched, not Owner: a machine built on an earlier map and since cleared still
    // counts.
    UserData::MachineData.Value()->Opened.push_back("m1");
    EXPECT_TRUE(machineCard->FitUnlock().first);

    // A map card shows the next map's description until its map is reached.
    auto truckCard = Managers().GetInfoNPCManager("mgrTruck");
    EXPECT_EQ(truckCard->FitUnlock(), (std::pair<bool, std::string>{false, "Second farm"}));
    PlayOn("map2", 0);
    EXPECT_TRUE(truckCard->FitUnlock().first);
    // An owned manager no longer fits the unlock condition, although the player stands on the
    // right map.
    EXPECT_FALSE(Unlocked("mgrTruck", 1, 0)->FitUnlock().first);
}
