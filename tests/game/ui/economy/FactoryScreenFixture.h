#pragma once
// The factory screen over the real tables and screen assets, the player standing on any map with chosen coins and
// gold, and a world that only counts the maps it is asked to build.
#include "EconomyScreenFixture.h"

#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/ui/chest/Screen_OpenChestView.h"
#include "game/ui/economy/Screen_FactoryInfoView.h"

#include <memory>
#include <string>
#include <vector>

struct MapCountingWorld : WorldPort {
    void CreateMap(const Quillon::ConfigMapData& row) override { built.push_back(row.ID); }
    std::vector<std::string> built;
};

struct FactoryScreenFixture : EconomyScreenFixture {
    FactoryScreenFixture() : world(std::make_shared<MapCountingWorld>()) { WorldPort::Install(world); }

    void StandOn(const std::string& mapId, double coins, int64_t gold) {
        Quillon::UserData::MapId.Set(mapId);
        Quillon::UserMapData map;
        map.MapId = Quillon::ConfigMap::Instance().Index().at(mapId).Index;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign(mapId, map);
        Quillon::UserData::MapData.Raise();
        CoinManager::Instance().Init();
        SetCoins(coins);
        Quillon::UserData::Gold.Set(gold);
        Quillon::UserData::Gold.Raise();
    }
    // The chests the map of that id brings, in place of the table's.
    static void GiveChests(const std::string& mapId, std::vector<std::string> chests) {
        auto& maps = const_cast<Quillon::ConfigMap&>(Quillon::ConfigMap::Instance());
        std::vector<Quillon::ConfigMapData> rows = maps.dataArray();
        for (auto& row : rows)
            if (row.ID == mapId) row.RewardChest = chests;
        maps.SetData(std::move(rows));
        maps.Enable();
    }
    Screen_FactoryInfoView* Open() {
        Screen_FactoryInfoView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.5f);
        return Screen_FactoryInfoView::Find(ViewLayerType::Main);
    }
    static Screen_OpenChestView* ChestScreen() {
        Screen_OpenChestView* top =
            Quillon::UI::ViewManager::Instance()->GetCurrentViewAs<Screen_OpenChestView>(ViewLayerType::Topmost);
        return top && !top->IsClosing() ? top : nullptr;
    }
    // Through the reveal to the summary, then its button.
    void CollectChest() {
        Press("Skip");
        RunFor(0.4f);
        Press("Collect");
        RunFor(0.5f);
    }

    std::shared_ptr<MapCountingWorld> world;
};
