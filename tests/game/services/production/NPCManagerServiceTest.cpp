/*
 * Checks the managers' cards: unlocking with parts, upgrading with parts and stars, automation,
 * and the list for one area. Collect supplies parts, Unlock turns them into a manager at level 1,
 * and Upgrade raises it, so the calls come in that order. Each test reads the stored maps as well
 * as the service's answers, and mission progress shows whether a change was reported.
 */
#include "ProductionTestSupport.h"

#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"

using Quillon::UserData;

TEST_F(ProductionTest, UnlockingAndUpgradingAreReportedOnlyWhenTheyHappen) {
    Start();
    Offer(2);
    auto& service = NPCManagerService::Instance();
    // Without a part Unlock does nothing and adds no owner.
    service.Unlock("Mng_Press");
    EXPECT_FALSE(service.IsOwned("Mng_Press"));

    service.Collect("Mng_Press", 1);
    EXPECT_TRUE(service.CanUnlock("Mng_Press"));
    service.Unlock("Mng_Press");
    EXPECT_EQ(UserData::NPCManagerData.Value()->Owner.at("Mng_Press"), 1);
    // The one part collected is used up by the unlock.
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Press"), 0);
    EXPECT_EQ(Progress(2), 1);

    // A second unlock and an upgrade without parts change nothing, so they tell the missions nothing.
    UserData::MissionData.Value()->CurrentMissions.at(2).CurrentAmount = 0;
    service.Unlock("Mng_Press");
    EXPECT_FALSE(service.CanUprade("Mng_Press"));
    service.Upgrade("Mng_Press");
    // Progress was set back to 0 by hand, so any report from the two idle calls would show here.
    EXPECT_EQ(Progress(2), 0);

    // Level 1 to 2 takes 3 parts and 5 stars.
    service.Collect("Mng_Press", 3);
    UserData::Star.Set(5);
    service.Upgrade("Mng_Press");
    EXPECT_EQ(service.GetOwnedInfo("Mng_Press")->Level(), 2);
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Press"), 0);
    // The upgrade takes exactly what was supplied, leaving no parts and no stars.
    EXPECT_EQ(UserData::Star.Value(), 0);
    EXPECT_FALSE(service.IsMaxLevel("Mng_Press"));
}

TEST_F(ProductionTest, CardStatusAndCounts) {
    Start();
    auto& service = NPCManagerService::Instance();
    EXPECT_EQ(service.GetCardManagerStatus("Mng_Wagon"), CardManagerStatus::Locked);
    for (int crate = 0; crate < 50; ++crate)
        service.LogCrateTransported();
    EXPECT_EQ(UserData::UnlockManagerData.Value()->CrateTransported, 50);
    // The crate counter alone opens this card: no part was collected for it.
    EXPECT_EQ(service.GetCardManagerStatus("Mng_Wagon"), CardManagerStatus::CanUnlock);

    service.Collect("Mng_Store", 1);
    service.Unlock("Mng_Store");
    EXPECT_EQ(service.GetCardManagerStatus("Mng_Store"), CardManagerStatus::Unlocked);
    service.Collect("Mng_Sales", 1);
    service.Unlock("Mng_Sales");
    UserData::Star.Set(100);
    service.Collect("Mng_Sales", 10);
    service.Upgrade("Mng_Sales");
    service.Upgrade("Mng_Sales");
    EXPECT_EQ(service.GetNumberNPCGreaterThanLevel(1), 2);
    // Despite its name the count includes the level asked for: Mng_Sales at level 3 counts for 3,
    // and Mng_Store at level 1 counts for 1.
    EXPECT_EQ(service.GetNumberNPCGreaterThanLevel(3), 1);
    EXPECT_EQ(service.GetNumberNPCGreaterThanLevel(4), 0);
    service.LogProductPackage();
    service.LogOrderProcessed();
    // Each log call adds one to its own counter.
    EXPECT_EQ(UserData::UnlockManagerData.Value()->ProductPackageCount, 1);
    EXPECT_EQ(UserData::UnlockManagerData.Value()->OrderProcessed, 1);
}

TEST_F(ProductionTest, AutomationFollowsTheMapsLevelForTheManager) {
    Start();
    auto& service = NPCManagerService::Instance();
    service.Collect("Mng_Wagon", 10);
    service.Unlock("Mng_Wagon");
    // An unlocked manager gets an automation entry at once, switched off.
    EXPECT_FALSE(UserData::NPCManagerData.Value()->Automation.at("Mng_Wagon"));
    service.ActiveAutomation("Mng_Wagon", true);
    // The map wants level 2.
    EXPECT_FALSE(service.IsAutomationOn("Mng_Wagon"));
    UserData::Star.Set(100);
    service.Upgrade("Mng_Wagon");
    EXPECT_TRUE(service.IsAutomationOn("Mng_Wagon"));

    // The map lists Mng_Wagon=2 and Mng_Wagon_2=5: both items contain "Mng_Wagon", and the later decides.
    service.Upgrade("Mng_Wagon");
    // Now at level 3, the manager passes the 2 but not the 5, so the stored switch ends up off.
    service.Unlock("Mng_Wagon");
    EXPECT_FALSE(UserData::NPCManagerData.Value()->Automation.at("Mng_Wagon"));
    EXPECT_FALSE(service.IsAutomationOn("Mng_Wagon"));
    // This manager was never collected, and asking about it gives false rather than failing.
    EXPECT_FALSE(service.IsAutomationOn("Mng_Wagon_2"));
}

TEST_F(ProductionTest, TheManagersOfAnAreaAreListedOnceEach) {
    Start();
    auto& service = NPCManagerService::Instance();
    service.Collect("Mng_Store", 1);
    service.Unlock("Mng_Store");
    const auto& row = Quillon::ConfigNPCManager::Instance().Index().at("Mng_Store");
    NpcManagerInfoPopupData storage = service.GetManagersWithArea(row);
    // The second storage names Mng_Store twice, yet the manager is listed once.
    ASSERT_EQ(storage.lst_UserNPCManager.size(), 1u);
    // The index is the place of the requested manager in the list.
    EXPECT_EQ(storage.startIndex, 0);

    // The wagon's card is locked and its counter not reached: nobody to page through.
    NpcManagerInfoPopupData vehicles =
        service.GetManagersWithArea(Quillon::ConfigNPCManager::Instance().Index().at("Mng_Wagon"));
    EXPECT_TRUE(vehicles.lst_UserNPCManager.empty());
    // -1 marks an empty list, so a caller must check it before using it as an index.
    EXPECT_EQ(vehicles.startIndex, -1);
}
