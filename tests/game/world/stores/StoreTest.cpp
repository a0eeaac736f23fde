/*
 * Checks how stores deal out capacity, save and restore their stacks, and react as goods come and
 * go. Goods enter and leave through a sub-store, and the store above it answers with its own
 * events, totals and order state. Quillon::UserData is shared state outside the stores: orders,
 * seaport stock, snapshots and waiting tutorial steps are set up or read there. Steps that depend
 * on it, such as writing a snapshot before CheckLoadSaveData, must keep their order.
 */
#include "StoreTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/common/GameEvents.h"
#include "game/model/OrderData.h"
#include "game/services/production/NPCManagerService.h"
#include "game/world/map/Map.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/GrapeCollectArea.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/PackingMachineInputArea.h"
#include "game/world/stores/SeaportStorage.h"

TEST_F(StoreTest, CapacityIsDealtFromTheFirstSubStoreOnInChunksOfFive) {
    struct Case {
        int total;
        int subs;
        std::vector<int> expected;
    };
    // Chunks of five go round the sub-stores until the total is used up. Twelve over two is 5, 5,
    // and the last 2 go to the first again, giving 7 and 5; ten over three leaves the third with
    // nothing. A negative total counts as 0.
    for (const Case& c : {Case{12, 3, {5, 5, 2}}, Case{12, 2, {7, 5}}, Case{12, 1, {12}}, Case{10, 3, {5, 5, 0}},
                          Case{0, 2, {0, 0}}, Case{-4, 2, {0, 0}}}) {
        auto* store = MakeStore("ConfiguredStore", "SubStore", c.subs, c.total);
        EXPECT_EQ(store->GetListCapacityForEachSubStorage(), c.expected) << c.total << " over " << c.subs;
        // The dealt list is only a calculation, so the capacity each sub-store really received is
        // compared as well.
        std::vector<int> applied;
        for (auto& sub : store->GetSubStores())
            applied.push_back(sub->MaxProducts());
        EXPECT_EQ(applied, c.expected);
    }
}

TEST_F(StoreTest, EachSubStoreKnowsItsPlaceAndItsDropOrderAcrossStores) {
    // The last argument is the store's place among the stores. Place 2 with three sub-stores each
    // gives 2 * 3 = 6 for the first and 8 for the third.
    auto* store = MakeStore("ConfiguredStore", "SubStore", 3, 15, "ConfiguredStore", 2);
    EXPECT_EQ(store->GetSubStores().size(), 3u);
    EXPECT_EQ(Sub(*store, 2).GetIndex(), 2);
    EXPECT_EQ(Sub(*store, 0).GetInOrder(), 6);
    EXPECT_EQ(Sub(*store, 2).GetInOrder(), 8) << "after every sub-store of the stores ordered before";
    EXPECT_EQ(Sub(*store, 2).ParentID(), "ConfiguredStore");
    EXPECT_TRUE(store->IsEmpty());
    auto* empty = MakeStore("ConfiguredStore", "SubStore", 0, 15, "Empty");
    EXPECT_TRUE(empty->IsFull()) << "nothing fits in a store without sub-stores";
}

TEST_F(StoreTest, ASavedStoreComesBackPlainStacksReversedAndJuiceInItsOwnOrder) {
    auto* plain = MakeStore("ConfiguredStore", "SubStore", 2, 10, "Plain");
    auto* juice = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 1, 10, "Juice");
    ProductList a = MakeList(3), b = MakeList(3);
    Sub(*plain, 1).ReceiveProducts(a, nullptr, 3); // stack 3, 2, 1 from the bottom
    Sub(*juice, 0).ReceiveProducts(b, nullptr, 3);
    Ref<Product> crateTop = RefCast<Product>(Sub(*plain, 1).CurrentProducts().back());
    // Marks the top product, coin 1, so that the saved flag can be followed through the reversal
    // to the bottom of the restored stack.
    crateTop->FinalStep();

    auto snapshot = Quillon::UserData::InGameData.Value();
    snapshot->Storages.insert_or_assign("Plain", plain->GetDataToSave());
    snapshot->Storages.insert_or_assign("Juice", juice->GetDataToSave());
    ASSERT_EQ(snapshot->Storages.at("Plain").size(), 2u);
    EXPECT_TRUE(snapshot->Storages.at("Plain")[0].empty());
    EXPECT_TRUE(snapshot->Storages.at("Plain")[1][0].LastProduct) << "the top is saved first";
    // This entry must be skipped on loading without costing the others: the restored stack still
    // holds exactly three.
    snapshot->Storages.at("Plain")[1].push_back({ProductType::Product_1, "Kind_Gone"}); // a kind no longer known

    // The new store takes the old name, because the snapshot is looked up by it.
    auto* plainAgain = MakeStore("ConfiguredStore", "SubStore", 2, 10, "Plain");
    auto* juiceAgain = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 1, 10, "Juice");
    plainAgain->CheckLoadSaveData();
    juiceAgain->CheckLoadSaveData();
    // A plain stack is saved from the top but filled again from the bottom, so 3, 2, 1 comes back
    // as 1, 2, 3. Juice keeps its order, since this warehouse gives out its oldest first and a
    // reversal would change what leaves next.
    EXPECT_EQ(Coins(Sub(*plainAgain, 1).CurrentProducts()), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(RefCast<Product>(Sub(*plainAgain, 1).CurrentProducts().front())->IsFinalStep());
    EXPECT_EQ(Coins(Sub(*juiceAgain, 0).CurrentProducts()), Coins(Sub(*juice, 0).CurrentProducts()));
}

TEST_F(StoreTest, TheJuiceWarehouseAnnouncesItsWholeContentAndItsFillRatio) {
    auto* juice = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 2, 20);
    std::vector<size_t> heard;
    juice->UpdateProductsCommand.Subscribe(*juice, [&](const ProductList& all) { heard.push_back(all.size()); });
    ProductList load = MakeList(5);
    Sub(*juice, 0).ReceiveProducts(load, nullptr, 5);
    EXPECT_FLOAT_EQ(juice->CapacityPercent(), 0.25f);
    TestCarrier barrow;
    Sub(*juice, 0).GiveProducts(Sub(*juice, 0).GetProducts(2), &barrow);
    // Each hand-over is announced once, with everything still stored and not just the change: 5
    // after the delivery, 3 after two were taken.
    EXPECT_EQ(heard, (std::vector<size_t>{5, 3}));
    EXPECT_EQ(juice->GetProducts().size(), 3u);

    auto* none = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 1, 0, "None");
    // Without any capacity the ratio is 0, not the result of a division by zero.
    EXPECT_EQ(none->CapacityPercent(), 0);
}

TEST_F(StoreTest, TheDebugFillDropsTheOrderInDeliveryAndFillsTheWarehouseStageByStageUntilItIsFull) {
    auto* juice = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 2, 10);
    ProductList old = MakeList(2);
    // Stock from before the fill. Left in place it would take two of the ten places and shift the
    // expected stages.
    Sub(*juice, 1).ReceiveProducts(old, nullptr, 2);
    auto order = std::make_shared<Quillon::Order>();
    order->OrderType = Quillon::OrderBy::BuildPortOrder;
    order->ProductOrderData = std::make_shared<Quillon::ProductOrderData>();
    order->IsProcessing = true;
    Quillon::UserData::OrderData.Value()->OrdersInDelivery.push_back(order);

    // Asks for 3, 2 and 10 products of stages 3, 4 and 5, fifteen in all for ten places. The first
    // sub-store takes 3 + 2, and the second only five of the ten.
    juice->AddProductByCheat(3, 2, 10);
    EXPECT_TRUE(Quillon::UserData::OrderData.Value()->OrdersInDelivery.empty());
    auto types = [](const ProductList& list) {
        std::vector<ProductType> out;
        for (auto& product : list)
            out.push_back(product->GetProductType());
        return out;
    };
    using enum ProductType;
    EXPECT_EQ(types(Sub(*juice, 0).CurrentProducts()),
              (std::vector<ProductType>{Product_3, Product_3, Product_3, Product_4, Product_4}));
    EXPECT_EQ(types(Sub(*juice, 1).CurrentProducts()), std::vector<ProductType>(5, Product_5))
        << "the old juice is gone and the fill stops when the room runs out";
    EXPECT_EQ(Coins(Sub(*juice, 1).CurrentProducts()), std::vector<double>(5, 1000));
    EXPECT_FLOAT_EQ(Sub(*juice, 1).CurrentProducts().front()->LogValue(), 1);
}

TEST_F(StoreTest, PackingTakesCratesOfFourAndTheLastCrateTheRest) {
    auto* area = MakeStore<PackingMachineInputArea>("PackingMachineInputArea", "PackingMachineInputAreaSub", 1, 20);
    // Full crates come first and the last takes the remainder: 10 gives 4, 4 and 2. The same
    // sub-store serves all three cases, so each must leave it empty for the next.
    for (auto [count, expected] : {std::pair{4, std::vector<int>{4}}, std::pair{5, std::vector<int>{4, 1}},
                                   std::pair{10, std::vector<int>{4, 4, 2}}}) {
        ProductList load = MakeList(count, ProductType::Product_5);
        Sub(*area, 0).ReceiveProducts(load, nullptr, count);
        TestCarrier packer;
        Sub(*area, 0).GiveProducts(Sub(*area, 0).GetProducts(count), &packer);
        std::vector<int> sizes;
        for (auto& crate : packer.cargo) {
            auto package = RefCast<Package>(crate);
            ASSERT_TRUE(package);
            EXPECT_EQ(package->GetProductType(), ProductType::Product_Packed);
            EXPECT_EQ(package->ProductContainType(), ProductType::Product_5);
            sizes.push_back(package->QuantityProductContain());
            // The bottles must hang under the crate's Points node, so that they move along with
            // the crate.
            for (auto& bottle : package->Products())
                EXPECT_EQ(bottle->GetNode().Parent(), package->Points.Get());
        }
        EXPECT_EQ(sizes, expected) << count << " products";
        EXPECT_TRUE(Sub(*area, 0).IsEmpty());
    }
}

TEST_F(StoreTest, TheDeliveryStoreCountsPackagesUntilTheOrderIsFullAndTheTruckHasTheLast) {
    auto* delivery = MakeStore<DeliveryStorage>("DeliveryStorage", "DeliveryStorageSub", 1, 24);
    int trucksCalled = 0;
    delivery->CallDeliveryTruckCommand.Subscribe(*delivery, [&] { ++trucksCalled; });
    delivery->ReceiveOrder(OrderedMap<ProductType, int>{{ProductType::Product_3, 8}});
    EXPECT_TRUE(delivery->IsReceivingOrder());
    // The truck is called as soon as the order comes in, before a single package has arrived.
    EXPECT_EQ(trucksCalled, 1);
    EXPECT_FALSE(delivery->FullOrder());

    auto* area =
        MakeStore<PackingMachineInputArea>("PackingMachineInputArea", "PackingMachineInputAreaSub", 1, 20, "Pack");
    ProductList juice = MakeList(8, ProductType::Product_3);
    Sub(*area, 0).ReceiveProducts(juice, nullptr, 8);
    TestCarrier packer;
    Sub(*area, 0).GiveProducts(Sub(*area, 0).GetProducts(8), &packer);
    // The loose product has a stage that was not ordered and is no crate, so it takes up room
    // without bringing the order any closer.
    ProductList other{Ref<IProduct>(Make(ProductType::Product_4))}; // not a package: counts for nothing
    Sub(*delivery, 0).ReceiveProducts(other, nullptr, 1);
    Sub(*delivery, 0).ReceiveProducts(packer.cargo, nullptr, 2);

    EXPECT_EQ(delivery->Order().front().Quantity, 8);
    // Two crates of four meet the order for 8, so what counts is the content of the packages and
    // not their number.
    EXPECT_TRUE(delivery->FullOrder());
    EXPECT_FALSE(delivery->IsCompletingOrder()) << "the packages still wait for the truck";
    // Copies the list before the order is cancelled, so that the products can still be asked
    // afterwards whether they were removed.
    ProductList held = Sub(*delivery, 0).CurrentProducts();
    delivery->CancelOrder();
    EXPECT_FALSE(delivery->IsReceivingOrder());
    EXPECT_TRUE(delivery->IsCompletingOrder());
    for (auto& package : held)
        EXPECT_TRUE(RefCast<Product>(package)->IsRemoved());
}

TEST_F(StoreTest, TheSeaportStorageConsumesWhateverIsDroppedWhateverItsCapacity) {
    Sheet("ConfigSeaportPortStorage", "ID\tProduct\tFood\tWater\n1\t200\t100\t100\n");
    auto* seaport = MakeStore<SeaportStorage>("SeaportStorage", "SeaportStorageSub", 1, 2);
    TestCarrier barrow;
    ProductList load = MakeList(6);
    // A second list of the same products is needed, because receiving empties the first.
    ProductList dropped = load;
    Sub(*seaport, 0).ReceiveProducts(load, &barrow, 6);
    EXPECT_TRUE(load.empty());
    EXPECT_EQ(barrow.given.size(), 6u);
    // Nothing stays in the stack, so it does not fill up: six products pass through a sub-store
    // with room for two, and a carrier never has to wait for space.
    EXPECT_FALSE(Sub(*seaport, 0).IsFull());
    EXPECT_EQ(Quillon::UserData::SeaportData.Value()->CurrentProduct, 6) << "into the seaport's stock";
    for (auto& product : dropped)
        EXPECT_TRUE(RefCast<Product>(product)->IsRemoved());
}

TEST_F(StoreTest, AnOwnedStorageManagerRaisesTheCapacityAtOnceAndNoOtherManagerDoes) {
    // The last argument names the managers tied to the store. Both stores start alike, so any
    // later difference comes from the manager.
    auto* managed = MakeStore("ConfiguredStore", "SubStore", 2, 12, "Managed", 0, {"Mng_Store"});
    auto* other = MakeStore("ConfiguredStore", "SubStore", 2, 12, "Other", 0, {"Mng_Press"});
    EXPECT_EQ(managed->GetListCapacityForEachSubStorage(), (std::vector<int>{7, 5}));
    // Filled to its limit of 7 beforehand, to show that dealing the capacity again leaves the
    // stock alone.
    ProductList load = MakeList(7);
    Sub(*managed, 0).ReceiveProducts(load, nullptr, 7);

    auto& managers = NPCManagerService::Instance();
    for (const char* id : {"Mng_Store", "Mng_Press"}) {
        managers.Collect(id, 1);
        managers.Unlock(id);
        ASSERT_TRUE(managers.IsOwned(id)) << id;
    }
    // The raised total of 23 goes out as 5, 5, 5, 5 and 3, so the first gets 5 + 5 + 3 = 13 and
    // the second 10.
    EXPECT_EQ(Sub(*managed, 0).MaxProducts(), 13) << "23 dealt again over the two";
    EXPECT_EQ(Sub(*managed, 1).MaxProducts(), 10);
    EXPECT_EQ(Sub(*managed, 0).TotalProducts(), 7);
    // Mng_Press is owned too and named by this store, yet the capacity stays at 7 and 5: owning a
    // manager is not enough, it must be one for storage.
    EXPECT_EQ(Sub(*other, 0).MaxProducts(), 7);
    EXPECT_EQ(Sub(*other, 1).MaxProducts(), 5);
}

TEST_F(StoreTest, TheThirdBasketInAYardStackAndTheFirstJuiceStoredCallTheirTutorialStepsOnce) {
    auto* yard = MakeStore<GrapeCollectArea>("GrapeCollectArea", "GrapeCollectAreaSub", 1, 10);
    auto* juice = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 1, 10);
    // A reference to the live list, so each count sees the steps added since the last one.
    const auto& waiting = Quillon::UserData::TutorialData.Value()->WaitingSteps;
    auto count = [&](TutorialStep step) { return std::ranges::count(waiting, step); };
    TestCarrier picker;
    for (int basket = 1; basket <= 4; ++basket) {
        ProductList one = MakeList(1, ProductType::Product_1);
        Sub(*yard, 0).ReceiveProducts(one, &picker, 1);
        Sub(*yard, 0).ReceiveProductsDone(&picker);
        // Baskets 1 and 2 add nothing, the third adds the step, and the fourth must not add it
        // again.
        EXPECT_EQ(count(TutorialStep::PurchaseVehicle1), basket >= 3 ? 1 : 0) << basket << " baskets";
    }
    // The second drop shows that the step is not queued again when more juice arrives.
    for (int drop = 0; drop < 2; ++drop) {
        ProductList one = MakeList(1);
        Sub(*juice, 0).ReceiveProducts(one, &picker, 1);
        Sub(*juice, 0).ReceiveProductsDone(&picker);
    }
    EXPECT_EQ(count(TutorialStep::GetOrder), 1);
}

namespace {
// A store that takes taps, as the vineyard does.
class TappableStore : public StoreBase {
public:
    bool Clickable() const override { return true; }
    // Left empty because the test needs neither a map nor a table row: the store comes straight
    // from its template.
    void Init(const InitData&) override {}
    void OnClick(const MapInputEvent&) override { ++taps; }
    int taps = 0;

    BOOST_DESCRIBE_CLASS(TappableStore, (StoreBase), (), (), ())
};
// The template below names this class as a tag, which can only be turned into a component once the
// class is registered.
REGISTER_COMPONENT(TappableStore)
} // namespace

TEST_F(StoreTest, AStoreSwitchedOffAndOnAgainHearsEachTapOnItsColliderOnce) {
    // The collider sits on a child node and the store on the root, so a tap has to find its way
    // from the node hit to the store.
    Template("T/Tappable",
             R"(<Node name="Yard"><TappableStore/><Node name="Hit"><BoxCollider Size="2 1 2"/></Node></Node>)");
    Ref<Node> node = Instantiate("T/Tappable");
    auto* store = node->GetComponent<TappableStore>();
    // Switching off must end the listening that switching on began. If it did not, the store would
    // be listening twice here and count a single tap as two.
    node->SetActive(false);
    node->SetActive(true);
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>(node->Find("Hit"))));
    // This tap names the root, which has no collider of its own, so it must not count.
    Map::Events().HandleEvent(MapInputEvent(node));
    EXPECT_EQ(store->taps, 1);
    // A store that is switched off hears nothing, even when its collider is the node named in the
    // event.
    node->SetActive(false);
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>(node->Find("Hit"))));
    EXPECT_EQ(store->taps, 1);
}
