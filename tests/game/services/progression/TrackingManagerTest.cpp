/*
 * Sends gameplay reports through TrackingManager and watches where they arrive: story missions,
 * battle pass missions, pass EXP and the tutorial. StartTracking comes first in each test, since
 * progress can only be seen on missions that are on offer. Progress then takes a snapshot of all
 * amounts, so a report can be judged by what it changed and by what it left alone. Reports that
 * concern a machine or the current step also depend on the save, which therefore has to be updated
 * before the call.
 */
#include "../rewards/RewardsFixture.h"

#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"

#include <functional>
#include <map>

using Quillon::UserData;

namespace {

constexpr TrackingPlacement Main = TrackingPlacement::Main;
// Looked up on each call, which lets the report lambdas below stay free of captures.
TrackingManager& Tracker() { return TrackingManager::Instance(); }

// Every story mission as "M<id>", every pass mission as "P<id>", and the pass's EXP.
std::map<std::string, double> Progress() {
    std::map<std::string, double> progress;
    for (const auto& [id, mission] : UserData::MissionData.Value()->CurrentMissions)
        progress["M" + std::to_string(id)] = mission.CurrentAmount;
    for (const auto& [id, mission] : UserData::BattlePassData.Value()->CurrentMissions)
        progress["P" + std::to_string(id)] = mission.CurrentAmount;
    progress["Exp"] = UserData::BattlePassData.Value()->Exp;
    return progress;
}

} // namespace

// Adds to the rewards fixture a start in which the missions fed by the tracker are all open at
// once, instead of three at a time.
class TrackingTest : public RewardsTest {
protected:
    // Every story mission the tracker feeds on offer, and the day's pass missions.
    void StartTracking() {
        Start();
        // AddMission goes around the limit of three places, and a start amount of 0 gives each
        // mission the same baseline.
        for (int id = 10; id <= 25; ++id)
            UserData::MissionData.Value()->AddMission(id, 0);
        BattlePassManager::Instance().Init();
        // Needed after Init to fill the day's missions. It also counts the day's login, which is
        // over before any snapshot is taken.
        BattlePassManager::Instance().ResetDailyMissions();
    }
};

TEST_F(TrackingTest, EachReportFeedsItsMissionsAndNothingElse) {
    StartTracking();
    UserData::SeaportData.Value()->CurrentPhaseToUnlock = 1;
    struct Case {
        const char* name;
        std::function<void()> report;
        std::map<std::string, double> changes;
    };
    // Each case lists just the amounts that change. The last three expect no change: a behaviour
    // no mission listens to, the Count value that ends the enum, and a value list of the wrong
    // shape, which must be passed over without throwing.
    const Case cases[] = {
        {"hire", [] { Tracker().Track(Main, TrackingBehavior::HireWorker); }, {{"M23", 1}}},
        {"chop", [] { Tracker().Track(Main, TrackingBehavior::ChopTree); }, {{"M24", 1}, {"P5", 1}}},
        {"plant", [] { Tracker().Track(Main, TrackingBehavior::PlantTree); }, {{"M25", 1}, {"P6", 1}}},
        {"produce grapes",
         [] {
             Tracker().Track(Main, TrackingBehavior::ProduceProduct, {3, ProductType::Product_1});
         },
         {{"M15", 3}}},
        {"produce juice",
         [] {
             // Same behaviour and amount as the grapes, but another product, so the mission that
             // counts Product_1 must not move.
             Tracker().Track(Main, TrackingBehavior::ProduceProduct, {3, ProductType::Product_3});
         },
         {}},
        {"buy plot", [] { Tracker().Track(Main, TrackingBehavior::PurchaseForest, {"v1"}); }, {{"M16", 1}}},
        {"other plot", [] { Tracker().Track(Main, TrackingBehavior::PurchaseForest, {"v2"}); }, {}},
        {"second map", [] { Tracker().Track(Main, TrackingBehavior::WorldPrestige, {2}); }, {{"M17", 1}}},
        {"seaport phase", [] { Tracker().Track(Main, TrackingBehavior::BuildSeaportComplete); }, {{"M18", 1}}},
        {"delivery box", [] { Tracker().Track(Main, TrackingBehavior::OpenSpecialDeliveryBox); }, {{"P11", 1}}},
        {"spend gems",
         [] {
             // Spending has its own behaviour with a positive amount and feeds P3; it is not the
             // same as a negative earning.
             Tracker().Track(Main, TrackingBehavior::SpendResource, {20.0, RewardType::Gem});
         },
         {{"P3", 20}}},
        {"card upgrade", [] { Tracker().Track(Main, TrackingBehavior::UnlockEvolvePortOrder); }, {{"P10", 1}}},
        {"premium chest",
         [] { Tracker().Track(Main, TrackingBehavior::OpenChest, {ChestType::Premium}); },
         {{"M21", 1}, {"P2", 1}}},
        {"free chest", [] { Tracker().Track(Main, TrackingBehavior::OpenChest, {ChestType::Free}); }, {{"M21", 1}}},
        {"earn coins",
         [] {
             // Coins reach one story and one pass mission, and gems reach a different pair, so the
             // resource in the second value selects the missions.
             Tracker().Track(Main, TrackingBehavior::EarnResource, {50.0, RewardType::Coin});
         },
         {{"M12", 50}, {"P4", 50}}},
        {"pay coins",
         [] {
             // A negative earning takes progress back from the same two missions: after the 50
             // before it they stand at 20.
             Tracker().Track(Main, TrackingBehavior::EarnResource, {-30.0, RewardType::Coin});
         },
         {{"M12", -30}, {"P4", -30}}},
        {"earn gems",
         [] {
             Tracker().Track(Main, TrackingBehavior::EarnResource, {5.0, RewardType::Gem});
         },
         {{"M13", 5}, {"P12", 5}}},
        {"port order",
         [] { Tracker().Track(Main, TrackingBehavior::CompleteWorkshopOrder); },
         {{"M19", 1}, {"M20", 1}, {"P8", 1}, {"Exp", 5}}},
        {"order", [] { Tracker().Track(Main, TrackingBehavior::CompleteOrder); }, {{"M22", 1}, {"P7", 1}, {"Exp", 1}}},
        {"leader board", [] { Tracker().Track(Main, TrackingBehavior::OpenEventLeaderBoard); }, {}},
        {"no behaviour", [] { Tracker().Track(Main, TrackingBehavior::Count); }, {}},
        {"wrong values", [] { Tracker().Track(Main, TrackingBehavior::ProduceProduct, {"3"}); }, {}},
    };
    for (const Case& c : cases) {
        // The cases share one save and their effects add up, so the expectation is built from a
        // fresh snapshot just before the report and not from fixed totals.
        auto expected = Progress();
        // at makes a misspelt key or a mission that is not on offer throw, where a plain index
        // would quietly add a new entry.
        for (const auto& [key, change] : c.changes)
            expected.at(key) += change;
        c.report();
        // The whole map is compared, so a report that also moved a mission not listed in its case
        // fails here.
        EXPECT_EQ(Progress(), expected) << c.name;
    }
}

TEST_F(TrackingTest, UpgradingTheFirstMachineDrivesTheTutorial) {
    StartTracking();
    auto machines = UserData::MachineData.Value();
    machines->Owner = {"m1", "CrusherMachine_1"};
    auto& tutorial = TutorialManager::Instance();

    // One level short of the threshold. The report carries the machine's name and no level, so the
    // 24 that M10 shows is read from the save, and the level has to be written there before Track
    // is called.
    machines->OwnerLevel.insert_or_assign("m1", Quillon::MachineLevel{24, 1});
    Tracker().Track(Main, TrackingBehavior::UpgradeMachine, {"m1"});
    EXPECT_FALSE(tutorial.IsTriggeredTutorial(TutorialStep::BuildMachine1));
    EXPECT_EQ(Progress().at("M10"), 24);

    // Level 25 of another machine queues nothing; of the first machine, the next build step.
    machines->OwnerLevel.insert_or_assign("CrusherMachine_1", Quillon::MachineLevel{25, 1});
    Tracker().Track(Main, TrackingBehavior::UpgradeMachine, {"CrusherMachine_1"});
    EXPECT_FALSE(tutorial.IsTriggeredTutorial(TutorialStep::BuildMachine1));
    // At 25 the first machine queues the build step, and the mission's amount is replaced by the
    // new level: 25, not 24 + 25.
    machines->OwnerLevel.insert_or_assign("m1", Quillon::MachineLevel{25, 1});
    Tracker().Track(Main, TrackingBehavior::UpgradeMachine, {"m1"});
    EXPECT_TRUE(tutorial.IsTriggeredTutorial(TutorialStep::BuildMachine1));
    EXPECT_EQ(Progress().at("M10"), 25);
}

TEST_F(TrackingTest, TheUpgradeStepCompletesInsteadOfQueueingTheBuildStep) {
    StartTracking();
    auto machines = UserData::MachineData.Value();
    machines->Owner = {"m1"};
    // The same level 25 that queues the build step in the test above. The difference is the
    // current step, set below, which makes the report complete that step instead.
    machines->OwnerLevel.insert_or_assign("m1", Quillon::MachineLevel{25, 1});
    UserData::TutorialData.Value()->CurrentStep = TutorialStep::UpgradeMachine3;

    Tracker().Track(Main, TrackingBehavior::UpgradeMachine, {"m1"});
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::UpgradeMachine3));
    EXPECT_FALSE(TutorialManager::Instance().IsTriggeredTutorial(TutorialStep::BuildMachine1));
}

TEST_F(TrackingTest, BuildingTheCrushersShowsTheMissionListAndEndsTheBuildStep) {
    StartTracking();
    int raised = 0;
    // Counts just the raises in which the flag is already set, so the call made on subscribing,
    // when it is still false, does not add to the number.
    auto counting = UserData::MissionData.Subscribe([&](const auto& missions) {
        if (missions && missions->IsUnlockMissionListButton) ++raised;
    });
    // The repeat shows that reporting the same crusher twice neither hides the list again nor
    // takes M11 past 1.
    for (int twice = 0; twice < 2; ++twice)
        Tracker().Track(Main, TrackingBehavior::UnlockMachine, {"CrusherMachine_2"});
    EXPECT_TRUE(UserData::MissionData.Value()->IsUnlockMissionListButton);
    EXPECT_EQ(Progress().at("M11"), 1);

    // The build step ends on the first crusher only while it is the step on show.
    Tracker().Track(Main, TrackingBehavior::UnlockMachine, {"CrusherMachine_1"});
    EXPECT_FALSE(TutorialManager::Instance().IsPassTutorial(TutorialStep::BuildMachine2));
    // The same report is sent before and after this line, so the current step is the single thing
    // that differs between not passed and passed.
    UserData::TutorialData.Value()->CurrentStep = TutorialStep::BuildMachine2;
    Tracker().Track(Main, TrackingBehavior::UnlockMachine, {"CrusherMachine_1"});
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::BuildMachine2));
    EXPECT_GE(raised, 2); // the flag's own raise, then the mission walks' raises
}

TEST_F(TrackingTest, AClaimedOrderQueuesTheManagerStepOnce) {
    StartTracking();
    Tracker().Track(Main, TrackingBehavior::CompleteOrder);
    Tracker().Track(Main, TrackingBehavior::CompleteOrder);
    // A reference into the live tutorial record, read after both reports. The second order must
    // notice that the step is already waiting.
    const auto& waiting = UserData::TutorialData.Value()->WaitingSteps;
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), TutorialStep::Manager1), 1);
}

TEST_F(TrackingTest, OnlyAManagerThatWasReallyUnlockedOrUpgradedCounts) {
    StartTracking();
    // These reports come from the manager service itself and not from direct Track calls, so a
    // call that fails inside the service must send none.
    auto& managers = NPCManagerService::Instance();

    managers.Unlock("Mng_A"); // no card held
    managers.Upgrade("Mng_A");
    EXPECT_EQ(Progress().at("M14"), 0);
    EXPECT_EQ(Progress().at("P9"), 0);

    // One card is what the unlock was missing. With it the same call succeeds and M14 moves from 0
    // to 1.
    managers.Collect("Mng_A", 1);
    managers.Unlock("Mng_A");
    EXPECT_EQ(Progress().at("M14"), 1); // one manager at level 1 or above

    managers.Upgrade("Mng_A"); // short of stars
    EXPECT_EQ(Progress().at("P9"), 0);
    // Five stars and two more cards are enough for the upgrade. The earlier try had neither, and
    // P9 must count the successful one alone.
    UserData::Star.Set(5);
    managers.Collect("Mng_A", 2);
    managers.Upgrade("Mng_A");
    EXPECT_EQ(Progress().at("P9"), 1);
}
