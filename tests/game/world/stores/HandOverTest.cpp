/*
 * Passes goods between sub-stores and carriers and checks who holds each product after every step.
 * Products are told apart by coin value, so comparing coins checks order as well as content.
 * ReceiveProducts takes from the end of the caller's list and leaves there what did not fit;
 * GetProducts only looks, and GiveProducts hands over. A carrier's trip runs through
 * CanGetProduct, TakeProducts, TakeProductsDone, DropProducts and DropProductsDone in that order,
 * and the in-use flags set on the way last until the matching Done call.
 */
#include "StoreTestSupport.h"

#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/PackingMachineInputArea.h"

namespace {
// Wraps the expected numbers in a call, because the commas of a bare braced list would split the
// arguments of EXPECT_EQ.
std::vector<double> Values(std::initializer_list<double> values) { return values; }
} // namespace

TEST_F(StoreTest, APlainStackGivesItsTopAndTheJuiceWarehouseItsOldestWithoutTakingAnything) {
    auto* plain = MakeStore("ConfiguredStore", "SubStore", 1, 10);
    auto* juice = MakeStore<JuiceWarehouse>("JuiceWarehouse", "JuiceWarehouseSub", 1, 10);
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (auto* store : {static_cast<ConfiguredStore*>(plain), static_cast<ConfiguredStore*>(juice)}) {
        ProductList three = MakeList(3); // coins 1, 2, 3: a, b, c
        Sub(*store, 0).ReceiveProducts(three, nullptr, 3);
    }
    // Received from the end of the list: the stack is c, b, a from the bottom.
    SubStore& stack = Sub(*plain, 0);
    // The top of the stack comes first: coins 3, 2, 1 from the bottom are listed as 1, 2. A
    // request for more than is there, such as 5, is cut to the three held.
    EXPECT_EQ(Coins(stack.GetProducts(2)), Values({1, 2}));
    EXPECT_EQ(Coins(stack.GetProducts(0)), Values({}));
    EXPECT_EQ(Coins(stack.GetProducts(5)), Values({1, 2, 3}));
    // The same stack read from the bottom, where the product received first lies.
    EXPECT_EQ(Coins(Sub(*juice, 0).GetProducts(2)), Values({3, 2}));
    EXPECT_EQ(stack.TotalProducts(), 3);
}

TEST_F(StoreTest, WhatDoesNotFitStaysWithTheCarrierAndTheStoreHearsWhatWasAccepted) {
    auto* store = MakeStore("ConfiguredStore", "SubStore", 1, 2);
    ProductList relayed;
    Sub(*store, 0).CallbackReceiveProductsCommand.Subscribe(*store, [&](const ProductList& list) { relayed = list; });
    TestCarrier carrier;
    ProductList load = MakeList(3); // p, q, r
    Sub(*store, 0).ReceiveProducts(load, &carrier, 3);

    // With room for two, coins 3 and 2 leave the end of the list and coin 1 stays behind. The
    // carrier and the store's subscriber must hear the accepted two, not the three offered.
    EXPECT_EQ(Coins(carrier.given), Values({3, 2}));
    EXPECT_EQ(Coins(relayed), Values({3, 2}));
    EXPECT_EQ(Coins(load), Values({1}));
    EXPECT_TRUE(Sub(*store, 0).IsFull());
    Sub(*store, 0).ReceiveProducts(load, &carrier, 1);
    EXPECT_EQ(load.size(), 1u) << "a full stack accepts nothing";
}

TEST_F(StoreTest, AStackAtOrOverItsCapacityIsFullSoAnOverfilledStoreIsNotUnloadedIntoForEver) {
    auto* store = MakeStore("ConfiguredStore", "SubStore", 2, 7); // dealt 5 and 2
    SubStore& small = Sub(*store, 1);
    ASSERT_EQ(small.MaxProducts(), 2);
    ProductList load = MakeList(2);
    small.ReceiveProducts(load, nullptr, 2);
    EXPECT_TRUE(small.IsFull());
    EXPECT_FALSE(store->IsFull()) << "one full sub-store of two";
    // Lowering the capacity throws nothing out, so two products now lie in room for one. IsFull
    // must compare with "at least", since a test for equality would call this stack open again.
    small.UpdateCapacity(1); // a lowered capacity, or a restore past it, leaves the stack overfull
    EXPECT_TRUE(small.IsFull());
    ProductList more = MakeList(1);
    small.ReceiveProducts(more, nullptr, 1);
    EXPECT_EQ(small.TotalProducts(), 2);
    ProductList rest = MakeList(5);
    Sub(*store, 0).ReceiveProducts(rest, nullptr, 5);
    // The store is full only when all its sub-stores are, and the overfull one counts as such.
    EXPECT_TRUE(store->IsFull());
}

TEST_F(StoreTest, AReservationIsClearedOnlyByTheCarriersOwnDoneCalls) {
    auto* from = MakeStore("ConfiguredStore", "SubStore", 1, 10, "From");
    auto* to = MakeStore<PackingMachineInputArea>("PackingMachineInputArea", "PackingMachineInputAreaSub", 1, 10, "To");
    ProductList stock = MakeList(3);
    Sub(*from, 0).ReceiveProducts(stock, nullptr, 3);

    TestCarrier carrier;
    carrier.begin = Ref<ISubStorage>(&Sub(*from, 0));
    carrier.destination = Ref<ISubStorage>(&Sub(*to, 0));
    carrier.load = 2;
    // CanGetProduct does more than ask: on success it reserves the source, which is why the rival
    // is refused before anything has been taken.
    ASSERT_TRUE(carrier.CanGetProduct());
    TestCarrier rival;
    rival.begin = carrier.begin;
    EXPECT_FALSE(rival.CanGetProduct()) << "the source is taken";

    carrier.TakeProducts(carrier.GetProducts());
    EXPECT_TRUE(Sub(*from, 0).GetOutputIsUsing()) << "giving leaves the flag to the carrier";
    carrier.TakeProductsDone();
    EXPECT_FALSE(Sub(*from, 0).GetOutputIsUsing());

    Sub(*to, 0).SetBlockInput(true); // stored and read, nothing more
    carrier.DropProducts(carrier.cargo, 2);
    EXPECT_EQ(Sub(*to, 0).TotalProducts(), 2);
    EXPECT_TRUE(Sub(*to, 0).GetInputIsUsing());
    EXPECT_TRUE(Sub(*to, 0).GetBlockOutput()) << "the packer waits while the carrier drops";
    Sub(*to, 0).ForceClearProducts();
    EXPECT_TRUE(Sub(*to, 0).GetInputIsUsing()) << "clearing the stack keeps the flags";
    carrier.DropProductsDone();
    EXPECT_FALSE(Sub(*to, 0).GetInputIsUsing());
    // The end of the drop lifts the output block that the drop itself raised, but leaves the input
    // block, which was set from outside.
    EXPECT_FALSE(Sub(*to, 0).GetBlockOutput());
    EXPECT_TRUE(Sub(*to, 0).GetBlockInput());
}

TEST_F(StoreTest, ATransformingReceiverGetsTheNextStageCarryingTheValueAndTheOldOneIsStillSafeToRead) {
    auto* store = MakeStore("ConfiguredStore", "SubStore", 1, 10);
    Ref<Product> old = Make(ProductType::Product_2, 40);
    old->SetLogValue(1.5f);
    ProductList load{Ref<IProduct>(old)};
    Sub(*store, 0).ReceiveProducts(load, nullptr, 1);

    TestCarrier machine;
    machine.changes = true;
    machine.position = {7, 0, 0};
    // The receiver ends up with a new product in place of the old one: stage 3 instead of 2, with
    // coin value 40 and log value 1.5 carried over, standing at the receiver's x of 7.
    Sub(*store, 0).GiveProducts(Sub(*store, 0).GetProducts(1), &machine);

    ASSERT_EQ(machine.cargo.size(), 1u);
    Ref<IProduct> next = machine.cargo[0];
    EXPECT_EQ(next->GetProductType(), ProductType::Product_3);
    EXPECT_EQ(next->CoinValue(), 40);
    EXPECT_EQ(next->LogValue(), 1.5f);
    EXPECT_FLOAT_EQ(next->GetPosition().x, 7);
    EXPECT_TRUE(Sub(*store, 0).IsEmpty());
    // Removed, but the map destroys it only when its walk reaches it: it can still be read.
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->IsRemoved());
    EXPECT_EQ(old->GetProductType(), ProductType::Product_2);
    EXPECT_EQ(old->CoinValue(), 40);
    // The test plays the map's part here. After Destroy and one frame the Ref to the old product
    // reads as empty, while its successor lives on.
    Destroy(&old->GetNode());
    scene->RunFrame(0.016f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(next);
}

TEST_F(StoreTest, EveryLayoutPlacesEachProductAtAFinitePointWhateverTheGrid) {
    struct Case {
        ::SortType sort;
        int i, j;
    };
    for (Case c : {Case{SortType::Cone, 3, 2}, Case{SortType::Cone, 1, 1}, Case{SortType::Cone, 0, 0},
                   Case{SortType::Hexagon, 0, 3}, Case{SortType::Normal, -1, 0}}) {
        auto* store = MakeStore("ConfiguredStore", "SubStore", 1, 30);
        SubStore& sub = Sub(*store, 0);
        sub.SortType = c.sort;
        sub.I = c.i;
        sub.J = c.j;
        ProductList load = MakeList(20);
        sub.ReceiveProducts(load, nullptr, 20);
        // Starting below the floor makes the final check fail for an empty stack as well as for
        // products all left at height 0.
        float top = -1;
        for (auto& product : sub.CurrentProducts()) {
            glm::vec3 p = product->GetNode().LocalPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            top = std::max(top, p.y);
        }
        EXPECT_GT(top, 0) << "twenty products pile up";
        glm::vec3 next = sub.GetPrepairSortPos();
        EXPECT_TRUE(std::isfinite(next.x) && std::isfinite(next.y) && std::isfinite(next.z));
    }
}
