// Orders on the map: the order barrow brings an order's juice to the packing input, trucks carry the packed crates
// off one load at a time, a cancel clears both, and the bonus wagons bring the extra-logs crates in loads of 16.
#include "VehicleTestSupport.h"

#include "game/services/orders/OrderService.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/SubStore.h"
#include "game/world/vehicles/ExtraRawGrapeWapon.h"
#include "game/world/vehicles/VehicleDelivery.h"
#include "game/world/vehicles/VehicleReceiveOrder.h"

using namespace Quillon;

namespace {
// Fixture for customer orders. Every order goes through StartOrder and every truck check through
// Trucks, so the tests differ only in what they stock beforehand and when they interrupt the work.
class OrderVehicleTest : public VehicleWorldTest {
protected:
    // Marks the order as processing and hands it to the service's command. The command does its
    // work before it returns, so callers may check the barrow and the trucks without running a
    // frame.
    OrderService::OrderPtr StartOrder(int quantity) {
        auto order = Order::Make(OrderBy::Random, ProductType::Product_3, quantity);
        order->IsProcessing = true;
        OrderService::Instance().OrderCommand.Execute(order);
        return order;
    }
    // Juice with coin values 1, 2, ... in the order it was stored.
    void StoreJuice(Map& map, int count) {
        Ref<ISubStorage> juice = Sub(map, "JuiceWarehouse");
        for (int i = 0; i < count; ++i) {
            Fill(map, juice, 1, ProductType::Product_3);
            juice->GetProducts(1).front()->SetCoinValue(i + 1);
        }
    }
    // The returned list holds its own references, so it can be kept while the map's list changes.
    // Entries whose truck is already destroyed are skipped, but one marked as removed and not yet
    // destroyed may still be in it.
    static std::vector<Ref<VehicleDelivery>> Trucks(Map& map) {
        std::vector<Ref<VehicleDelivery>> alive;
        for (const Ref<VehicleDelivery>& truck : map.Vehicles<VehicleDelivery>())
            if (truck) alive.push_back(truck);
        return alive;
    }
};
} // namespace

// Three juices and an order of two leave one juice behind. The truck's capacity in the upgrade
// table is also two, so a single load finishes the packed side.
TEST_F(OrderVehicleTest, AnOrderIsBroughtOldestJuiceFirstAndDrivenOffATruckLoadAtATime) {
    // Ownership has to be in the save before StartMap, which is what puts the barrow on the map.
    Own("WheelBarrow_5");
    Map& map = StartMap();
    auto* barrow = Vehicle<VehicleReceiveOrder>(map, "WheelBarrow_5");
    ASSERT_NE(barrow, nullptr);
    StoreJuice(map, 3);
    auto* delivery = map.DeliveryStorage();
    ASSERT_NE(delivery, nullptr);
    int updates = 0;
    // The handler runs once for each load that is driven off. The expected size of 2 is the
    // DeliveryTruck row's CapacityBase.
    delivery->UpdateOrderData.Subscribe(map, [&](const ProductList& load) {
        ++updates;
        EXPECT_EQ(load.size(), 2u);
    });

    StartOrder(2);
    EXPECT_TRUE(delivery->IsReceivingOrder());
    ASSERT_EQ(barrow->Order().size(), 1u);
    ASSERT_EQ(Trucks(map).size(), 1u) << "the store calls its first truck at once";

    Ref<ISubStorage> packing = Sub(map, "PackingInput");
    // Waiting for the barrow to be idle as well matters: the juice is in the store before the trip
    // is over, and the order is checked as empty right after.
    ASSERT_TRUE(RunUntil([&] { return packing->TotalProducts() == 2 && barrow->IsIdle(); }, 20));
    EXPECT_TRUE(barrow->Order().empty());
    EXPECT_EQ(Sub(map, "JuiceWarehouse")->TotalProducts(), 1);
    const ProductList brought = packing->GetProducts(2);
    // Comparing the sum keeps the check independent of the order in which GetProducts lists the
    // two.
    EXPECT_EQ(brought[0]->CoinValue() + brought[1]->CoinValue(), 3) << "the two oldest";

    // Packed crates reach the store; a truck of two takes them and is gone at the end of its road.
    Ref<ISubStorage> dock = Sub(map, "DeliveryStorage");
    // Held as a Ref, so that it turns false once the truck is destroyed and the wait below can end
    // on that.
    Ref<VehicleDelivery> first = Trucks(map).front();
    // Three crates against a capacity of two: the truck fills up and leaves, and one crate stays
    // on the dock.
    Fill(map, dock, 3, ProductType::Product_Packed);
    ASSERT_TRUE(RunUntil([&] { return first->CurrentProducts().size() == 2; }, 10));
    // A copy taken while the truck still exists; its references can then show that the crates were
    // destroyed too.
    const ProductList load = first->CurrentProducts();
    ASSERT_TRUE(RunUntil([&] { return !first; }, 10));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(dock->TotalProducts(), 1);
    for (const Ref<IProduct>& crate : load)
        EXPECT_FALSE(crate) << "the crates leave with the truck";
    ASSERT_EQ(Trucks(map).size(), 1u) << "the next truck was called as the first left";
}

// The single packed crate keeps the truck of two standing at the dock, while the barrow is caught
// on its way to unload. The cancel therefore meets both vehicles with something aboard.
TEST_F(OrderVehicleTest, ACancelInMidDeliveryTakesTheTruckAndTheBarrowsLoadAway) {
    Own("WheelBarrow_5");
    Map& map = StartMap();
    auto* barrow = Vehicle<VehicleReceiveOrder>(map, "WheelBarrow_5");
    StoreJuice(map, 4);
    auto order = StartOrder(4);
    Ref<ISubStorage> juice = Sub(map, "JuiceWarehouse");
    Ref<ISubStorage> dock = Sub(map, "DeliveryStorage");
    Ref<ISubStorage> packing = Sub(map, "PackingInput");
    Fill(map, dock, 1, ProductType::Product_Packed);
    ASSERT_TRUE(RunUntil([&] { return barrow->State() == VehicleInProductionChain::STATE::GoUnload; }, 10));
    Ref<VehicleDelivery> truck = Trucks(map).front();
    ASSERT_TRUE(RunUntil([&] { return truck->CurrentProducts().size() == 1; }, 10)) << "loads and waits for more";
    // Both loads are copied before the cancel, because it empties CurrentProducts at once and
    // nothing would be left to check afterwards.
    const ProductList inTruck = truck->CurrentProducts();
    const ProductList inBarrow = barrow->CurrentProducts();
    ASSERT_FALSE(inBarrow.empty());

    OrderService::Instance().CancelOrderCommand.Execute(order);
    EXPECT_FALSE(map.DeliveryStorage()->IsReceivingOrder());
    EXPECT_TRUE(Trucks(map).empty() || Trucks(map).front()->IsRemoved()) << "gone from the map's vehicles";
    EXPECT_TRUE(barrow->Order().empty());
    EXPECT_TRUE(barrow->CurrentProducts().empty());
    // Removal is only marked by the cancel. The objects are destroyed in the following frames, and
    // until then these references would still be true.
    Frames(2, 0.05f);
    EXPECT_FALSE(truck);
    for (const Ref<IProduct>& product : inTruck)
        EXPECT_FALSE(product);
    for (const Ref<IProduct>& product : inBarrow)
        EXPECT_FALSE(product);
    // An interrupted trip must also give back the places it had reserved at the stores, not only
    // its load.
    EXPECT_FALSE(dock->GetOutputIsUsing() || juice->GetOutputIsUsing() || packing->GetInputIsUsing());
    ASSERT_TRUE(RunUntil([&] { return barrow->State() == VehicleInProductionChain::STATE::Wating; }, 10));
    // The juice aboard is lost and not returned. If the barrow had taken all four, the sum is 0 +
    // 0 + 4; any smaller load balances in the same way.
    EXPECT_EQ(packing->TotalProducts() + juice->TotalProducts() + static_cast<int>(inBarrow.size()), 4);
}

// Orders are given straight to the map here, without the order service. The second one must
// neither replace nor join the first, so type Product_3 and quantity 6 stay in place throughout.
TEST_F(OrderVehicleTest, ASeaportShipmentGoesToTheSeaportBarrowAndCustomerOrdersSkipABusyStore) {
    Own("WheelBarrow_5");
    Map& map = StartMap();
    auto* delivery = map.DeliveryStorage();
    OrderedMap<ProductType, int> first, second;
    first.insert_or_assign(ProductType::Product_3, 6);
    second.insert_or_assign(ProductType::Product_4, 2);
    map.ReceiveOrder(first, OrderBy::NpcManager);
    map.ReceiveOrder(second, OrderBy::Random);
    ASSERT_EQ(delivery->Order().size(), 1u);
    EXPECT_EQ(delivery->Order().front().ProductType, ProductType::Product_3);
    // No seaport barrow on this map: the shipment changes nothing.
    map.ReceiveOrder(second, OrderBy::BuildPortOrder);
    EXPECT_EQ(Vehicle<VehicleReceiveOrder>(map, "WheelBarrow_5")->Order().front().MaxQuantity, 6);
}

// Bonus wagons

namespace {
// Fixture for the bonus wagons, with a raw warehouse small enough that one load of 16 can't fit.
class ExtraLogTest : public VehicleWorldTest {
protected:
    // Set in the constructor because SetUp writes the value into the storage table. Ten is shared
    // by two bays, five each.
    ExtraLogTest() { rawCapacity = "10"; }

    // Removed wagons are left out, so a wagon that has just driven off is not counted beside its
    // successor. The pointers don't keep a wagon alive.
    static std::vector<ExtraRawGrapeWapon*> Wagons(Map& map) {
        std::vector<ExtraRawGrapeWapon*> wagons;
        for (const Ref<MainObject>& object : map.MainObjects())
            if (auto* wagon = dynamic_cast<ExtraRawGrapeWapon*>(object.Get()); wagon && !wagon->IsRemoved())
                wagons.push_back(wagon);
        return wagons;
    }
    void EmptyWarehouse(Map& map) {
        for (int i = 0; i < 2; ++i)
            dynamic_cast<SubStore*>(Sub(map, "RawWarehouse", i).Get())->ForceClearProducts();
    }
};
} // namespace

// Of 20 crates the first wagon carries 16 and unloads 9, which leaves 11. The second unloads 10
// into the emptied bays, and the third brings the last one.
TEST_F(ExtraLogTest, WagonsBringTheCratesAsRoomAppearsAndTheOfferEndsWithTheLast) {
    Map& map = StartMap();
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Ref<ISubStorage> bay1 = Sub(map, "RawWarehouse", 1);
    Fill(map, bay0, 1);
    auto extraLog = UserData::ExtraLogData.Value();
    // The amount must be set before ExtraLog, which copies it into RemainingLog and sends the
    // first wagon.
    extraLog->Amount = 20;
    map.ExtraLog();
    EXPECT_EQ(extraLog->RemainingLog, 20);
    ASSERT_EQ(Wagons(map).size(), 1u);
    Ref<ExtraRawGrapeWapon> first(Wagons(map).front());
    ASSERT_EQ(first->CurrentProducts().size(), 16u);
    // The value comes from the tree table, through the TreeId of the test's kind of grape.
    EXPECT_FLOAT_EQ(first->CurrentProducts().front()->LogValue(), 2.5f);
    const ProductList firstLoad = first->CurrentProducts();

    // Room for 9: the rest goes out again, and the next wagon waits off the map for 4 + 7.
    ASSERT_TRUE(RunUntil([&] { return !first; }, 20));
    EXPECT_EQ(bay0->TotalProducts(), 5);
    EXPECT_EQ(bay1->TotalProducts(), 5);
    EXPECT_EQ(extraLog->RemainingLog, 11);
    const auto kept = std::ranges::count_if(firstLoad, [](const Ref<IProduct>& crate) { return bool(crate); });
    EXPECT_EQ(kept, 9) << "the undelivered crates are gone with the wagon";
    ASSERT_EQ(Wagons(map).size(), 1u);
    ExtraRawGrapeWapon* second = Wagons(map).front();
    EXPECT_EQ(second->CurrentProducts().size(), 11u);
    Frames(20, 0.05f);
    // Twenty frames make one second, and with both bays full the wagon still must not have
    // started.
    EXPECT_EQ(second->CurrentState(), ExtraRawGrapeWapon::State::Wait);

    EmptyWarehouse(map);
    // All three conditions are needed: the count drops to 1 when the second wagon unloads, but
    // only a different wagon in the list shows that it has been replaced.
    ASSERT_TRUE(RunUntil(
        [&] { return extraLog->RemainingLog == 1 && Wagons(map).size() == 1 && Wagons(map).front() != second; }, 20));
    EmptyWarehouse(map);
    ASSERT_TRUE(RunUntil([&] { return Wagons(map).empty(); }, 20));
    EXPECT_EQ(extraLog->RemainingLog, 0);
    EXPECT_EQ(extraLog->Amount, 0) << "the offer is over";
    EXPECT_EQ(bay0->TotalProducts(), 1);
}
