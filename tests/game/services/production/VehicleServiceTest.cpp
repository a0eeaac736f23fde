/*
 * Exercises buying, upgrading and collecting vehicles and hiring vineyard workers through the
 * service singletons. Start has to run first, because the tests then read and edit the live
 * records behind UserData that those services work on. Coins go in through Give and leave through
 * purchases, so a balance of exactly 0 proves the price, while the recorded event lines show what
 * was announced.
 */
#include "ProductionTestSupport.h"

#include "game/model/UserNPCOfVineYard.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"

using Quillon::UserData;

TEST_F(ProductionTest, QuantityVehiclesCostMoreWithEveryCopyUpToTheMapsLimit) {
    Start();
    auto& service = VehicleService::Instance();
    ASSERT_EQ(service.NumVerhicle("wagon"), 1);
    int errors = 0;
    // 100 x 10^copies owned.
    Give(1000 + 10000);
    // With one wagon owned the price is 100 x 10 = 1000 and with two it is 100 x 100 = 10000, so
    // the 11000 coins cover these two purchases exactly.
    service.Buy("wagon");
    service.Buy("wagon");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(UserData::VehicleData.Value()->Owner.at("wagon"), 3);
    EXPECT_EQ(UserData::VehicleData.Value()->Level.at("wagon"), 3);
    EXPECT_EQ(std::count(events->lines.begin(), events->lines.end(), "BuyVehicle:wagon"), 3);

    // A fourth copy would cost 100 x 10^3 = 100000, so with a million coins in hand the refusal
    // comes from the copy limit and not from the price.
    Give(1000000);
    auto [can, wrapper] = service.CanBuy("wagon");
    EXPECT_FALSE(can);
    EXPECT_EQ(wrapper, service.GetInfo("wagon"));
    service.Buy("wagon", {}, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(service.NumVerhicle("wagon"), 3);
}

TEST_F(ProductionTest, OnlyAnOwnedUpgradableVehicleIsUpgraded) {
    Start();
    auto& service = VehicleService::Instance();
    Give(1000);
    int errors = 0;
    auto error = [&] { ++errors; };

    // Not owned: nothing is paid.
    EXPECT_FALSE(service.CanUpgrade("cart"));
    EXPECT_FALSE(service.Upgrade("cart", {}, error));
    EXPECT_EQ(Coins(), 1000);
    // Owning a vehicle is not enough: the wagon is owned from the start and still cannot be
    // upgraded.
    EXPECT_FALSE(service.CanUpgrade("wagon"));

    service.Collect("cart");
    // Erasing the entry leaves a cart that is owned but has no saved level.
    UserData::VehicleData.Value()->Level.erase(std::string("cart"));
    // The first upgrade is paid at the wrapper's level 1 and writes level 1.
    EXPECT_TRUE(service.Upgrade("cart", {}, error));
    EXPECT_EQ(Coins(), 1000 - 50 * 2);
    EXPECT_EQ(UserData::VehicleData.Value()->Level.at("cart"), 1);
    EXPECT_EQ(events->lines.back(), "UpgradeVehicle:cart");
    // Still the one error from the attempt on the unowned cart; the paid upgrade adds none.
    EXPECT_EQ(errors, 1);
}

TEST_F(ProductionTest, CollectingAVehicleAddsACopyAndKeepsItsLevel) {
    Start();
    auto& vehicles = *UserData::VehicleData.Value();
    vehicles.Level.insert_or_assign("wagon", 2);
    VehicleService::Instance().Collect("wagon");
    EXPECT_EQ(vehicles.Owner.at("wagon"), 2);
    EXPECT_EQ(vehicles.Level.at("wagon"), 2);
}

TEST_F(ProductionTest, WorkersAreFreeBelowTheFirstMilestoneAndHiredOnlyAtMilestones) {
    Start();
    Offer(4);
    auto& service = NPCOfVineyardService::Instance();
    ASSERT_EQ(service.Number("picker"), 1);
    events->lines.clear();
    // The picker is already owned, so collecting it again changes neither the head count nor the
    // event log.
    service.Collect("picker");
    EXPECT_EQ(service.Number("picker"), 1);
    EXPECT_TRUE(events->lines.empty());

    int errors = 0;
    auto error = [&] { ++errors; };
    // Going from one picker to two is free; going from two to three costs 100, so the next call
    // fails on an empty purse and succeeds once the coins are given.
    service.Hire("picker", {}, error);
    EXPECT_EQ(service.Number("picker"), 2);
    EXPECT_EQ(service.CanHire("picker"), std::make_pair(false, 100.0));
    service.Hire("picker", {}, error);
    EXPECT_EQ(errors, 1);
    Give(100);
    service.Hire("picker", {}, error);
    EXPECT_EQ(service.Number("picker"), 3);
    EXPECT_EQ(Coins(), 0);
    // Four is not a head count that can be hired.
    Give(1000);
    service.Hire("picker", {}, error);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(std::count(events->lines.begin(), events->lines.end(), "BuyNpcVineyard:picker"), 2);
    EXPECT_EQ(Progress(4), 2);
}

TEST_F(ProductionTest, AHarvesterWithNoTreesEarnsNothingRatherThanNotANumber) {
    Start();
    // With no vineyards there are no trees to average over, and a plain division would be 0/0.
    UserData::VineyardData.Value()->Clear();
    auto picker = NPCOfVineyardService::Instance().GetInfo("picker");
    EXPECT_EQ(picker->Income(), 0);
    EXPECT_EQ(NPCOfVineyardService::Instance().GetOwnedInfo("planter"), nullptr);
    EXPECT_EQ(NPCOfVineyardService::Instance().Level("picker"), 1);
    EXPECT_EQ(NPCOfVineyardService::Instance().Level("planter"), 0);
}
