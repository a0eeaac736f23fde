// The seaport's markers: the build arrow while a phase can be started, the phase's progress while it is built, and
// the loading bar over the boat.
#include "MarkerFixture.h"

#include "engine/base/Time.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/SeaportData.h"
#include "game/model/TutorialData.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/markers/BuildSeaportUIFollowTarget.h"
#include "game/ui/markers/BuildingPortOrderUIFollowTarget.h"
#include "game/ui/markers/BuildingSeaportUIFollowTarget.h"
#include "game/world/MainGameDefine.h"

#include <functional>
#include <memory>

using Quillon::UserData;

namespace {
struct SeaportMarkersTest : MarkerFixture {
    // The balance plays no part here. Coins is called for what else it does: it selects the first
    // map and starts the coin service, whose UpdateCoinCommand the arrow test fires.
    SeaportMarkersTest() { Coins(0); }
    static Quillon::SeaportData& Seaport() { return *UserData::SeaportData.Value(); }
    // The click callback holds opened by reference, so the caller's counter must live as long as
    // the marker can be clicked. The last field is left empty, where the machine arrow gets its
    // table row.
    InitData Data(Node& target, int& opened) {
        return {Ref<Node>(&target), std::function<void()>([&opened] { ++opened; }), std::any()};
    }
};
} // namespace

TEST_F(SeaportMarkersTest, TheArrowShowsWhileAPhaseCanBeStartedAndItsTapMovesTheLessonOn) {
    // The record is edited in place, so Raise has to announce the change. Phase 1 with a zero
    // TriggerBuildTime is a phase that can be started.
    Seaport().UnlockToPhaseId = 1;
    UserData::SeaportData.Raise();
    Node& site = scene.CreateNode("Site");
    int opened = 0;
    auto& arrow = MakeMarker<BuildSeaportUIFollowTarget>(MainGameDefine::BUILD_SEAPORT_UI_FOLLOW_TARGET);
    arrow.Init(Data(site, opened));
    Frame();
    EXPECT_TRUE(arrow.enableContainer);

    // Neither change of TriggerBuildTime is raised. The arrow looks at the seaport again when the
    // coin command fires, so that command must follow each write before the check.
    Seaport().TriggerBuildTime = Time::NowLocalTicks();
    CoinManager::Instance().UpdateCoinCommand.Execute();
    EXPECT_FALSE(arrow.Container->ActiveSelf()) << "hidden once the build runs";
    Seaport().TriggerBuildTime = 0;
    CoinManager::Instance().UpdateCoinCommand.Execute();
    ASSERT_TRUE(arrow.Container->ActiveSelf());

    UserData::TutorialData.Value()->CurrentStep = TutorialStep::SeaportCompleteFirstOrder1;
    UserData::TutorialData.Raise();
    // This calls the handler directly, so it checks what a click does and not whether a tap would
    // reach the button.
    arrow.OnClick();
    EXPECT_EQ(opened, 1);
    EXPECT_NE(UserData::TutorialData.Value()->CurrentStep, TutorialStep::SeaportCompleteFirstOrder1);
}

TEST_F(SeaportMarkersTest, ThePhaseProgressCountsTheBuildTimeAndLooksDoneAtZero) {
    Seaport().UnlockToPhaseId = 1;
    Seaport().TriggerBuildTime = Time::NowLocalTicks();
    UserData::SeaportData.Raise();
    const int buildTime = Quillon::ConfigSeaportUnlock::Instance().dataArray().front().BuildTime;
    // The cooldown holds the time left, not the time spent: with a build time of 100 it is set to
    // 75, so 25% is done. It is set before Init, so the label must read the current value at once.
    SeaportService::Instance().CooldownBuildTime.Set(buildTime * 3 / 4);
    Node& site = scene.CreateNode("Site");
    int opened = 0;
    auto& label = MakeMarker<BuildingSeaportUIFollowTarget>(MainGameDefine::BUILDING_SEAPORT_UI_FOLLOW_TARGET);
    label.Init(Data(site, opened));
    EXPECT_TRUE(label.Container->ActiveSelf());
    EXPECT_EQ(label.PercentTxt->Value, "25%");
    RunFor(1.1f);
    EXPECT_EQ(label.BuildingTxt->Value, "Building..");

    SeaportService::Instance().CooldownBuildTime.Set(0);
    // The label needs a moment to change over after the cooldown reaches zero, so the finished
    // look is checked only after this run.
    RunFor(0.6f);
    EXPECT_TRUE(label.IsBuild100());
    EXPECT_TRUE(label.CompletedGO->ActiveSelf());
    EXPECT_FALSE(label.BuildingGO->ActiveSelf());
}

// Built time already covers part of the order, so the bar starts there.
TEST_F(SeaportMarkersTest, TheLoadingBarStartsFromWhatIsBuiltAndReadsBuildWhenTheBatchIsDone) {
    auto order = std::make_shared<Quillon::PortOrder>();
    // Of 1000 units 300 are built and a batch of 200 is under way. The bar shows (300 + 200 - time
    // left) / 1000, which is 30% with 200 left and 50% with none left.
    order->BuildTime = 1000;
    order->BuiltTime = 300;
    order->WaitToBuildTime = 200;
    Seaport().Orders = {order};
    Seaport().OrderIndex = 0;
    SeaportService::Instance().CooldownBuildTime.Set(200);
    Node& boat = scene.CreateNode("Boat");
    int opened = 0;
    auto& bar = MakeMarker<BuildingPortOrderUIFollowTarget>(MainGameDefine::BUILDING_PORT_ORDER_UI_FOLLOW_TARGET);
    bar.Init(Data(boat, opened));
    EXPECT_EQ(bar.PercentTxt->Value, "30%");
    EXPECT_FLOAT_EQ(bar._progress->Value, 0.3f);
    EXPECT_EQ(bar.BuildingTxt->Value, "Building");

    // A clock set back by hours leaves a countdown far longer than the batch.
    SeaportService::Instance().CooldownBuildTime.Set(20000);
    // Unclamped, this would be (300 + 200 - 20000) / 1000, far below zero, so both the text and
    // the bar have to stop at 0.
    EXPECT_EQ(bar.PercentTxt->Value, "0%");
    EXPECT_FLOAT_EQ(bar._progress->Value, 0.0f);

    SeaportService::Instance().CooldownBuildTime.Set(0);
    EXPECT_EQ(bar.PercentTxt->Value, "50%");
    RunFor(0.6f);
    EXPECT_EQ(bar.BuildingTxt->Value, "Build");
    bar.OnClick();
    EXPECT_EQ(opened, 1);
}
