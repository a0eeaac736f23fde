// The real start: the game's start scene, the framework booted over a save of the test's own, the loading screen's
// whole sequence, and the hand-over to the main game screen over the valley, whose markers take the player's taps.
// The sequence runs once per process, so the running game is looked at in one test.
#include "../../../framework/core/TestStoreFolder.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Lifetime.h"
#include "framework/core/SystemInstall.h"
#include "framework/ui/ViewManager.h"
#include "game/platform/InstallPlatform.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/main/Screen_InitializeView.h"
#include "game/ui/markers/SleepUIFollowTarget.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Quillon::UI::ViewLayerType;
using Quillon::UI::ViewManager;

namespace {
struct StartUpToMainScreenTest : ::testing::Test, TestStoreFolder {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        AssetCache::Clear();
        Quillon::Lifetime::TeardownAll();
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        MakeStoreFolder("startup-main");
        OpenStore();
        ASSERT_TRUE(store);
        // A player who has bought the raw-grape wagon, whose driver dozes off after his working time.
        store->Set("VehicleData", R"({"Owner":{"RawGrapeWapon":1},"Level":{"RawGrapeWapon":1}})");
        scene = std::make_unique<Scene>();
        ::UISystem::Install(*scene);
        AnimationSystems::Install(*scene);
        Quillon::SystemInstall::Boot(*scene, *store);
        InstallPlatform(*scene);
        MapWorldPort::Install();
        Instantiate("Scenes/Main");
    }
    void TearDown() override {
        scene.reset();
        Map::SetInstance(nullptr);
        Quillon::Lifetime::TeardownAll();
        RemoveStoreFolder();
    }

    // Frames until the condition holds, at most the given seconds of game time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds; t += step) {
            if (done()) return true;
            Input::BeginFrame();
            scene->RunFrame(step);
        }
        return done();
    }
    static ViewManager* Manager() { return ViewManager::Instance(); }
    static bool MainScreenUp() {
        return Manager() && MainGameView::Find(ViewLayerType::Main) &&
               !Screen_InitializeView::Find(ViewLayerType::Main);
    }

    void WakeTheWagonByItsMarker();

    std::unique_ptr<Scene> scene;
};
} // namespace

TEST_F(StartUpToMainScreenTest,
       TheLoadingScreenHandsTheValleyToTheMainScreenWhoseMarkersTakeTapsAndOnlyForwardsWhenShownAgain) {
    ASSERT_TRUE(RunUntil([] { return Manager() && Screen_InitializeView::Find(ViewLayerType::Main); }, 1));
    ASSERT_TRUE(RunUntil(MainScreenUp, 20)) << "the loading screen never made way for the main screen";
    EXPECT_TRUE(Screen_InitializeView::IsInited());
    Map* map = Map::Instance();
    ASSERT_TRUE(map) << "the main screen opened before the valley was made";
    EXPECT_EQ(Manager()->GetViewCount(ViewLayerType::Main), 1);
    const auto* mainScreen = MainGameView::Find(ViewLayerType::Main);
    ASSERT_TRUE(mainScreen->touchHandler) << "the main screen has no touch surface";
    EXPECT_TRUE(Quillon::AppSettings::MultiTouch) << "the installer's single touch leaves no pinch";
    // The markers of the valley take taps before the touch surface and give way to the screen's own buttons.
    ASSERT_TRUE(map->UIContainer());
    const auto* markers = map->UIContainer()->GetComponent<Canvas>();
    ASSERT_TRUE(markers) << "the valley's markers have no canvas to draw on";
    EXPECT_GT(markers->SortOrder, mainScreen->touchHandler->Get<Canvas>()->SortOrder);
    EXPECT_LT(markers->SortOrder, mainScreen->Get<Canvas>()->SortOrder);

    WakeTheWagonByItsMarker();

    // The loading screen seen again later in the run only steps aside, after a second, and makes nothing anew.
    Manager()->ChangeView(Screen_InitializeView::PrefabPath(), ViewLayerType::Main);
    RunUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(Screen_InitializeView::Find(ViewLayerType::Main)) << "it forwarded before its second was up";
    ASSERT_TRUE(RunUntil(MainScreenUp, 1.5f));
    EXPECT_EQ(Map::Instance(), map) << "the valley was made again";
}

void StartUpToMainScreenTest::WakeTheWagonByItsMarker() {
    auto wagons = Map::Instance()->Vehicles<SleepVehicleInProductionChain>();
    ASSERT_FALSE(wagons.empty()) << "the bought wagon is not in the valley";
    SleepVehicleInProductionChain& wagon = *wagons.front();
    SleepUIFollowTarget* marker = nullptr;
    for (auto* candidate : Map::Instance()->UIContainer()->GetComponentsInChildren<SleepUIFollowTarget>(true))
        if (candidate->Target() == &wagon.GetNode()) marker = candidate;
    ASSERT_TRUE(marker) << "the wagon made no sleep marker";
    ASSERT_TRUE(marker->Process);
    const float early = marker->Process->FillAmount;
    RunUntil([] { return false; }, 5, 0.05f);
    EXPECT_LT(marker->Process->FillAmount, early) << "the ring does not follow the working time";
    EXPECT_FALSE(marker->IsAsleepShown());

    // Long waits in coarse frames, as a slow phone would run them.
    ASSERT_TRUE(RunUntil([&] { return wagon.IsSleeping(); }, 120, 0.05f)) << "the driver never dozed off";
    RunUntil([] { return false; }, 0.2f);
    EXPECT_TRUE(marker->IsAsleepShown());
    glm::vec2 wake{-1};
    for (auto& button : ::UISystem::Buttons(*scene))
        if (button.name == "WakeButton" && button.reachable)
            wake = {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
    ASSERT_GE(wake.x, 0) << "the wake button cannot be reached over the main screen";
    for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        InputEvent tap;
        tap.kind = kind;
        tap.position = wake;
        Input::Queue(tap);
        RunUntil([] { return false; }, 1.0f / 60);
    }
    RunUntil([] { return false; }, 0.1f);
    EXPECT_FALSE(wagon.IsSleeping()) << "the tap on the wake button did not wake the driver";
    EXPECT_FALSE(marker->IsAsleepShown());
}
