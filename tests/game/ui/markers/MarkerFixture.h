#pragma once
// The game's screens over a valley with nothing in it: the screen fixture's real assets and 1280 × 800 interface, a
// save of the test's own with the player on the first map holding some coins, a main camera looking down at the
// origin at the game's angle, and the map's marker canvas.
#include "../../../framework/core/TestStoreFolder.h"
#include "../ScreenFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "framework/core/LocalSaveSystem.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct MarkerFixture : ScreenFixture, TestStoreFolder {
    MarkerFixture() {
        MakeStoreFolder("markers");
        OpenStore();
        _save = std::make_unique<Quillon::LocalSaveSystem>();
        _save->Setup();
        Quillon::UserData::LoadSave();
        rig = &scene.CreateNode("CameraRig");
        Node& eye = scene.CreateNode("Camera", rig);
        eye.SetTag("MainCamera");
        eye.SetLocalPosition({0, 60, -60});
        eye.SetLocalEuler({45, 0, 0});
        camera = &eye.AddComponent<Camera>();
        camera->Projection = CameraProjection::Orthographic;
        camera->Size = 20;
        camera->Near = 1;
        camera->Far = 200;
        container = &scene.CreateNode("UIContainer");
        container->AddComponent<Canvas>().SortOrder = 60;
    }
    ~MarkerFixture() override {
        _save.reset();
        Quillon::Lifetime::TeardownAll();
        RemoveStoreFolder();
    }

    // The player on the first map with that balance, as the coin service holds it after start-up.
    void Coins(double coins) {
        const auto& map = Quillon::ConfigMap::Instance().dataArray().front();
        Quillon::UserData::MapId.Set(map.ID);
        Quillon::UserMapData economy;
        economy.MapId = map.Index;
        economy.TotalCoin = coins;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign(map.ID, economy);
        CoinManager::Instance().Init();
    }

    // A marker of the template under the marker canvas, its component found on its root.
    template <class M>
    M& MakeMarker(const std::string& path) {
        Ref<Node> node = Instantiate(path, container);
        EXPECT_TRUE(node) << path;
        M* marker = node ? node->GetComponent<M>() : nullptr;
        EXPECT_TRUE(marker) << path;
        return *marker;
    }

    glm::vec2 ScreenPointOf(const Node& node) const {
        const glm::vec3 screen = camera->WorldToScreen(node.Position());
        return {screen.x, screen.y};
    }

    Node* rig = nullptr;
    Camera* camera = nullptr;
    Node* container = nullptr;

private:
    std::unique_ptr<Quillon::LocalSaveSystem> _save;
};
