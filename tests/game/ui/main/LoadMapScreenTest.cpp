// The cover of a move to the next map, through the screens' port as the map manager drives it: it takes every touch
// while the map is built, is gone a second later with its fade well under a second, and a fresh main screen is in
// place even when a full screen was open before.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/economy/Screen_StatisticView.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/main/Screen_LoadMapView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct LoadMapScreenTest : ScreenFixture {
    LoadMapScreenTest() {
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
        GameScreenPort::Install();
    }
    bool Covered(glm::vec2 point) {
        Node* hit = ::UISystem::HitTest(point, scene);
        Screen_LoadMapView* cover = Screen_LoadMapView::Find(ViewLayerType::Topmost);
        return hit && cover && hit->IsChildOf(&cover->GetNode());
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(LoadMapScreenTest, ItCoversTheMoveAndHandsOverToAFreshMainScreen) {
    Screen_StatisticView::Show(ShowType::Change, ViewLayerType::Main);
    RunFor(0.3f);
    MapManager& maps = MapManager::Instance();
    maps.LoadNextMap(maps.SetNextMap());
    RunFor(0.3f);
    ASSERT_NE(Screen_LoadMapView::Find(ViewLayerType::Topmost), nullptr);
    for (glm::vec2 point : {glm::vec2(20, 20), glm::vec2(640, 400), glm::vec2(1260, 780)})
        EXPECT_TRUE(Covered(point)) << point.x << " " << point.y;

    RunFor(0.8f);
    // The second has passed; the fade is under way.
    RunFor(0.5f);
    EXPECT_EQ(Screen_LoadMapView::Find(ViewLayerType::Topmost), nullptr);
    EXPECT_NE(MainGameView::Find(ViewLayerType::Main), nullptr);
    EXPECT_EQ(Screen_StatisticView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(LoadMapScreenTest, Drawn) {
    REQUIRE_GL();
    ScreenPort::Get().ShowLoadMap();
    RunFor(0.5f);
    ShootAtEverySize("loadmap", 0.1f);
}
