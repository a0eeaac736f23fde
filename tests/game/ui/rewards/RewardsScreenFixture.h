#pragma once
// The reward screens over the real tables, sprites and screen assets, on the first map of a new save, with a clock
// that moves only when told to, so that time away can be made up.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/data/ConfigMap.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"

#include <memory>
#include <string>

struct RewardsScreenFixture : ScreenFixture {
    RewardsScreenFixture() {
        int64_t start = 0;
        ticks::ParseIso("2026-01-05T12:00:00", start);
        clock = std::make_shared<VirtualClock>(start);
        Time::InstallClock(clock);
        Time::Reset();
        Quillon::UserData::SetDefaultConfig();
        Quillon::UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        map.MapId = Quillon::ConfigMap::Instance().Index().at("Map_1").Index;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        MapManager::InitOriginPossessionObject("Map_1");
        sprites = Instantiate("Prefabs/GameSprite");
        Frame();
    }
    ~RewardsScreenFixture() override { Time::InstallClock(std::make_shared<SystemClock>()); }

    static double Coins() { return CoinManager::Instance().TotalCoin(); }
    // The first button of that node name on screen, when a touch there reaches it.
    bool Reachable(const std::string& name) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.name == name) return button.reachable && button.interactable;
        return false;
    }

    std::shared_ptr<VirtualClock> clock;
    Ref<Node> sprites;
};
