// Customer orders: how a batch of offers is sized and rewarded, the countdown between batches, the life of an order
// from acceptance to its claimed reward, the storage manager's recurring orders and the seaport's orders.
#include "OrderFixture.h"

#include "engine/base/Reflect.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/NPCManagerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Quillon;

namespace {
using OrderPtr = OrderService::OrderPtr;

// Gives the value of the first reward of that type, or -1 when the order has none. A missing
// reward thus differs from one worth 0, and a test for more than 0 also tells whether the reward
// is there.
double RewardOf(const Order& order, RewardType type) {
    for (const auto& reward : order.Rewards)
        if (reward.RewardType == type) return reward.Value;
    return -1;
}

// A package has no worth of its own. The last field says how many products are inside, and that
// number is what a delivery adds to an order.
StoredProduct Package(int holds) { return {ProductType::Product_Packed, 0, 0, holds}; }

// One band: ProductivityThresholdIsZero asks for exactly `quantity`, the coin factor is 1 and the stars `stars`.
std::string Band(int id, int size, int quantity, int stars) {
    // Each range has equal ends where a test needs a fixed result, so the random draw cannot
    // change it. Band(1, 0, 3, 1) gives size 0, coin range 1;1, one star, food range 5;8 and
    // quantity range 3;3.
    return std::to_string(id) + "\t" + std::to_string(size) + "\t1;1\t" + std::to_string(stars) + "\t5;8\t" +
           std::to_string(quantity) + ";" + std::to_string(quantity) + "\n";
}
// The columns stand in the order in which Band writes its fields. A change to one needs the same
// change in the other.
const std::string BandColumns =
    "ID\tOrderSize\tRewardCoinCoefficientRange\tRewardBizPoint\tRequireFoodRange\tProductivityThresholdIsZero\n";
} // namespace

// The two bands in use carry different stars, so the stars of an offer tell which band it came
// from. Only the number of offers is fixed, not how they are spread over the bands.
TEST_F(OrderTest, ABatchTakesTheBandsTheStockCanServeAndValuesTheGoods) {
    CustomerSheets();
    // Bands for 3, 6 and 9: with 5 in stock the walk stops after the 6, so the 9 is never offered.
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 3, 1) + Band(2, 0, 6, 2) + Band(3, 0, 9, 3));
    Start();
    world->Stock(ProductType::Product_3, 5, 10, 2);

    ASSERT_TRUE(OrderService::Instance().CreateNewOrderRandom());

    const auto& batch = Orders().OrdersRandom;
    ASSERT_EQ(batch.size(), 3u);
    std::set<std::string> customers;
    for (const auto& offer : batch) {
        EXPECT_EQ(offer->OrderType, OrderBy::Random);
        EXPECT_EQ(offer->ProductOrderData->ProductType, ProductType::Product_3);
        double stars = RewardOf(*offer, RewardType::Star);
        ASSERT_TRUE(stars == 1 || stars == 2) << stars;
        // The band of 6 asks for what the stock holds.
        EXPECT_EQ(offer->ProductOrderData->MaxQuantity, stars == 1 ? 3 : 5);
        // A product is worth 10 x 2 = 20 coins and the coin factor is 1, so the band of 3 pays 60
        // and the band of 6, cut down to the stock of 5, pays 100.
        EXPECT_DOUBLE_EQ(RewardOf(*offer, RewardType::Coin), 20.0 * offer->ProductOrderData->MaxQuantity);
        customers.insert(offer->NPCId);
        if (offer->NPCId == "c1") {
            EXPECT_EQ(offer->Chat, "hi");
        }
    }
    EXPECT_EQ(customers.size(), 3u) << "no customer twice in a batch";
    // -1 is the resting value: a batch is on the board and no countdown runs.
    EXPECT_EQ(Orders().CooldownTime, -1);
    EXPECT_EQ(Orders().RandomOrderCountToCheckDropChest, 1);
}

TEST_F(OrderTest, TheCountdownBringsTheNextBatchAndKeepsTryingWhileTheWarehouseIsEmpty) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    auto& orders = OrderService::Instance();

    // Five ticks take it through 2, 1, 0 and -1 to -2. On the way it passes -1, which elsewhere
    // means that no countdown runs, and a countdown under way must not stop there.
    Orders().CooldownTime = 3;
    orders.RegisterCooldown();
    Run(5);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    EXPECT_EQ(Orders().CooldownTime, -2) << "it counts on below 0 and tries every second";
    EXPECT_NE(Stored("OrderData").find("\"CooldownTime\":-2"), std::string::npos) << "every tick is saved";

    world->Stock(ProductType::Product_4, 4);
    // One second is one tick, so the first try after the goods arrive brings the batch and puts
    // the countdown back to rest.
    Run(1);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
    EXPECT_EQ(Orders().CooldownTime, -1);
    Run(5);
    EXPECT_EQ(Orders().CooldownTime, -1) << "no countdown while a batch stands";

    // A countdown saved halfway resumes from where it was.
    Orders().OrdersRandom.clear();
    // After 44 ticks one second is left and the board is still empty. The 45th tick reaches 0 and
    // brings the batch.
    Orders().CooldownTime = 45;
    orders.RegisterCooldown();
    Run(44);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    Run(1);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
}

// The counter tells how many batches have come since the last chest. A chest sets it back to 0 and
// a batch without one adds 1. After an earlier drop, counters 0 and 1 rule a chest out, from 2 the
// chance is asked, and at 7 the chest comes even with a chance of 0. With no drop yet on the map
// the chance is asked at once.
TEST_F(OrderTest, AChestDropsFromAMediumOrLargeBandByTheCounterAndTheChance) {
    struct Case {
        int size;
        const char* chance;
        int counter;
        bool dropped;
        // Whether this batch is expected to carry a chest, while `dropped` is the state before the
        // batch is made.
        bool chest;
        int counterAfter;
    };
    // A chance of 1 or 0 takes the luck out of each case, so only the counter, the earlier drop
    // and the band's size decide. In the last row the small band blocks even the chest that is
    // due, and the counter goes on from 7 to 8.
    const Case cases[] = {
        {1, "1", 0, true, false, 1},  // just dropped: not again so soon
        {1, "1", 1, true, false, 2},  //
        {1, "1", 2, true, true, 0},   // from the third batch the chance decides
        {1, "1", 0, false, true, 0},  // none dropped yet on this map
        {2, "0", 7, true, true, 0},   // the eighth batch always carries one
        {0, "1", 7, false, false, 8}, // but only on a band above Small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", counter " << c.counter);
        // The sheets are written again in each round because the chance and the band size differ
        // by case. The chest sheet below takes the place of the one CustomerSheets has just
        // written.
        CustomerSheets();
        Sheet("ConfigChest", std::string("ID\tChestType\tOrderDropChance\nfree\t0\t") + c.chance + "\n");
        Sheet("ConfigOrder", BandColumns + Band(1, c.size, 2, 1));
        Start();
        world->Stock(ProductType::Product_3, 5);
        Orders().RandomOrderCountToCheckDropChest = c.counter;
        Orders().DropChest = c.dropped;

        ASSERT_TRUE(OrderService::Instance().CreateNewOrderRandom());

        const auto& batch = Orders().OrdersRandom;
        EXPECT_EQ(Orders().RandomOrderCountToCheckDropChest, c.counterAfter);
        int chests = 0;
        for (const auto& offer : batch)
            chests += RewardOf(*offer, RewardType::Chest) > 0;
        // At most one offer of a batch carries the chest, and the checks below expect it at the
        // front. The second offer keeps its normal reward.
        EXPECT_EQ(chests, c.chest ? 1 : 0);
        if (c.chest) {
            const auto& first = *batch.front();
            ASSERT_EQ(first.Rewards.size(), 1u) << "the chest is the whole reward";
            EXPECT_EQ(first.Rewards[0].ID, "free");
            EXPECT_EQ(first.NPCId, "s1") << "a special customer brings it";
            EXPECT_TRUE(Orders().DropChest);
            EXPECT_GT(RewardOf(*batch[1], RewardType::Star), 0);
        }
        world->goods.clear();
        NextRun();
    }
}

TEST_F(OrderTest, WithTheSeaportBuiltTheThirdOfferAsksForFoodOrWater) {
    CustomerSheets();
    // The size is 1 because a band of size 0 carries no chest, and this test wants the chest, a
    // normal offer and a supply offer side by side.
    Sheet("ConfigOrder", BandColumns + Band(1, 1, 2, 1));
    Start();
    UserData::SeaportData.Value()->BuildSeaportComplete = true;
    world->Stock(ProductType::Product_3, 5);
    // With the counter at 7 this is the eighth batch, which carries a chest although
    // CustomerSheets sets the free chest's chance to 0. That fixes the first offer.
    Orders().RandomOrderCountToCheckDropChest = 7;

    ASSERT_TRUE(OrderService::Instance().CreateNewOrderRandom());

    const auto& batch = Orders().OrdersRandom;
    EXPECT_GT(RewardOf(*batch[0], RewardType::Chest), 0);
    EXPECT_GT(RewardOf(*batch[1], RewardType::Coin), 0);
    ASSERT_EQ(batch[2]->Rewards.size(), 1u);
    const auto& supply = batch[2]->Rewards[0];
    EXPECT_TRUE(supply.RewardType == RewardType::Food || supply.RewardType == RewardType::Water);
    // The band's food range is 5;8, with the lower end included and the upper one left out.
    EXPECT_GE(supply.Value, 5);
    EXPECT_LT(supply.Value, 8) << "the top of the range is not reached";
}

// Follows two orders through the lists: from the batch into the delivery queue, on to the
// completed list and out again by the claim. Only the head of the queue is processed, so the
// second one shows when its turn comes.
TEST_F(OrderTest, AnOrderGoesFromAcceptanceThroughDeliveryToItsClaimedRewardOnce) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 10, 3));
    Start();
    world->Stock(ProductType::Product_3, 20, 10, 2);
    auto& orders = OrderService::Instance();
    ASSERT_TRUE(orders.CreateNewOrderRandom());
    std::vector<OrderPtr> sent, completed;
    // OrderCommand fires when an order is sent out, not when it is accepted. The second order
    // therefore turns up in `sent` only after the first is complete.
    auto s1 = orders.OrderCommand.Subscribe([&](const OrderPtr& order) { sent.push_back(order); });
    auto s2 = orders.CompleteOrderCommand.Subscribe([&](const OrderPtr& order) { completed.push_back(order); });
    OrderPtr first = Orders().OrdersRandom[0], second = Orders().OrdersRandom[1];

    orders.AcceptOrder(first);
    orders.AcceptOrder(second);
    orders.AcceptOrder(first);
    EXPECT_EQ(Orders().OrdersInDelivery, (std::vector<OrderPtr>{first, second})) << "accepted twice, queued once";
    EXPECT_EQ(Orders().AcceptOrderCount, 2);
    EXPECT_TRUE(first->IsProcessing);
    EXPECT_FALSE(second->IsProcessing);
    EXPECT_EQ(sent, std::vector<OrderPtr>{first});

    // Nothing is paid for an order still on its way.
    orders.ClaimOrder(first);
    EXPECT_EQ(UserData::Star.Value(), 0);
    EXPECT_EQ(Orders().OrdersInDelivery.size(), 2u);

    int updates = 0;
    auto s3 = first->UpdateProcess->Subscribe([&] { ++updates; });
    // Packages carry no order, so their contents go to the one being processed. 6 of 10 leaves it
    // open and 6 more makes 12, which completes it. The 2 too many are not passed on to the next
    // order.
    orders.UpdateOrderInProcess({Package(6)});
    EXPECT_EQ(first->ProductOrderData->Quantity, 6);
    EXPECT_FALSE(first->IsCompleted());
    orders.UpdateOrderInProcess({Package(6)});
    EXPECT_EQ(first->ProductOrderData->Quantity, 12) << "the excess stays";
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, std::vector<OrderPtr>{first});
    EXPECT_EQ(Orders().OrdersCompleted, std::vector<OrderPtr>{first});
    EXPECT_TRUE(second->IsProcessing);
    EXPECT_EQ(sent, (std::vector<OrderPtr>{first, second}));

    // The total is read just before the claim, so the difference is this reward alone: 10 products
    // at 20 coins are 200.
    double coins = CoinManager::Instance().TotalCoin();
    orders.ClaimOrder(first);
    EXPECT_EQ(UserData::Star.Value(), 3);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), coins + 200);
    EXPECT_TRUE(Orders().OrdersCompleted.empty());
    EXPECT_TRUE(Orders().OrdersRandom.empty()) << "claiming ends the batch";
    EXPECT_EQ(Orders().CooldownTime, OrderService::BaseCooldownTimeToGetNewOrder);

    orders.ClaimOrder(first);
    EXPECT_EQ(UserData::Star.Value(), 3) << "a claimed order pays once";
}

// A batch ends when nothing in it is left to do. An accepted offer holds it open even after the
// other two are rejected, and the rejected ones stay in the list until then.
TEST_F(OrderTest, RejectingEveryOfferEndsTheBatchButAnAcceptedOneKeepsIt) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    world->Stock(ProductType::Product_3, 5);
    // The bonus is in place before any batch ends, since the length of the countdown is worked out
    // from it at that moment.
    BuffManager::Instance().AddBuff("magnet", BuffEffect::ClientMagnet, 30);
    auto& orders = OrderService::Instance();
    int redraws = 0;
    auto redraw = [&] { ++redraws; };

    orders.CreateNewOrderRandom();
    // This is a copy of the list. The service empties its own list when the batch ends, so the
    // test needs the orders kept apart, and the loop below must not walk a list that is cleared
    // under it.
    auto batch = Orders().OrdersRandom;
    orders.AcceptOrder(batch[0]);
    orders.RejectOrder(batch[1], redraw);
    orders.RejectOrder(batch[2], redraw);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
    EXPECT_EQ(redraws, 2);
    orders.CancelOrder(batch[0]);
    EXPECT_TRUE(Orders().OrdersRandom.empty()) << "cancelling the accepted one ends it";
    EXPECT_TRUE(Orders().OrdersInDelivery.empty());

    // The end of the batch has already started the countdown. Setting it to 0 shortens the wait,
    // and the next tick brings the new batch.
    Orders().CooldownTime = 0;
    Run(1);
    batch = Orders().OrdersRandom;
    ASSERT_EQ(batch.size(), 3u);
    for (const auto& offer : batch)
        orders.RejectOrder(offer, redraw);
    // Two redraws came from the first batch. Of the three rejections here only the first two call
    // back, which makes 4.
    EXPECT_EQ(redraws, 4) << "the rejection that ends the batch redraws the board instead";
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    EXPECT_EQ(Orders().CooldownTime, 90) << "120 s less the magnet's 30";
    Run(89);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    Run(1);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
}

TEST_F(OrderTest, ABatchEndingInAFlashSaleIsReplacedAtOnceOrAsSoonAsThereAreGoods) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    world->Stock(ProductType::Product_3, 5);
    auto& orders = OrderService::Instance();
    // The service asks this function whether a sale is on. Here it says yes throughout, both when
    // a batch ends and while the countdown runs.
    orders.FuncFlashSaleActive = [] { return true; };
    orders.CreateNewOrderRandom();

    // Copied for the loop below, because the last rejection puts a new batch in the service's list
    // while the loop is still on the old one.
    auto batch = Orders().OrdersRandom;
    for (const auto& offer : batch)
        orders.RejectOrder(offer);
    ASSERT_EQ(Orders().OrdersRandom.size(), 3u);
    // The lists hold pointers, so this compares the orders themselves. New offers count as
    // different even if they ask for the same goods.
    EXPECT_NE(Orders().OrdersRandom, batch) << "a new batch at once";

    // The warehouse runs dry before the batch ends: the countdown takes over, and the sale makes it try each second.
    OrderPtr accepted = Orders().OrdersRandom[0];
    orders.AcceptOrder(accepted);
    world->goods.clear();
    // Cancelling the accepted offer ends the batch although the other two were neither accepted
    // nor rejected. With the warehouse empty no new batch can take its place at once.
    orders.CancelOrder(accepted);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    Run(3);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    world->Stock(ProductType::Product_3, 5);
    // Four seconds in all have passed since the batch ended, far less than the usual 120. The
    // batch can come this early only because the sale makes every tick try.
    Run(1);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
}

// The gems may be taken only if a countdown is running, the price can be paid and the stock allows
// a batch. Where one of these fails, both the gems and the empty board stay as they were.
TEST_F(OrderTest, TheGemSkipPaysOnlyForABatchItCanBring) {
    struct Case {
        int64_t gems;
        int price;
        float cooldown;
        bool stocked;
        int64_t gemsAfter;
        bool batch;
    };
    // In the first row 20 - 9 leaves 11. In the last one a price of -3 costs nothing but gives
    // nothing either: the gems stay at 5 and do not rise to 8.
    const Case cases[] = {
        {20, 9, 50, true, 11, true},   //
        {20, 9, -1, true, 20, false},  // no countdown runs
        {20, 9, 50, false, 20, false}, // nothing to offer
        {5, 9, 50, true, 5, false},    // short of gems
        {5, -3, 50, true, 5, true},    // a price below 0 is free
    };
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    auto& orders = OrderService::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gems " << c.gems << ", price " << c.price << ", cooldown " << c.cooldown);
        // All cases share one run of the service, so the batch, countdown, gems and goods left by
        // the case before are replaced first. A batch left standing would make the next case look
        // like a success.
        Orders().OrdersRandom.clear();
        Orders().CooldownTime = c.cooldown;
        UserData::Gem.Set(c.gems);
        world->goods.clear();
        if (c.stocked) world->Stock(ProductType::Product_3, 5);

        orders.SkipCooldownRandomNewOrdersByGem(c.price);

        EXPECT_EQ(UserData::Gem.Value(), c.gemsAfter);
        EXPECT_EQ(!Orders().OrdersRandom.empty(), c.batch);
    }
}

TEST_F(OrderTest, TheCapBonusRaisesTheQuantityAndNothingAsksForLessThanOne) {
    Start();
    EXPECT_EQ(OrderService::GetCapBuff(3), 3);
    EXPECT_EQ(OrderService::GetCapBuff(0), 1);
    // The bonus of 0.5 multiplies by 1.5 and the fraction is cut off: 4 becomes 6, and 1 becomes
    // 1.5 and then 1 again. Results below 1, as from -2, are raised to 1.
    BuffManager::Instance().AddBuff("expert", BuffEffect::MktExpert, 0.5f);
    EXPECT_EQ(OrderService::GetCapBuff(4), 6);
    EXPECT_EQ(OrderService::GetCapBuff(1), 1);
    EXPECT_EQ(OrderService::GetCapBuff(-2), 1);
}

TEST_F(OrderTest, TheStorageManagerPlacesAndAcceptsAnOrderOnItsFrequency) {
    CustomerSheets();
    // The lists separated by semicolons are read by level, with level 0 first. At level 1 the
    // manager has a coin factor of 1.5, a largest quantity of 10 and a frequency of 30 seconds. At
    // level 2 the largest quantity is 0.
    Sheet("ConfigNPCManager", "ID\tMachineType\tSupervisorType\tUpgradeValue\tMaxLevel\n"
                              "Mng_Storage\t5\t2\t0;1.5;2\t2\n");
    Sheet("ConfigNPCStorageManager", "ID\tNpcManagerId\tStorageCapacity\tMaxQuantity\tFrequency\n"
                                     "1\tMng_Storage\t0;10;20\t0;10;0\t0;30;20\n");
    Start();
    UserData::NPCManagerData.Value()->Owner.insert_or_assign("Mng_Storage", 1);
    world->Stock(ProductType::Product_4, 30, 10, 2);
    // Product_5 comes first in the list but is not in stock, so the order has to fall to
    // Product_4, which is on the list and in the warehouse.
    world->cantProduce = {ProductType::Product_5, ProductType::Product_4};
    auto& orders = OrderService::Instance();
    orders.Init();

    orders.TriggerRecurringOrderCommand.Execute(true);
    EXPECT_FLOAT_EQ(orders.RecurringCooldownTime.Value(), 30);
    // The two runs stand on either side of the 30 seconds: nothing at 29.5, and the order is there
    // at 30.1.
    Run(29.5);
    EXPECT_TRUE(Orders().OrdersInDelivery.empty());
    Run(0.6);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    OrderPtr order = Orders().OrdersInDelivery[0];
    EXPECT_EQ(order->OrderType, OrderBy::NpcManager);
    EXPECT_EQ(order->NPCId, "r1");
    EXPECT_TRUE(order->IsProcessing);
    EXPECT_EQ(order->ProductOrderData->ProductType, ProductType::Product_4) << "what the machines cannot supply";
    int quantity = order->ProductOrderData->MaxQuantity;
    EXPECT_TRUE(quantity == 9 || quantity == 10) << quantity;
    // The worth of the goods is multiplied by the manager's factor for level 1, so 10 products pay
    // 300 coins and 9 pay 270.
    EXPECT_DOUBLE_EQ(RewardOf(*order, RewardType::Coin), 20.0 * quantity * 1.5);

    // Delivered, it is claimed at once and pays without being asked.
    double coins = CoinManager::Instance().TotalCoin();
    // The package holds exactly what was asked, which completes the order. The service then claims
    // it within the same call, so it is gone from the completed list when the call returns.
    orders.UpdateOrderInProcess({Package(quantity)});
    EXPECT_TRUE(Orders().OrdersCompleted.empty());
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), coins + 20.0 * quantity * 1.5);

    // Switched off, the order under way is cancelled.
    orders.TriggerRecurringOrderCommand.Execute(true);
    // Long enough for the 30 seconds to run out once, so exactly one order is under way when the
    // manager is switched off.
    Run(30.1);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    orders.TriggerRecurringOrderCommand.Execute(false);
    EXPECT_TRUE(Orders().OrdersInDelivery.empty());
    EXPECT_EQ(orders.RecurringCooldownTime.Value(), 0);

    // A manager whose cap is 0 at its level still asks for one; so does a stock of 4 cap the order at 4.
    UserData::NPCManagerData.Value()->Owner.insert_or_assign("Mng_Storage", 2);
    // The level is raised in the saved owners above and in the info the service holds, so that
    // both agree on level 2 before the order is made.
    NPCManagerService::Instance().GetOwnedInfo("Mng_Storage")->UpdateUserNPCManager(2, 0);
    // Called directly, so this order needs neither the switch nor the wait.
    orders.CreateRecurringOrder();
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    EXPECT_EQ(Orders().OrdersInDelivery[0]->ProductOrderData->MaxQuantity, 1);
}

// Seaport orders need no band and no stock: the caller gives the quantity. They wait in the list
// `Orders`, apart from the customers' batch, and accepting one takes it from there into the
// delivery queue.
TEST_F(OrderTest, SeaportOrdersAreOfferedAcceptedFromTheBoardAndClaimedOnDelivery) {
    CustomerSheets();
    Start();
    auto& orders = OrderService::Instance();
    std::vector<OrderPtr> claimed;
    auto s = orders.ClaimOrderCommand.Subscribe([&](const OrderPtr& order) { claimed.push_back(order); });

    orders.CreateOrderToBuildSeaport(40);
    orders.CreateOrderToForSeaportStorage(7, ProductType::Product_5);
    ASSERT_EQ(Orders().Orders.size(), 2u);
    OrderPtr build = Orders().Orders[0], storage = Orders().Orders[1];
    EXPECT_EQ(build->OrderType, OrderBy::BuildSeaport);
    EXPECT_EQ(build->ProductOrderData->ProductType, ProductType::Product_3);
    EXPECT_EQ(build->ProductOrderData->MaxQuantity, 40);
    // p1 is the one customer in the sheet with avatar type 2, so the choice is certain.
    EXPECT_EQ(build->NPCId, "p1");
    EXPECT_EQ(storage->OrderType, OrderBy::BuildPortOrder);

    orders.AcceptOrder(build);
    orders.AcceptOrder(storage);
    EXPECT_TRUE(Orders().Orders.empty());
    EXPECT_EQ(Orders().AcceptOrderCount, 1) << "storage orders are not counted";

    // The full 40 complete the building order, and it is claimed without a call to ClaimOrder.
    // Hence the claim is heard while the completed list is already empty again.
    orders.UpdateOrderInProcess({Package(40)});
    EXPECT_EQ(claimed, std::vector<OrderPtr>{build});
    EXPECT_TRUE(Orders().OrdersCompleted.empty());
    EXPECT_TRUE(storage->IsProcessing);
}

// The storage-fill barrow and the delivery store both take from the juice warehouse. Were the fill order queued behind
// a customer order the full warehouse cannot serve, nothing would ever take out what fills it.
TEST_F(OrderTest, AStorageFillOrderGoesOutBesideTheCustomerOrdersAndEachLaneMovesOnByItself) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    world->Stock(ProductType::Product_3, 5);
    auto& orders = OrderService::Instance();
    ASSERT_TRUE(orders.CreateNewOrderRandom());
    std::vector<OrderPtr> sent;
    auto s = orders.OrderCommand.Subscribe([&](const OrderPtr& order) { sent.push_back(order); });
    // The pointers are taken now because accepting and cancelling change the lists, while the test
    // goes on following the same orders.
    OrderPtr customer = Orders().OrdersRandom[0], next = Orders().OrdersRandom[1];
    orders.CreateOrderToForSeaportStorage(5, ProductType::Product_3);
    OrderPtr fill = Orders().Orders[0];

    // The fill order is accepted between two customers. If all shared one queue it would wait for
    // the first and hold up the second.
    orders.AcceptOrder(customer);
    orders.AcceptOrder(fill);
    orders.AcceptOrder(next);
    EXPECT_TRUE(customer->IsProcessing);
    EXPECT_TRUE(fill->IsProcessing) << "the fill order does not wait for the customer";
    EXPECT_FALSE(next->IsProcessing);
    EXPECT_EQ(sent, (std::vector<OrderPtr>{customer, fill}));

    // Both orders in process ask for Product_3, so the product type cannot decide where the
    // package goes. It counts for the customer's order and leaves the fill order at 0.
    orders.UpdateOrderInProcess({Package(1)});
    EXPECT_EQ(customer->ProductOrderData->Quantity, 1);
    EXPECT_EQ(fill->ProductOrderData->Quantity, 0) << "packages count for the delivery store's order";

    // Completing the fill order frees only its own lane. The second customer still waits until the
    // first is cancelled, and only then is he sent out.
    orders.CompleteOrder(fill);
    EXPECT_FALSE(next->IsProcessing) << "a customer waits for the customer before him";
    orders.CancelOrder(customer);
    EXPECT_TRUE(next->IsProcessing);
    EXPECT_EQ(sent, (std::vector<OrderPtr>{customer, fill, next}));

    // A save from when the fill order queued behind a customer sends it out on load.
    OrderPtr waiting = Order::Make(OrderBy::BuildPortOrder, ProductType::Product_3, 4);
    // Pushed straight into the queue without AcceptOrder, so nothing has sent it out yet. The
    // earlier fill order is complete, which leaves that lane free for it.
    Orders().OrdersInDelivery.push_back(waiting);
    // Mend reports whether it changed anything. The first call starts the waiting order and leaves
    // the customer's order running, and the second finds nothing more to do.
    EXPECT_TRUE(Orders().Mend());
    EXPECT_TRUE(waiting->IsProcessing);
    EXPECT_TRUE(next->IsProcessing);
    EXPECT_FALSE(Orders().Mend());
}

TEST_F(OrderTest, TheMoveToTheNextMapSendsOutTheSeaportOrderLeftInTheQueue) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    world->Stock(ProductType::Product_3, 5);
    auto& orders = OrderService::Instance();
    orders.CreateNewOrderRandom();
    orders.CreateOrderToBuildSeaport(40);
    OrderPtr seaport = Orders().Orders[0];
    // The customer goes first so that the building order has to queue. Unlike a fill order, a
    // building order shares the lane with the customers, and the assertion below makes sure that
    // it is really waiting.
    orders.AcceptOrder(Orders().OrdersRandom[0]);
    orders.AcceptOrder(seaport);
    ASSERT_FALSE(seaport->IsProcessing);

    Orders().Clear();

    // Clear drops the customer's order that was in front and keeps the seaport's. As nothing
    // stands before it any more, it has to be started here, or it would wait in the queue with no
    // order ahead to release it.
    EXPECT_EQ(Orders().OrdersInDelivery, std::vector<OrderPtr>{seaport});
    EXPECT_TRUE(seaport->IsProcessing);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    EXPECT_EQ(Orders().CooldownTime, -1);
    // The count starts again at 0 although the seaport order kept in the queue had been accepted.
    EXPECT_EQ(Orders().AcceptOrderCount, 0);
}

TEST_F(OrderTest, TheSavedOrdersReadBackWithTheirCompletionWorkedOutFromTheQuantities) {
    CustomerSheets();
    Sheet("ConfigOrder", BandColumns + Band(1, 0, 2, 1));
    Start();
    world->Stock(ProductType::Product_3, 5);
    auto& orders = OrderService::Instance();
    orders.CreateNewOrderRandom();
    orders.AcceptOrder(Orders().OrdersRandom[0]);
    // One of the two products asked for is delivered, so the order is saved half done and its
    // quantities contradict the flag that is set by hand below.
    orders.UpdateOrderInProcess({Package(1)});
    std::string stored = Stored("OrderData");
    EXPECT_NE(stored.find("\"IsCompleted\":false"), std::string::npos);

    // Someone edits the store to claim the order finished.
    size_t at = stored.find("\"IsCompleted\":false");
    // 19 is the length of the text being replaced, quotes and colon included. The new text is one
    // character shorter, which does no harm as nothing later uses the position.
    stored.replace(at, 19, "\"IsCompleted\":true");
    // Written before the next run begins, so the load in Start reads the edited text.
    store->Set("OrderData", stored);
    NextRun();
    Start();
    OrderService::Instance().Init();

    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    const auto& queued = Orders().OrdersInDelivery[0];
    EXPECT_FALSE(queued->IsCompleted()) << "the stored flag is not read back";
    EXPECT_EQ(queued->ProductOrderData->Quantity, 1);
    // The accepted offer stands in two lists and comes back as two orders alike.
    ASSERT_EQ(Orders().OrdersRandom.size(), 3u);
    // In memory one object stood in both lists. The save writes it out twice, so after loading
    // there are two objects with the same content, and comparing pointers no longer finds one in
    // the other list.
    EXPECT_NE(Orders().OrdersRandom[0], queued);
    EXPECT_EQ(ToJsonText(*Orders().OrdersRandom[0]), ToJsonText(*queued));
}
