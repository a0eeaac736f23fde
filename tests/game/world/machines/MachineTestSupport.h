#pragma once
// The machines on the game's own tables and templates: the machine, store, product and model templates and the sheets
// of machines, stores, the chain and the kinds of grape, on a small map whose points stand in a row along +X (point i
// at (i, 0, 0)), with the animators running. No vineyards, workers, vehicles or managers: the test fills the input
// stores itself and looks at what comes out. The player is on the first map with the tutorial behind them.
//
//     Own("CrusherMachine_1");
//     Map& map = StartMap();
//     Fill("CrusherInput_1", 2, ProductType::Product_2);
//     RunUntil([&] { return Count("CrusherOutput_1") == 1; });
#include "game/world/core/WorldTestSupport.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/products/Product.h"
#include "game/world/stores/ConfiguredStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class MachineTest : public WorldTest {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        WorldTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path real = fs::path(SUNPRESS_SOURCE_DIR) / "assets";
        const fs::path root = Assets::Root();
        for (const char* sheet :
             {"ConfigMap", "ConfigMapEvolve", "ConfigMachine", "ConfigUpgradeMachines", "ConfigEvolveMachines",
              "ConfigMachineAnim", "ConfigStorage", "ConfigProductionChain", "ConfigProductionChainDependency",
              "ConfigKindOfVineyard", "ConfigTree", "ConfigTutorial"})
            fs::copy_file(real / "Configs" / (std::string(sheet) + ".tsv"),
                          root / "Configs" / (std::string(sheet) + ".tsv"), fs::copy_options::overwrite_existing);
        fs::create_directories(root / "Prefabs");
        for (const char* folder : {"Prefabs/MainGame", "Prefabs/VFX", "Sounds"})
            fs::create_directory_symlink(real / folder, root / folder);
        AnimationSystems::Install(*scene);
        WriteMap({}, 40);
        EnsureSave();
        PlayOn("Map_1", 0);
        TutorialManager::Instance().CompleteAllTutorial();
    }

    // Built, at the levels given; before StartMap.
    static void Own(const std::string& id, std::pair<int, int> level = {1, 1}) {
        auto machines = Quillon::UserData::MachineData.Value();
        machines->Owner.push_back(id);
        machines->OwnerLevel.insert_or_assign(id, level);
        machines->Init();
    }
    // New levels for a built machine, announced as a purchase would.
    static void SetLevel(const std::string& id, std::pair<int, int> level) {
        auto machines = Quillon::UserData::MachineData.Value();
        machines->OwnerLevel.insert_or_assign(id, level);
        machines->InsertOrUpdateNpcManager(id, level);
        Quillon::UserData::MachineData.Raise();
    }

    MachineInProductionChain* Machine(const std::string& id) const {
        for (const auto& machine : Map::Instance()->Machines())
            if (machine && machine->ID() == id) return machine.Get();
        return nullptr;
    }
    static ConfiguredStore& Store(const std::string& id) {
        auto* store = dynamic_cast<ConfiguredStore*>(Map::Instance()->FindStore(id, false));
        EXPECT_NE(store, nullptr) << id;
        return *store;
    }
    static SubStore& Sub(const std::string& id, size_t index = 0) { return *Store(id).SubStores.at(index); }
    static int Count(const std::string& id) {
        int total = 0;
        for (const auto& sub : Store(id).SubStores)
            total += sub ? sub->TotalProducts() : 0;
        return total;
    }
    static const Quillon::ConfigKindOfVineyardData& Kind() {
        return Quillon::ConfigKindOfVineyard::Instance().dataArray().front();
    }
    // Products of the stage, each worth its number in coins, stacked in the store's first sub-store.
    static void Fill(const std::string& id, int count, ProductType type) {
        ProductList list;
        for (int i = 0; i < count; ++i) {
            Ref<Product> product = Product::Create(Map::Instance(), Kind(), type, glm::vec3(0));
            EXPECT_TRUE(product);
            product->SetCoinValue(i + 1);
            list.emplace_back(product.Get());
        }
        Sub(id).ReceiveProducts(list, nullptr, count);
    }
    static double Coins() { return CoinManager::Instance().TotalCoin(); }

    // Frames of 1/60 s until the condition holds, or the time runs out; the seconds it took.
    float RunUntil(const std::function<bool()>& done, float limit = 30, float step = Frame) {
        float elapsed = 0;
        while (!done() && elapsed < limit) {
            Frames(1, step);
            elapsed += step;
        }
        EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
        return elapsed;
    }
};
