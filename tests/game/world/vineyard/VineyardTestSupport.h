#pragma once
// Two worlds for the vineyard tests.
//
// RealVineyardTest: the game's own tables and templates (vineyards, products, workers, stores) on a small map whose
// points stand in a row along +X, point i at (i, 0, 0), with the animators running. The player is on the first map,
// every tutorial step done, so that the workers keep the tables' own times.
//
// SmallVineyardTest: no map, one kind whose vine takes 10 s to ripen, and plots of any number of cells made on the
// spot, six a row, two apart, for the choices the workers make.
#include "game/world/core/WorldTestSupport.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "game/model/UserData.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vineyard/Vineyard.h"
#include "game/world/workers/Vinedresser.h"
#include "game/world/workers/Vintager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class RealVineyardTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path real = fs::path(SUNPRESS_SOURCE_DIR) / "assets";
        const fs::path root = Assets::Root();
        for (const auto& sheet : fs::directory_iterator(real / "Configs"))
            fs::copy_file(sheet.path(), root / "Configs" / sheet.path().filename(),
                          fs::copy_options::overwrite_existing);
        fs::create_directories(root / "Prefabs/Maps");
        for (const char* folder : {"Prefabs/MainGame", "Prefabs/VFX", "Prefabs/Maps/Parts", "Sounds"})
            fs::create_directory_symlink(real / folder, root / folder);
        AnimationSystems::Install(*scene);
        WriteMap({}, 70);
    }

    // The save, the player on the first map and the tutorial behind them; call before StartMap.
    void Economy() {
        EnsureSave();
        PlayOn("Map_1", 0);
        TutorialManager::Instance().CompleteAllTutorial();
    }
    static void Hire(const std::string& id) { NPCOfVineyardService::Instance().Collect(id); }

    // The snapshot a closed game left for a plot.
    static void SaveCells(const std::string& vineyard, std::vector<Quillon::SaveOriginalProductData> cells) {
        Quillon::UserData::InGameData.Value()->Vineyards.insert_or_assign(vineyard, std::move(cells));
    }
    static Quillon::SaveOriginalProductData EmptyCell(bool hasRoot = false) {
        Quillon::SaveOriginalProductData cell;
        cell.IsEmpty = true;
        cell.HasRoot = hasRoot;
        return cell;
    }

    Vineyard& VineyardOf(Map& map, const std::string& id) {
        auto* vineyard = dynamic_cast<Vineyard*>(map.GetVineyar(id));
        EXPECT_NE(vineyard, nullptr) << id;
        return *vineyard;
    }
    template <class W>
    W* Worker(Map& map) {
        auto workers = map.Npcs<W>();
        return workers.empty() ? nullptr : workers.front().Get();
    }
    static int Held(const StoreBase& store) {
        int count = 0;
        for (const auto& sub : store.GetSubStores())
            count += sub ? sub->TotalProducts() : 0;
        return count;
    }

    // Frames of dt until the condition holds; false when it still does not after the time given.
    bool RunUntil(const std::function<bool()>& done, float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds; t += dt) {
            if (done()) return true;
            scene->RunFrame(dt);
        }
        return done();
    }
};

class SmallVineyardTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Sheet("ConfigKindOfVineyard",
              "ID\tProduct0PrefabPath\tProduct1PrefabPath\tProduct2PrefabPath\tProduct3PrefabPath\tProduct4PrefabPath\t"
              "Product5PrefabPath\tProductPackedPrefabPath\tVineyardPrefabPath\tTreeId\n"
              "Kind_Green\tT/Vine\tT/Grapes\tT/Grapes\tT/Grapes\tT/Grapes\tT/Grapes\tT/Grapes\t\tTree_Green\n");
        Sheet("ConfigTree", "ID_TREE\tRarity\tMaxLevel\tHP\tIncomeBase\tLogValue\tBuffTarget\tGrowTime\n"
                            "Tree_Green\t0\t5\t10\t1\t1.5\t\t10\n");
        Sheet("ConfigVineyard", "ID\tLockIndex\tAmountProduct\tPointIndex\tDefaultKindVineYard\tCostUnlock\tName\n"
                                "V0\t0\t42\t0\tKind_Green\t0\tFirst\n");
        // The planter's hiring step, which a harvester's first cut in cell 18 calls.
        Sheet("ConfigTutorial", "ID\tPriority\n15\t1\n");
        Asset("T/Vine", R"(<Node name="Vine">
  <OriginProductInProcess Container="Box" ProcessModels="Box/S0;Box/S1;Box/S2" ProcessRatios="1;1;1"
                          _movingObject="Box/Seedling"/>
  <Node name="Box"><Node name="S0"/><Node name="S1"/><Node name="S2"/><Node name="Seedling"/></Node>
</Node>)");
        Asset("T/Vine1", R"(<Node name="Regrowth">
  <ProductInProcess Container="Box" ProcessModels="Box/S0;Box/S1" ProcessRatios="1;1"/>
  <Node name="Box"><Node name="S0"/><Node name="S1"/></Node>
</Node>)");
        Asset("T/Vine_Root", R"(<Node name="Root"/>)");
        Asset("T/Grapes", R"(<Node name="Grapes"><Product DefaultGO="Look"/><Node name="Look"/></Node>)");
        Asset("T/Planter", R"(<Node name="Planter"><Vinedresser/></Node>)");
        Asset("T/Picker", R"(<Node name="Picker"><Vintager/></Node>)");
        EnsureSave();
    }

    // A template at its own path, as the tables name it.
    void Asset(const std::string& path, const std::string& xml) { assets->Write(path + ".xml", xml); }

    static const Quillon::ConfigKindOfVineyardData& Kind() {
        return Quillon::ConfigKindOfVineyard::Instance().Index().at("Kind_Green");
    }

    // A plot of the number of cells, owned, its cells empty unless it starts ripe, at x.
    Vineyard& MakeVineyard(int cells, const std::string& id, bool ripe = false, float x = 0) {
        std::string refs, nodes;
        for (int i = 0; i < cells; ++i) {
            refs += (i ? ";" : "") + std::string("C") + std::to_string(i);
            nodes += "<Node name=\"C" + std::to_string(i) + "\" position=\"" + std::to_string(2 * (i % 6)) + " 0 " +
                     std::to_string(-2 * (i / 6)) + "\"><VineyardSub I=\"1\" J=\"1\" TargetPoints=\"H;P;G\"/>" +
                     "<Node name=\"H\" position=\"0 0 1\"/><Node name=\"P\" position=\"0.5 0 1\"/><Node name=\"G\"/>" +
                     "</Node>";
        }
        const std::string path = "T/Plot_" + id;
        Asset(path, "<Node name=\"Plot\"><Vineyard SubStores=\"" + refs + "\"/>" + nodes + "</Node>");
        Ref<Node> node = Instantiate(path);
        EXPECT_TRUE(node);
        node->SetPosition({x, 0, 0});
        auto* vineyard = node->GetComponent<Vineyard>();
        Quillon::ConfigVineyardData row;
        row.ID = id;
        if (!ripe) SaveEmpty(id);
        vineyard->Init({static_cast<Map*>(nullptr), row, Kind(), true});
        return *vineyard;
    }
    static void SaveEmpty(const std::string& id) {
        Quillon::UserData::InGameData.Value()->Vineyards.insert_or_assign(
            id, std::vector<Quillon::SaveOriginalProductData>{});
    }

    template <class W>
    W& MakeWorker(const std::string& path) {
        Ref<Node> node = Instantiate(path);
        EXPECT_TRUE(node);
        auto* worker = node->GetComponent<W>();
        worker->Init({static_cast<Map*>(nullptr), std::string("Nobody")});
        return *worker;
    }

    // Ticks the workers, then every vine of the plots, by hand as the map would; after each frame the check, when
    // given, may end the run early.
    void Tick(const std::vector<MainObject*>& workers, const std::vector<Vineyard*>& vineyards, float seconds,
              const std::function<bool()>& done = {}, float dt = 0.1f) {
        for (float t = 0; t < seconds; t += dt) {
            for (MainObject* worker : workers)
                worker->UpdateTick(dt);
            for (Vineyard* vineyard : vineyards)
                for (int i = 0; i < vineyard->CellCount(); ++i)
                    if (ProductInProcess* vine = vineyard->Cell(i)->Vine()) vine->UpdateTick(dt);
            scene->RunFrame(dt);
            if (done && done()) return;
        }
    }
    static int Planted(const Vineyard& vineyard) {
        int count = 0;
        for (int i = 0; i < vineyard.CellCount(); ++i)
            count += vineyard.Cell(i)->IsFull() ? 1 : 0;
        return count;
    }
};
