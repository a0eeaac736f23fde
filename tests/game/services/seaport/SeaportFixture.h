#pragma once
// The seaport over small tables: two construction phases (the first waits for the "dock" machine), a storage of 100
// of each good, and the card "Ship" of four stages (product 10, 10, 10, 5; food 5, 5, 5, 0) loading for 1000 s. The
// map "m1" is the second of the series, so the seaport is reached there. The scene runs the services' timers and the
// clock moves with it; NextRun() closes the game, and Begin() starts it again on the same save as a map start would.
#include "../orders/OrderFixture.h"

#include "game/model/UserData.h"
#include "game/services/orders/OrderService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"

#include <algorithm>
#include <string>

class SeaportFixture : public OrderTest {
protected:
    using UserData = Quillon::UserData;

    // chance: of an express order at each draw.
    void Tables(float chance = 0) {
        Sheet("ConfigMap", "ID\tIndex\nm1\t2\n");
        Sheet("ConfigSeaportUnlock", "ID\tBuildRequirement\tBuildTime\tUnlockAtMap\tDependencyMachineID\n"
                                     "1\t10\t60\t2\tdock\n"
                                     "2\t20\t120\t2\t\n");
        Sheet("ConfigSeaportPortStorage", "ID\tProduct\tFood\tWater\n1\t100\t100\t100\n");
        Sheet("ConfigSeaportFlash", "ID\tMultiplier\tPendingTime\tChance\n1\t2\t600\t" + std::to_string(chance) + "\n");
        Sheet("ConfigPortOrder", "ID\tContractPiece\tLoadTime\tExpressOrderTimeLimit\tTimeTravel\tRewardGold\t"
                                 "RewardCoin\tUnlockAtMap\tDependencyMissionID\tNeedPartToCollect\n"
                                 "Ship\t0\t1000\t3600\t2\t100\t1;1\t2\t0\tfalse\n"
                                 "Crate\t2\t600\t3600\t1\t50\t1;1\t2\t0\ttrue\n"
                                 "Far\t0\t600\t3600\t1\t50\t1;1\t3\t0\tfalse\n"
                                 "Story\t0\t600\t3600\t1\t50\t1;1\t2\t7\tfalse\n");
        Sheet("ConfigPortOrderStage", "ID\tPortOrderID\tRequireProduct\tRequireFood\tRequireWater\n"
                                      "1\tShip\t10\t5\t0\n"
                                      "2\tShip\t10\t5\t0\n"
                                      "3\tShip\t10\t5\t0\n"
                                      "4\tShip\t5\t0\t0\n"
                                      "5\tCrate\t4\t0\t0\n");
        Sheet("ConfigPortOrderUpgrade", "ID\tPortOrderID\tLevel\tRequireCoin\tRequireGold\tCoinMultiplier\t"
                                        "GoldMultiplier\tExp\n"
                                        "1\tShip\t1\t0\t0\t1\t1.5\t10\n"
                                        "2\tShip\t2\t500\t5\t2\t2\t20\n"
                                        "3\tCrate\t1\t0\t0\t1\t1\t5\n"
                                        "4\tCrate\t2\t100\t1\t1\t1\t5\n"
                                        "5\tFar\t1\t0\t0\t1\t1\t5\n"
                                        "6\tStory\t1\t0\t0\t1\t1\t5\n");
        Sheet("ConfigAvatar", "ID\tAvatarType\tChat\tChatReject\n"
                              "b1\t4\thello\tlate\n"
                              "b2\t4\t\t\n"
                              "b3\t4\t\t\n"
                              "b4\t4\t\t\n"
                              "dockhand\t2\t\t\n");
        Sheet("ConfigTutorial", "ID\tNextStep\n26\t0\n34\t35\n35\t0\n36\t0\n38\t0\n40\t41\n41\t0\n42\t0\n44\t0\n");
    }

    // A map start on the save: the cards' wrappers, then the seaport's timers from the record.
    void Begin(double coins = 0) {
        Start();
        PlayOn("m1", coins);
        UserData::PortOrderData.Value()->Init();
        Service().Init();
        Service().CheckUnlock();
    }

    // A finished seaport that owns "Ship" and offers its orders.
    void Built(double coins = 0) {
        Begin(coins);
        Seaport().UnlockToPhaseId = 2;
        Seaport().CurrentPhaseToUnlock = 2;
        Seaport().NextCurrentPhaseToUnlock = 2;
        Seaport().BuildSeaportComplete = true;
        Cards().Collect("Ship", 1);
        Service().CreateNewPortOrders();
    }

    // Delivers and claims the first seaport order of the kind on offer, and reacts as the map does.
    void Deliver(Quillon::OrderBy kind) {
        auto& offers = Orders().Orders;
        auto order = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o->OrderType == kind; });
        ASSERT_NE(order, offers.end());
        auto taken = *order;
        OrderService::Instance().AcceptOrder(taken);
        OrderService::Instance().CompleteOrder(taken);
        if (kind == Quillon::OrderBy::BuildSeaport) Service().CompleteOrderToBuildSeaport();
        Service().ClearOrder();
    }

    void Stock(int product, int food, int water = 0) {
        Seaport().CurrentProduct = product;
        Seaport().CurrentFood = food;
        Seaport().CurrentWater = water;
    }

    static SeaportService& Service() { return SeaportService::Instance(); }
    static PortOrderService& CardService() { return PortOrderService::Instance(); }
    static Quillon::SeaportData& Seaport() { return *UserData::SeaportData.Value(); }
    static Quillon::PortOrderData& Cards() { return *UserData::PortOrderData.Value(); }
    static const Quillon::ConfigSeaportUnlockData& Phase(int index) {
        return Quillon::ConfigSeaportUnlock::Instance().dataArray()[static_cast<size_t>(index)];
    }
    static const Quillon::ConfigPortOrderData& Card(const std::string& id) {
        return Quillon::ConfigPortOrder::Instance().Index().at(id);
    }
    static SeaportService::PortOrderPtr Offer(int index) { return Seaport().Orders[static_cast<size_t>(index)]; }
};
