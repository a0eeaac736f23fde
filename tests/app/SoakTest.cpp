// A fully built first map played for a long while, with the player's purchases, evolves, orders and cancels thrown in
// at random moments: the chain keeps delivering, every product stays in exactly one hand, and the scene stops growing.
// Run at the smallest and the largest frame time the game allows.
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/map/Map.h"
#include "game/world/products/Package.h"
#include "game/world/products/Product.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"
#include "game/world/vehicles/VehicleDelivery.h"
#include "game/world/vehicles/VehicleInProductionChain.h"
#include "game/world/vehicles/VehicleReceiveOrder.h"
#include "game/world/vineyard/Vineyard.h"
#include "game/world/workers/NPCInProductionChain.h"
#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace Quillon;

namespace {

// Who holds each product at a quiet moment between frames.
struct Holdings {
    std::map<const Object*, int> holders; // product -> how many lists hold it
    std::set<const Object*> live;         // products on the map, past the vine
    std::vector<std::string> doubled;
};

void Hold(Holdings& h, const ProductList& products, const std::string& holder) {
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        const Object* key = dynamic_cast<const Object*>(product.Get());
        if (++h.holders[key] == 2) h.doubled.push_back(holder);
    }
}

Holdings Take(Map& map) {
    Holdings h;
    for (const Ref<MainObject>& object : map.MainObjects()) {
        auto* product = dynamic_cast<Product*>(object.Get());
        if (!product || product->IsRemoved() || product->GetProductType() == ProductType::Product_0) continue;
        h.live.insert(product);
        if (auto* package = dynamic_cast<Package*>(product)) Hold(h, package->Products(), "a crate");
    }
    auto stores = map.Stores();
    for (const Ref<StoreBase>& store : stores) {
        if (!store) continue;
        for (const Ref<SubStore>& sub : store->SubStores)
            if (sub) Hold(h, sub->CurrentProducts(), store->ID());
    }
    for (const auto& machine : map.Machines())
        if (machine) Hold(h, machine->CurrentProducts(), machine->GetNode().Name());
    for (const auto& vehicle : map.Vehicles())
        if (vehicle) Hold(h, vehicle->CurrentProducts(), vehicle->GetNode().Name());
    for (const auto& worker : map.Npcs())
        if (worker) Hold(h, worker->CurrentProducts(), worker->GetNode().Name());
    return h;
}

// Everything the first map sells, bought at once with money that never runs out.
void BuildEverything(Playtest& playtest) {
    CoinManager::Instance().AddIncome(1e15, false);
    UserData::Gem.SetAndRaise(1000000);
    for (const auto& row : ConfigVineyard::Instance().dataArray())
        VineyardService::Instance().BuyVineyard(row.ID);
    // A machine may wait for the one before it to reach a level.
    auto& machines = MachineService::Instance();
    for (int pass = 0; pass < 200; ++pass) {
        bool all = true;
        for (const auto& row : ConfigMachine::Instance().dataArray()) {
            if (machines.CanBuild(row.ID)) {
                machines.Build(row.ID);
                // As the build button does.
                if (machines.IsOwned(row.ID)) Map::Instance()->BuyMachine(row);
            }
            if (!machines.UserMachineData(row.ID))
                all = false;
            else if (machines.CanUpgrade(row.ID))
                machines.Upgrade(row.ID);
        }
        playtest.RunFor(0.2);
        if (all) break;
    }
    for (const auto& row : ConfigVehicle::Instance().dataArray())
        for (int i = 0; i < row.MaxQuantity && VehicleService::Instance().CanBuy(row.ID).first; ++i)
            VehicleService::Instance().Buy(row.ID);
    for (const auto& row : ConfigNPC::Instance().dataArray())
        if (row.NPCType == NPCType::Common)
            for (int i = 0; i < row.MaxQuantity && NPCOfVineyardService::Instance().CanHire(row.ID).first; ++i)
                NPCOfVineyardService::Instance().Hire(row.ID);
}

class SoakTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("soak-" + std::to_string(static_cast<int>(1 / GetParam())));
        fs::remove_all(folder);
        PlaytestOptions options;
        options.saveDir = folder / "save";
        options.assets = SUNPRESS_SOURCE_DIR "/assets";
        options.frame = GetParam();
        Game::SetStartScene(nullptr);
        std::string error;
        playtest = Playtest::Start(options, "", &error);
        ASSERT_TRUE(playtest) << error;
        // The loading screen warms its templates up a few frames each, so long frames take longer to get through.
        for (double waited = 0; waited < 30 && !Map::Instance(); waited += 0.5)
            playtest->RunFor(0.5);
        ASSERT_NE(Map::Instance(), nullptr) << "no map after the loading screen";
    }
    void TearDown() override {
        playtest.reset();
        fs::remove_all(folder);
    }

    // One of the player's actions, picked at random.
    void SomethingHappens() {
        auto& machines = MachineService::Instance();
        auto& orders = OrderService::Instance();
        const auto data = UserData::OrderData.Value();
        switch (Random::Range(0, 4)) {
        case 0:
            for (const auto& row : ConfigMachine::Instance().dataArray())
                if (machines.CanUpgrade(row.ID)) machines.Upgrade(row.ID);
            break;
        case 1:
            for (const auto& row : ConfigMachine::Instance().dataArray())
                if (machines.CanUpgradeEvolveOrEvolve(row.ID)) {
                    machines.UpgradeEvolve(row.ID);
                    break;
                }
            break;
        case 2:
            orders.CreateNewOrderRandom();
            if (data && !data->OrdersRandom.empty()) orders.AcceptOrder(data->OrdersRandom.front());
            break;
        case 3:
            if (data && !data->OrdersInDelivery.empty()) orders.CancelOrder(data->OrdersInDelivery.front());
            break;
        default:
            break;
        }
    }

    fs::path folder;
    std::unique_ptr<Playtest> playtest;
};

// Half an hour of play; a third of that under the sanitizers, which run the game ten times slower.
#ifdef SUNPRESS_SANITIZED
constexpr int SoakMinutes = 10;
#else
constexpr int SoakMinutes = 30;
#endif

TEST_P(SoakTest, TheChainNeverStallsLosesOrDoublesAProduct) {
    BuildEverything(*playtest);
    Random::Seed(7);
    std::map<const Object*, double> loose; // seconds a live product has been in nobody's hands
    // The scene may grow while the chain fills up; after the first third it must stay level.
    const int settled = SoakMinutes * 60 / 3;
    size_t nodesSettled = 0, mostNodes = 0;
    // Income is told apart from spending by the balance rising.
    int incomes = 0;
    double lastBalance = CoinManager::Instance().TotalCoin();
    Subscription counting = CoinManager::Instance().UpdateCoinCommand.Subscribe([&] {
        const double balance = CoinManager::Instance().TotalCoin();
        if (balance > lastBalance) ++incomes;
        lastBalance = balance;
    });
    int stalledMinutes = 0;
    for (int second = 1; second <= SoakMinutes * 60; ++second) {
        playtest->RunFor(1);
        Map* map = Map::Instance();
        ASSERT_NE(map, nullptr);
        Holdings h = Take(*map);
        ASSERT_TRUE(h.doubled.empty()) << "at " << second << " s a product is held twice, once by "
                                       << h.doubled.front();
        std::map<const Object*, double> stillLoose;
        for (const Object* product : h.live)
            if (!h.holders.contains(product)) stillLoose[product] = (loose.contains(product) ? loose[product] : 0) + 1;
        loose = std::move(stillLoose);
        for (const auto& [product, seconds] : loose)
            ASSERT_LT(seconds, 10) << "at " << second << " s a product has been in nobody's hands for 10 s";
        if (second % 20 == 0) SomethingHappens();
        // The player wakes whoever has dozed off, now and then.
        if (second % 45 == 0)
            for (const auto& sleeper : map->SleepVehiclesInProductionChain())
                if (sleeper) sleeper->Wakeup();
        const size_t nodes = playtest->GetGame().GetScene().NodeCount();
        if (second == settled) nodesSettled = nodes;
        if (second > settled) mostNodes = std::max(mostNodes, nodes);
        if (second % 60 == 0) {
            stalledMinutes = incomes > 0 ? 0 : stalledMinutes + 1;
            ASSERT_LT(stalledMinutes, 3) << "no coin came in for three minutes, at " << second << " s";
            incomes = 0;
        }
    }
    EXPECT_LT(mostNodes, nodesSettled + nodesSettled / 5) << "the scene kept growing after the first third";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SoakTest, ::testing::Values(1.0 / 60, 0.1),
                         [](const auto& info) { return info.param < 0.05 ? "Smooth" : "Slow"; });

// What the snapshot keeps, by stage: the products of the stores that keep theirs, of the machines and of the chain
// vehicles, and the vines, growing or ripe.
std::map<std::string, int> Census(Map& map) {
    std::map<std::string, int> census;
    auto count = [&census](const ProductList& products, const std::string& where) {
        for (const Ref<IProduct>& product : products)
            if (product) ++census[where + " stage " + std::to_string(static_cast<int>(product->GetProductType()))];
    };
    for (const Ref<StoreBase>& store : map.Stores()) {
        if (!store || store->GetDataToSave().empty()) continue;
        for (const Ref<SubStore>& sub : store->SubStores)
            if (sub) count(sub->CurrentProducts(), "stores");
    }
    for (const auto& machine : map.Machines())
        if (machine && machine->GetDataToSave()) count(machine->CurrentProducts(), "machines");
    for (const auto& vehicle : map.Vehicles())
        if (vehicle && !dynamic_cast<VehicleReceiveOrder*>(vehicle.Get()) &&
            !dynamic_cast<VehicleDelivery*>(vehicle.Get()))
            count(vehicle->CurrentProducts(), "vehicles");
    for (const Ref<StoreBase>& store : map.Vineyards())
        if (auto* vineyard = dynamic_cast<Vineyard*>(store.Get()))
            for (const auto& cell : vineyard->GetOriginalDataToSave())
                ++census[cell.IsEmpty ? "empty cells" : cell.IsFinish ? "ripe vines" : "growing vines"];
    return census;
}

TEST(ProductsInFlightTest, ComeBackWhereTheyWereAfterAQuit) {
    const fs::path folder = fs::path(::testing::TempDir()) / "products-in-flight";
    fs::remove_all(folder);
    PlaytestOptions options;
    options.saveDir = folder / "save";
    options.assets = SUNPRESS_SOURCE_DIR "/assets";
    Game::SetStartScene(nullptr);
    std::map<std::string, int> before;
    {
        std::string error;
        auto playtest = Playtest::Start(options, "", &error);
        ASSERT_TRUE(playtest) << error;
        playtest->RunFor(6);
        ASSERT_NE(Map::Instance(), nullptr);
        BuildEverything(*playtest);
        playtest->RunFor(150);
        before = Census(*Map::Instance());
        playtest->Finish();
    }
    ASSERT_GT(before.size(), 4u) << "too little on the way to tell";

    std::string error;
    auto playtest = Playtest::Start(options, "", &error);
    ASSERT_TRUE(playtest) << error;
    // Looked at in the frame the map has built its world, before anything has moved on.
    Map* map = nullptr;
    for (int frame = 0; frame < 1200 && !(map && map->HasStarted()); ++frame) {
        playtest->RunFrame();
        map = Map::Instance();
    }
    ASSERT_TRUE(map && map->HasStarted());
    EXPECT_EQ(Census(*map), before);
    playtest.reset();
    fs::remove_all(folder);
}

} // namespace
