// The world markers drawn over the first valley under the main screen, fully zoomed out and closer in. With
// SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "MarkerFixture.h"

#include "engine/render/Renderer.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/markers/BuildUIFollowTarget.h"
#include "game/ui/markers/SleepUIFollowTarget.h"
#include "game/world/MainGameDefine.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"

#include <cstdlib>
#include <functional>

namespace {
// Shoot checks the picture's size on each run and saves a PNG only when the folder is set. The
// targets are bare nodes around the map's point 30, so no real machine or vehicle has to run.
struct MarkerShotsTest : MarkerFixture {
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
        Frame();
        DrawList2D list;
        ::UISystem::Draw(list, scene);
        Renderer::Render(scene, list, 1280, 800);
        Image image = Renderer::ReadPixels();
        // A wrong width ends Shoot before anything is saved, but the calling test runs on, because
        // ASSERT returns only from the function it stands in.
        ASSERT_EQ(image.width, 1280);
        if (dir) image.SavePng(std::string(dir) + "/" + name + "-1280.png");
    }
};
} // namespace

TEST_F(MarkerShotsTest, BuildAndSleepMarkersOverTheValley) {
    REQUIRE_GL();
    Coins(5000);
    Ref<Node> valley = Instantiate("Prefabs/Maps/Map_1");
    ASSERT_TRUE(valley);
    Map* map = valley->GetComponent<Map>();
    ASSERT_TRUE(map && map->UIContainer());
    // MakeMarker puts its markers under container, so the fixture's plain canvas must be swapped
    // for the map's own before the first marker is made.
    container = map->UIContainer();
    // The game's camera: it opens fully zoomed out, where the markers have their template size.
    rig->SetLocalPosition({-10, 0, -2});
    rig->AddComponent<MainCamera>().MinSize = 15;
    MainGameView::Show(ShowType::Change, ViewLayerType::Main);
    RunFor(0.5f);

    Node& press = scene.CreateNode("Press");
    press.SetLocalPosition(map->GetPoints(30)->Position());
    auto& build = MakeMarker<BuildUIFollowTarget>(MainGameDefine::BUILD_UI_FOLLOW_TARGET);
    build.Init({Ref<Node>(&press), std::function<void()>(),
                Quillon::ConfigMachine::Instance().Index().at(MainGameDefine::CRUSHER_MACHINE_1)});

    // Both sleep markers share these values, 20 of 60, so a third of the time is left. Each gets
    // its own sleep command, so that one can doze while the other works.
    Reactive<float> remaining(20), workingTime(60);
    Command<bool> sleep;
    Node& wagon = scene.CreateNode("Wagon");
    wagon.SetLocalPosition(map->GetPoints(30)->Position() + glm::vec3(-28, 0, -2));
    auto& awake = MakeMarker<SleepUIFollowTarget>(MainGameDefine::SLEEP_UI_FOLLOW_TARGET);
    awake.Init({Ref<Node>(&wagon), &remaining, &workingTime, &sleep, std::function<void()>(),
                MainGameDefine::SLEEP_UI_OFFSET_RAW_GRAPE_WAPON});
    Node& truck = scene.CreateNode("Barrow");
    truck.SetLocalPosition(map->GetPoints(30)->Position() + glm::vec3(-14, 0, -8));
    Command<bool> dozing;
    auto& asleep = MakeMarker<SleepUIFollowTarget>(MainGameDefine::SLEEP_UI_FOLLOW_TARGET);
    asleep.Init({Ref<Node>(&truck), &remaining, &workingTime, &dozing, std::function<void()>(),
                 MainGameDefine::SLEEP_UI_OFFSET_DEFAULT});
    // Only the second marker's command fires, so one picture holds both the gauge and the sleeping
    // state.
    dozing.Execute(true);
    RunFor(0.3f);
    Shoot("markers-wide");

    camera->Size = 22;
    // The rig is placed from the same point 30 as the targets, and the short run lets the markers
    // follow the camera before the shot.
    rig->SetLocalPosition(map->GetPoints(30)->Position() + glm::vec3(-12, 0, -4));
    RunFor(0.2f);
    Shoot("markers-close");
}
