/*
 * Gives store tests their surroundings. SetUp writes config sheets and node templates, then loads
 * a save and opens a Scene; the sheets and the templates are joined only by strings, so an ID or
 * T/ path changed in one place must change in the other. MakeStore turns a few numbers into a
 * template, a live component and its config row, and Make and MakeList supply the products.
 * TestCarrier is the other party to a sub-store: CanGetProduct reserves both ends, the Take and
 * Drop calls pass product lists through them, and the two Done calls lift the reservations again.
 */
#pragma once
// A small world for the store tests: one kind of grape whose every stage is a tiny product template, stores of
// plain, juice, packing, delivery and seaport sub-stores, and a carrier that follows the hand-over protocol and
// writes down what it was handed. No map: the objects are made and ticked by hand.
#include "game/model/EconTestSupport.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/world/products/Package.h"
#include "game/world/products/Product.h"
#include "game/world/stores/ConfiguredStore.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/stores/SubStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A carrier that reserves a begin and a destination sub-store and clears its flags in its own Done calls only.
class TestCarrier : public IProductionChain {
public:
    glm::vec3 GetPosition() const override { return position; }
    void Remove() override {}

    INPC* Manager() override { return nullptr; }
    Ref<ISubStorage> GetBeginSubStore() override { return begin; }
    Ref<ISubStorage> GetDestinationSubStore() override { return destination; }
    void AddBeginStore(const Ref<IStorage>&) override {}
    void RemoveBeginStore(const Ref<IStorage>&) override {}

    // Reserves the two sub-stores given beforehand.
    bool CanGetProduct() override {
        // Every refusal comes before the first flag is set, so a failed call leaves nothing
        // reserved. A destination is optional: without one only the begin side is reserved.
        if (!begin || begin->GetOutputIsUsing() || begin->IsEmpty()) return false;
        begin->SetOutputIsUsing(true);
        if (destination) destination->SetInputIsUsing(true);
        return true;
    }
    // Asks for room only and not for the input flag, because this carrier set that flag itself in
    // CanGetProduct and would otherwise block its own drop.
    bool CanDropProduct() override { return destination && !destination->IsFull(); }
    ProductList GetProducts() override { return begin ? begin->GetProducts(load) : ProductList{}; }
    // Unlike GetProducts, this and the three calls below use their sub-store unchecked, so a test
    // sets begin or destination first.
    void TakeProducts(const ProductList& products) override { begin->GiveProducts(products, this); }
    void DropProducts(ProductList& products, int quantity) override {
        destination->ReceiveProducts(products, this, quantity);
    }
    void TakeProductsDone() override {
        // The flag falls before the sub-store is told, so anything that runs from GiveProductsDone
        // already finds the output free. DropProductsDone keeps the same order for the input.
        begin->SetOutputIsUsing(false);
        begin->GiveProductsDone(this);
    }
    void DropProductsDone() override {
        destination->SetInputIsUsing(false);
        destination->ReceiveProductsDone(this);
    }
    bool WillChangeProduct() override { return changes; }
    // Appends, so cargo gathers the products of all calls, while GiveProducts below replaces its
    // list and given holds the latest one only.
    void ReceiveProducts(ProductList& products) override {
        for (auto& product : products)
            cargo.push_back(product);
    }
    void GiveProducts(const ProductList& products) override { given = products; }
    void OnManagerUpdate() override {}
    std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>&) override { return {}; }
    void AddDestinationStore(const Ref<IStorage>&, const Ref<IStorage>&) override {}
    void RemoveDestinationStore(const Ref<IStorage>&) override {}
    void ContributeCoin() override {}

    Ref<ISubStorage> begin;
    Ref<ISubStorage> destination;
    // Passed to the begin sub-store as the amount to ask for on each GetProducts call.
    int load = 1;
    bool changes = false;
    glm::vec3 position{0};
    ProductList cargo;
    ProductList given;
};

class StoreTest : public EconTest {
protected:
    // Must equal the ID of the first row in ConfigKindOfVineyard, since KindRow looks it up by
    // default.
    static constexpr const char* Kind = "Kind_Test";

    void SetUp() override {
        EconTest::SetUp();
        // Columns are split by tabs, and the double tab leaves VineyardPrefabPath empty; dropping
        // one would shift the tree ID into it. The two kinds differ only in their stage 0 template
        // and their tree.
        Sheet("ConfigKindOfVineyard",
              "ID\tProduct0PrefabPath\tProduct1PrefabPath\tProduct2PrefabPath\tProduct3PrefabPath\tProduct4PrefabPath\t"
              "Product5PrefabPath\tProductPackedPrefabPath\tVineyardPrefabPath\tTreeId\n"
              "Kind_Test\tT/Vine\tT/P1\tT/P2\tT/P3\tT/P4\tT/P5\tT/Crate\t\tTree_Test\n"
              "Kind_Slow\tT/Seedling\tT/P1\tT/P2\tT/P3\tT/P4\tT/P5\tT/Crate\t\tTree_Slow\n");
        Sheet("ConfigTree", "ID_TREE\tRarity\tMaxLevel\tHP\tIncomeBase\tLogValue\tBuffTarget\tGrowTime\n"
                            "Tree_Test\t0\t5\t1\t1\t1\t\t8\n"
                            "Tree_Slow\t0\t5\t1\t1\t1\t\t10\n");
        // Writes T/P1 to T/P5 for the paths in the kind rows. Stage 0 is a vine or a seedling and
        // gets its own template below.
        for (int stage = 1; stage <= 5; ++stage)
            Template("T/P" + std::to_string(stage), StageProduct("P" + std::to_string(stage)));
        Template("T/Crate", R"(<Node name="Crate">
  <Package Container="Box" Container2="Box/Hop" DefaultGO="Box/Hop/Open" FinishGO="Box/Hop/Closed" Points="Box/Hop/Points"/>
  <Node name="Box"><Node name="Hop"><Node name="Open"/><Node name="Closed" active="false"/><Node name="Points"/></Node></Node>
</Node>)");
        Template("T/Vine", Vine("ProductInProcess", "1;2;1", ""));
        // No kind row names this one, so a test has to ask for it by path. Its ratios add up to
        // zero, the edge case for anything that divides by their sum.
        Template("T/FlatVine", Vine("ProductInProcess", "0;0;0", ""));
        // The extra attribute starts with a space because Vine puts it straight after the closing
        // quote of ProcessRatios.
        Template("T/Seedling", Vine("OriginProductInProcess", "1;1;1", R"( _movingObject="Box/Seedling")"));
        // A storage manager, and a machine manager who looks after no store.
        Sheet("ConfigNPCManager", "ID\tMachineType\tBuffValueType\tUpgradeCost\tUpgradeValue\tCardCost\tMaxLevel\t"
                                  "SupervisorType\tAreaInCharge\tManagerUnlockType\tUnlockAtMap\n"
                                  "Mng_Store\t5\tStorageManager\t0;5;0\t1;1.1;1.2\t1;2;3\t2\t2\t4\t2\t1\n"
                                  "Mng_Press\t1\tMachineManager\t0;5;0\t1;1.5;2\t1;2;3\t2\t0\t1\t2\t1\n");
        // Joined to the sheet above through NpcManagerId; Mng_Press, being no storage manager, has
        // no row here.
        Sheet("ConfigNPCStorageManager", "ID\tNpcManagerId\tStorageCapacity\tMaxQuantity\tFrequency\n"
                                         "1\tMng_Store\t0;23;30\t0;2;3\t0;60;50\n");
        Sheet("ConfigNPCManagerUpgradeRequire", "ID\tLevel\tNumPartNeed\tNumCoinNeed\n"
                                                "1\t1\t1\t0\n");
        // The two tutorial steps the stores call.
        Sheet("ConfigTutorial", "ID\tPriority\n8\t1\n19\t2\n");
        LoadSave();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        // The nodes go while everything the base fixture set up still stands, in reverse of the
        // order in SetUp.
        scene.reset();
        EconTest::TearDown();
    }

    // Adds the extension itself: T/Vine is written to T/Vine.xml, while sheets and Instantiate use
    // the bare path.
    void Template(const std::string& path, const std::string& xml) { assets->Write(path + ".xml", xml); }

    // A product with a default look and three step models.
    static std::string StageProduct(const std::string& name) {
        return R"(<Node name=")" + name + R"(">
  <Product Container="Box" Container2="Box/Hop" DefaultGO="Box/Hop/Model" FinishGO="Box/Hop/Done"
           ModelFlow="Box/Hop/Flow0;Box/Hop/Flow1;Box/Hop/Flow2"/>
  <Node name="Box"><Node name="Hop">
    <Node name="Model"/><Node name="Done" active="false"/>
    <Node name="Flow0" active="false"/><Node name="Flow1" active="false"/><Node name="Flow2" active="false"/>
  </Node></Node>
</Node>)";
    }
    // The type becomes the component's tag, so one body serves both kinds of vine. The models S0,
    // S1 and S2 stand beside three ratios, which is why callers pass three numbers.
    static std::string Vine(const std::string& type, const std::string& ratios, const std::string& extra) {
        return R"(<Node name="Vine">
  <)" + type + R"( Container="Box" ProcessModels="Box/S0;Box/S1;Box/S2" ProcessRatios=")" +
               ratios + "\"" + extra + R"(/>
  <Node name="Box"><Node name="S0"/><Node name="S1"/><Node name="S2"/><Node name="Seedling"/></Node>
</Node>)";
    }

    static const Quillon::ConfigKindOfVineyardData& KindRow(const std::string& id = Kind) {
        return Quillon::ConfigKindOfVineyard::Instance().Index().at(id);
    }
    // A product of the stage, made as the chain makes it.
    Ref<Product> Make(ProductType type, double coin = 0) {
        Ref<Product> product = Product::Create(nullptr, KindRow(), type, glm::vec3(0));
        EXPECT_TRUE(product);
        // EXPECT_TRUE records a failure and carries on, so the check is still needed to keep a
        // failed creation from being dereferenced.
        if (product) product->SetCoinValue(coin);
        return product;
    }
    ProductList MakeList(int count, ProductType type = ProductType::Product_3) {
        ProductList list;
        // Coin values count up from 1, which makes each product recognisable: MakeList(3) carries
        // 1, 2, 3, and Coins shows whether a store kept that order.
        for (int i = 0; i < count; ++i)
            list.emplace_back(Make(type, i + 1).Get());
        return list;
    }

    // A store template with sub-stores of the class; its row gives the capacity.
    template <class S = ConfiguredStore>
    S* MakeStore(const std::string& storeType, const std::string& subType, int subs, int capacity,
                 const std::string& id = "ConfiguredStore", int inOrder = 0, std::vector<std::string> managers = {}) {
        // Two sub-stores with the default id give T/Store_ConfiguredStore2_ConfiguredStore. The
        // sub-store class and the capacity are not in the path, so calls differing only in those
        // write to the same template.
        std::string path = "T/Store_" + storeType + std::to_string(subs) + "_" + id;
        std::string refs, nodes;
        // For three sub-stores the references read Sub0;Sub1;Sub2, with no leading separator, and
        // the child nodes carry the same names.
        for (int i = 0; i < subs; ++i) {
            refs += (i ? ";" : "") + std::string("Sub") + std::to_string(i);
            nodes += "<Node name=\"Sub" + std::to_string(i) + "\"><" + subType + "/></Node>";
        }
        Template(path,
                 "<Node name=\"ConfiguredStore\"><" + storeType + " SubStores=\"" + refs + "\"/>" + nodes + "</Node>");
        Ref<Node> node = Instantiate(path);
        EXPECT_TRUE(node);
        // The store type is a string and S a class, so the two have to agree; if they don't, the
        // lookup yields null, the test fails and null is returned.
        auto* store = node ? node->GetComponent<S>() : nullptr;
        EXPECT_TRUE(store);
        Quillon::ConfigStorageData row;
        row.ID = id;
        row.DefaultCapacity = capacity;
        row.InOrder = inOrder;
        row.NpcManagerId = std::move(managers);
        // Init reads its arguments by position. The cast gives the missing map the type Map*,
        // which a bare nullptr would not have.
        if (store) store->Init({static_cast<Map*>(nullptr), row, true});
        return store;
    }
    static SubStore& Sub(ConfiguredStore& store, size_t index) { return *store.SubStores.at(index); }

    static std::vector<double> Coins(const ProductList& list) {
        std::vector<double> coins;
        for (auto& product : list)
            coins.push_back(product ? product->CoinValue() : -1);
        return coins;
    }
    static bool Shows(const Ref<Node>& node) { return node && node->ActiveSelf(); }

    std::unique_ptr<Scene> scene;
};
