// The world markers as the player meets them: made from their templates under the marker canvas, standing over their
// target, and pressed by real taps.
#include "MarkerFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigMachine.h"
#include "game/services/production/CoinManager.h"
#include "game/ui/markers/BuildUIFollowTarget.h"
#include "game/ui/markers/SleepUIFollowTarget.h"
#include "game/world/MainGameDefine.h"
#include "game/world/camera/MainCamera.h"

#include <algorithm>
#include <functional>

namespace {
struct MarkersTest : MarkerFixture {
    // Whether a tap at the centre of the named button would reach it.
    bool Reachable(const std::string& name) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.name == name && button.reachable) return true;
        return false;
    }
};

const Quillon::ConfigMachineData& CrusherRow() {
    return Quillon::ConfigMachine::Instance().Index().at(MainGameDefine::CRUSHER_MACHINE_1);
}
} // namespace

TEST_F(MarkersTest, TheBuildArrowShowsThePriceOnlyWhileTheCoinsReachItAndATapOpensTheMachine) {
    const double price = CrusherRow().Coin;
    ASSERT_GT(price, 100);
    Coins(price - 100);
    Node& machine = scene.CreateNode("Machine");
    machine.SetLocalPosition({4, 0, 2});
    int opened = 0;
    auto& marker = MakeMarker<BuildUIFollowTarget>(MainGameDefine::BUILD_UI_FOLLOW_TARGET);
    marker.Init({Ref<Node>(&machine), std::function<void()>([&] { ++opened; }), CrusherRow()});
    Frame();

    EXPECT_EQ(marker._priceTxt->Value, DoubleExtensions::ConvertToString(price)) << "not the machine's price";
    EXPECT_FALSE(marker.Container->ActiveSelf()) << "shown though the coins fall short";
    EXPECT_FALSE(marker.enableContainer);
    EXPECT_FALSE(Reachable("BuildButton"));

    CoinManager::Instance().AddIncome(100, false);
    Frame();
    EXPECT_TRUE(marker.Container->ActiveSelf()) << "the coin change that reached the price did not show it";
    EXPECT_TRUE(marker.enableContainer);

    // It stands over the machine: the container's foot just above the machine's screen point.
    const glm::vec2 foot = ScreenPointOf(machine);
    const glm::vec4 box = marker.Container->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(box.x + box.z / 2, foot.x, 1.0f);
    EXPECT_GT(box.y + box.w, foot.y - 40) << "the marker's foot is far from the machine";
    EXPECT_LT(box.y + box.w, foot.y + 1);

    Press("BuildButton");
    EXPECT_EQ(opened, 1);

    CoinManager::Instance().UseIncome(1);
    Frame();
    EXPECT_FALSE(marker.Container->ActiveSelf()) << "still shown after the coins dropped below the price";
    Tap(foot - glm::vec2(0, 100));
    EXPECT_EQ(opened, 1) << "a hidden marker took a tap";
}

TEST_F(MarkersTest, TheBuildArrowBouncesBetweenItsTwoHeightsAndStopsWithTheMarker) {
    Coins(0);
    Node& machine = scene.CreateNode("Machine");
    auto& marker = MakeMarker<BuildUIFollowTarget>(MainGameDefine::BUILD_UI_FOLLOW_TARGET);
    marker.Init({Ref<Node>(&machine), std::function<void()>(), CrusherRow()});
    RectTransform& arrow = *marker.arrow;
    float low = 0, high = -1000;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        low = std::min(low, arrow.AnchoredPosition.y);
        high = std::max(high, arrow.AnchoredPosition.y);
    }
    EXPECT_NEAR(low, -130, 1.5f);
    EXPECT_NEAR(high, -100, 1.5f);

    scene.Destroy(&marker.GetNode());
    RunFor(1); // the bounce of a destroyed arrow must not run on
}

TEST_F(MarkersTest, TheSleepGaugeEmptiesWithTheWorkingTimeAndOffersTheWakeButtonOnlyWhileAsleep) {
    Node& wagon = scene.CreateNode("Wagon");
    Reactive<float> remaining(45);
    Reactive<float> workingTime(60);
    Command<bool> sleep;
    int woken = 0;
    auto& marker = MakeMarker<SleepUIFollowTarget>(MainGameDefine::SLEEP_UI_FOLLOW_TARGET);
    marker.Init({Ref<Node>(&wagon), &remaining, &workingTime, &sleep, std::function<void()>([&] { ++woken; }),
                 MainGameDefine::SLEEP_UI_OFFSET_RAW_GRAPE_WAPON});
    Frame();

    EXPECT_EQ(marker._offset, MainGameDefine::SLEEP_UI_OFFSET_RAW_GRAPE_WAPON);
    EXPECT_FLOAT_EQ(marker.Process->FillAmount, 0.75f);
    remaining.Set(15);
    EXPECT_FLOAT_EQ(marker.Process->FillAmount, 0.25f);
    workingTime.Set(30);
    EXPECT_FLOAT_EQ(marker.Process->FillAmount, 0.5f) << "a new working time must redraw the gauge";
    workingTime.Set(0);
    EXPECT_FLOAT_EQ(marker.Process->FillAmount, 0);
    EXPECT_TRUE(marker.ProcessContainer->ActiveSelf());
    EXPECT_FALSE(marker.IsAsleepShown());
    EXPECT_FALSE(Reachable("WakeButton"));

    sleep.Execute(true);
    Frame();
    EXPECT_TRUE(marker.IsAsleepShown());
    EXPECT_FALSE(marker.ProcessContainer->ActiveSelf());
    Press("WakeButton");
    EXPECT_EQ(woken, 1);

    sleep.Execute(false);
    Frame();
    EXPECT_FALSE(marker.IsAsleepShown());
    EXPECT_TRUE(marker.ProcessContainer->ActiveSelf());

    // The vehicle's signals outlive a marker that is gone.
    scene.Destroy(&marker.GetNode());
    Frame();
    sleep.Execute(true);
    remaining.Set(3);
    EXPECT_EQ(woken, 1);
}

// Fully zoomed out every label of every marker is still of reading size; fully zoomed in the marker has grown only a
// little on screen, and stays well short of the screen's height, so that it leaves what it marks in view.
TEST_F(MarkersTest, EveryMarkerCanBeReadFullyZoomedOutAndStaysSmallFullyZoomedIn) {
    const MainCamera zoom; // the map camera's widest and closest sizes
    for (const std::string& path :
         {MainGameDefine::BUILD_UI_FOLLOW_TARGET, MainGameDefine::SLEEP_UI_FOLLOW_TARGET,
          MainGameDefine::BUILD_SEAPORT_UI_FOLLOW_TARGET, MainGameDefine::BUILDING_SEAPORT_UI_FOLLOW_TARGET,
          MainGameDefine::BUILDING_PORT_ORDER_UI_FOLLOW_TARGET}) {
        SCOPED_TRACE(path);
        auto& marker = MakeMarker<UIFollowTarget>(path);
        ASSERT_TRUE(marker.Container);
        auto height = [&](float cameraSize) {
            camera->Size = cameraSize;
            Frame();
            return marker.Container->GetComponent<RectTransform>()->CanvasRect().w;
        };
        const float widest = height(zoom.MaxSize);
        const float scale = marker.Container->LocalScale().x;
        for (const Text* text : marker.Container->GetComponentsInChildren<Text>(true))
            EXPECT_GE(text->Size * scale, 18) << "\"" << text->Value << "\" is too small to read fully zoomed out";
        const float closest = height(zoom.MinSize);
        EXPECT_LE(closest, widest * 1.5f) << "it swells as the camera comes in";
        EXPECT_LE(closest, Canvas::Size().y / 3) << "it covers the screen fully zoomed in";
        scene.Destroy(&marker.GetNode());
        Frame();
    }
}
