#pragma once
// The structure and vineyard screens over the real tables and screen assets, on the first map of a new save, with
// taps and holds on a node's button as a player's finger would make them.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/data/ConfigMap.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"

#include <string>

struct EconomyScreenFixture : ScreenFixture {
    EconomyScreenFixture() {
        Quillon::UserData::SetDefaultConfig();
        Quillon::UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        map.MapId = Quillon::ConfigMap::Instance().Index().at("Map_1").Index;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        MapManager::InitOriginPossessionObject("Map_1");
        sprites = Instantiate("Prefabs/GameSprite");
    }
    void SetCoins(double amount) {
        CoinManager& coins = CoinManager::Instance();
        if (coins.TotalCoin() > 0) coins.UseIncome(coins.TotalCoin());
        if (amount > 0) coins.AddIncome(amount, false);
    }
    // The centre of the node's button on screen, when a touch there reaches it; fails the test otherwise.
    glm::vec2 CentreOf(const Node& node) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node && button.reachable)
                return {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
        ADD_FAILURE() << "no reachable button " << node.Name();
        return {-100, -100};
    }
    void TapNode(const Node& node) { Tap(CentreOf(node)); }
    // Down, held for the seconds, then up.
    void Hold(const Node& node, float seconds) {
        const glm::vec2 at = CentreOf(node);
        Send(InputEvent::Kind::PointerDown, at);
        RunFor(seconds);
        Send(InputEvent::Kind::PointerUp, at);
    }

    Ref<Node> sprites;
};
