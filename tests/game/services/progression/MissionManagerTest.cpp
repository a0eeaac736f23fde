/*
 * Covers story missions: which ones are offered, how their progress moves and what a claim does.
 * Init fills the open places from the mission table, AddMission puts one straight on the record,
 * and FinishMission pays a completed one, records it as claimed and offers the next. Progress
 * either grows by a reported amount or is replaced by a new figure, and in both cases stops at the
 * goal. The tests edit the shared MissionData record to reach a given state.
 */
#include "../rewards/RewardsFixture.h"

#include "game/services/progression/MissionManager.h"

using Quillon::ConfigMissionData;
using Quillon::UserData;

namespace {
// Returns the ids in the order the record walks them, which the comparisons below rely on.
std::vector<int> Current() {
    std::vector<int> ids;
    for (const auto& [id, mission] : UserData::MissionData.Value()->CurrentMissions)
        ids.push_back(id);
    return ids;
}

// Brings the progress to the goal and no further: nothing is paid or claimed until FinishMission
// is called. The mission has to be on offer, as at throws otherwise.
void Finish(int id) {
    auto& mission = UserData::MissionData.Value()->CurrentMissions.at(id);
    mission.CurrentAmount = mission.RequireAmount;
}
} // namespace

TEST_F(RewardsTest, MissionsComeThreeAtATimeInTableOrderAndNeverReturnOnceClaimed) {
    Start();
    auto& missions = MissionManager::Instance();
    missions.Init();
    EXPECT_EQ(Current(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(UserData::MissionData.Value()->IsHasMissionCanClaimed());

    Finish(2);
    EXPECT_TRUE(UserData::MissionData.Value()->IsHasMissionCanClaimed());
    // Claiming the middle mission shows that places are freed in any order: 2 leaves, 4 takes the
    // open place, and 1 and 3 keep theirs.
    auto result = missions.FinishMission(2);
    EXPECT_EQ(Sum(result, RewardType::Gem), 20);
    EXPECT_EQ(UserData::Gem.Value(), 20);
    EXPECT_EQ(Current(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(UserData::MissionData.Value()->ClaimedMissions, std::vector<int>{2});
    EXPECT_EQ(platform->missionsLogged, std::vector<int>{2});

    // The next run offers the same; the claimed mission stays claimed and the inactive one is never offered.
    NextRun();
    Start();
    MissionManager::Instance().Init();
    EXPECT_EQ(Current(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(MissionManager::Instance().RemainingMissions().empty());

    // With nothing left to offer, a claim leaves fewer than three.
    Finish(4);
    MissionManager::Instance().FinishMission(4);
    EXPECT_EQ(Current(), (std::vector<int>{1, 3}));
}

TEST_F(RewardsTest, OnlyAFinishedCurrentMissionPays) {
    Start();
    auto& missions = MissionManager::Instance();
    missions.Init();
    // Half a step short of the goal of 3, so a comparison that rounded the amount up would pay too
    // early.
    UserData::MissionData.Value()->CurrentMissions.at(1).CurrentAmount = 2.5;

    EXPECT_TRUE(missions.FinishMission(1).empty());  // 2.5 of 3
    EXPECT_TRUE(missions.FinishMission(5).empty());  // not on offer
    EXPECT_TRUE(missions.FinishMission(99).empty()); // no such mission
    Finish(1);
    // The first claim pays 10 gems. The repeat returns nothing, because the mission is no longer
    // current, and so neither the gems nor the claimed list grow twice.
    EXPECT_FALSE(missions.FinishMission(1).empty());
    EXPECT_TRUE(missions.FinishMission(1).empty()); // claimed already
    EXPECT_EQ(UserData::Gem.Value(), 10);
    EXPECT_EQ(UserData::MissionData.Value()->ClaimedMissions, std::vector<int>{1});
}

TEST_F(RewardsTest, AMissionOnOfferStartsFromWhatTheSaveHolds) {
    Start();
    // The save is filled by hand so that the starting figures below have something to be read
    // from.
    auto machines = UserData::MachineData.Value();
    machines->Owner = {"m1"};
    machines->OwnerLevel.insert_or_assign("m1", Quillon::MachineLevel{12, 1});
    UserData::NPCOfVineyardData.Value()->Owner = {{"Harvester", 2}, {"Planter", 3}};
    UserData::VineyardData.Value()->Owner = {"v1"};
    UserData::SeaportData.Value()->BuildPortOrderCompleted = 4;
    UserData::SeaportData.Value()->CurrentPhaseToUnlock = 2;

    struct Case {
        MissionType type;
        const char* target;
        double start;
    };
    // Some types start from a figure in the save, such as machine level 12 or 2 + 3 = 5 workers.
    // Others are yes-or-no goals that start at 1 when the target is already owned or reached and
    // at 0 when it is not. Completed orders have no starting figure here, so they begin at 0.
    const Case cases[] = {
        {MissionType::UpgradeMachine, "m1", 12},
        {MissionType::UpgradeMachine, "ghost", 0}, // not a machine of the table
        {MissionType::UnlockMachine, "m1", 1},
        {MissionType::UnlockMachine, "CrusherMachine_1", 0},
        {MissionType::HireWorker, "", 5},
        {MissionType::PurchaseForest, "v1", 1},
        {MissionType::PurchaseForest, "v2", 0},
        {MissionType::WorldPrestige, "1", 1},
        {MissionType::WorldPrestige, "2", 0},
        {MissionType::CompleteWorkshopOrderSpecial, "", 4},
        {MissionType::BuildSeaportComplete, "2", 1},
        {MissionType::BuildSeaportComplete, "3", 0},
        {MissionType::OwnManager, "1", 0},
        {MissionType::CompleteOrder, "", 0},
    };
    for (const Case& c : cases) {
        ConfigMissionData row;
        row.Type = c.type;
        row.RequireID = c.target;
        // A bare row with just a type and a target is enough, so the start amount does not depend
        // on the goal; the cap is applied when the mission is added.
        EXPECT_EQ(MissionManager::Instance().GetMissionStartAmount(row), c.start)
            << EnumName(c.type) << " " << c.target;
    }

    // Offered past its goal, it starts finished.
    UserData::MissionData.Value()->AddMission(10, 40);
    EXPECT_EQ(UserData::MissionData.Value()->CurrentMissions.at(10).CurrentAmount, 30);
}

TEST_F(RewardsTest, ProgressStopsAtTheGoalAndFollowsItsObject) {
    Start();
    auto& missions = MissionManager::Instance();
    auto record = UserData::MissionData.Value();
    record->AddMission(10, 8); // upgrade m1 to 30
    record->AddMission(22, 8); // complete 10 orders

    // 8 + 5 = 13 is cut to the goal of 10.
    missions.IncreaseMissionProgress(MissionType::CompleteOrder, 5, "");
    EXPECT_EQ(record->CurrentMissions.at(22).CurrentAmount, 10);

    // The report names another machine than the mission's m1, so the 8 must stay.
    missions.ReplaceMissionProgress(MissionType::UpgradeMachine, 20, "CrusherMachine_1");
    EXPECT_EQ(record->CurrentMissions.at(10).CurrentAmount, 8);
    missions.ReplaceMissionProgress(MissionType::UpgradeMachine, 5, "m1");
    EXPECT_EQ(record->CurrentMissions.at(10).CurrentAmount, 5); // lower, but not finished yet
    // 31 is cut to the goal of 30, which finishes the mission. From then on a lower figure is
    // ignored, so a reward that has become claimable cannot be lost again.
    missions.ReplaceMissionProgress(MissionType::UpgradeMachine, 31, "m1");
    missions.ReplaceMissionProgress(MissionType::UpgradeMachine, 1, "m1");
    EXPECT_EQ(record->CurrentMissions.at(10).CurrentAmount, 30); // finished stays finished
}

TEST_F(RewardsTest, AClaimedSeaportMissionIsRecordedForTheCardsThatWaitForIt) {
    Start();
    // The mission is added with enough progress to be claimed at once, so neither Init nor a
    // report is needed first.
    UserData::MissionData.Value()->AddMission(20, 10);
    MissionManager::Instance().FinishMission(20);
    EXPECT_EQ(UserData::SeaportData.Value()->MissionsCompleted, std::vector<int>{20});
    EXPECT_EQ(UserData::Gem.Value(), 5);
}

TEST_F(RewardsTest, AMissionTheTableNoLongerHasGivesUpItsPlace) {
    Start();
    Quillon::MissionProgress gone;
    gone.ID = 99;
    gone.RequireAmount = 1;
    // An entry for a mission the table does not know is placed beside a valid one. If Init kept
    // it, it would hold one of the three places for good, as it could never be offered or paid
    // from the table.
    UserData::MissionData.Value()->CurrentMissions.insert_or_assign(99, gone);
    UserData::MissionData.Value()->AddMission(1, 0);
    MissionManager::Instance().Init();
    EXPECT_EQ(Current(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RewardsTest, AMinusOneRowEndsTheStoryThere) {
    // The row after the -1 is active and otherwise valid, so it is the stopper alone that keeps
    // mission 2 from being offered, both at Init and after the claim.
    Sheet("ConfigMission", "ID\tType\tRequireID\tAmount\tRewardType\tRewardAmount\tRewardID\tActive\n"
                           "1\t4\t\t3\t2\t10\t\ttrue\n"
                           "-1\t4\t\t3\t2\t10\t\ttrue\n"
                           "2\t5\t\t20\t2\t20\t\ttrue\n");
    Start();
    MissionManager::Instance().Init();
    EXPECT_EQ(Current(), std::vector<int>{1});
    Finish(1);
    MissionManager::Instance().FinishMission(1);
    EXPECT_TRUE(Current().empty()) << "neither the stopper nor what follows it is offered";
}
