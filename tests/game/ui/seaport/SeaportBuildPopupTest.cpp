// The seaport's build popup: one row per phase reached, each in its state, and the build from the order's delivery
// to the confirmation, with the ad that takes five minutes off.
#include "SeaportScreenFixture.h"

#include "game/model/OrderData.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/seaport/Popup_BuildSeaportView.h"

using namespace Quillon;
using Quillon::UI::ViewLayerType;

namespace {
struct SeaportBuildPopupTest : SeaportScreenFixture {
    Popup_BuildSeaportView& Open() {
        ScreenPort::Get().ShowBuildSeaport();
        RunFor(0.4f);
        Popup_BuildSeaportView* view = Popup_BuildSeaportView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static SeaportStateItem& Row(Popup_BuildSeaportView& view, size_t i) { return *view.Items().at(i); }
};
} // namespace

TEST_F(SeaportBuildPopupTest, ListsThePhasesReachedAndNeverMoreThanTheTableHas) {
    const size_t phases = ConfigSeaportUnlock::Instance().dataArray().size();
    ASSERT_EQ(phases, 2u);
    OwnMachine("CrusherMachine_1");
    for (int built : {0, 1, 2}) {
        Phases(built + (built < 2 ? 1 : 0), built, built);
        Popup_BuildSeaportView& view = Open();
        EXPECT_EQ(view.Items().size(), std::min<size_t>(phases, built + 1)) << built;
        for (int i = 0; i < built; ++i)
            EXPECT_TRUE(Shown(Row(view, i).CompletedGO)) << built << " " << i;
        Popup_BuildSeaportView::Remove(ViewLayerType::Main);
        Frame();
    }
}

// The map comes before the machine: a phase on a map not reached names the map, whatever its machine.
TEST_F(SeaportBuildPopupTest, ALockedPhaseNamesWhatItWaitsFor) {
    Phases(1, 1, 1);
    Popup_BuildSeaportView& view = Open();
    SeaportStateItem& second = Row(view, 1);
    EXPECT_TRUE(Shown(second.UnlockRequireGO));
    EXPECT_FALSE(Shown(second.BuildGO));
    EXPECT_EQ(second.UnlockRequireTxt->Value, "Build the Twin Screw Press to start this phase");

    Quillon::UserData::MapData.Value()->Owner.erase("Map_2");
    second.Reload();
    EXPECT_EQ(second.UnlockRequireTxt->Value, "Reach Copper Creek to start this phase");
}

TEST_F(SeaportBuildPopupTest, TheOpenPhaseFollowsItsOrderThenItsBuildAndWaitsToBeFinished) {
    ReadyAds();
    OwnMachine("CrusherMachine_1");
    Phases(1, 0, 0);
    auto& orders = *Quillon::UserData::OrderData.Value();
    OrderService::Instance().CreateOrderToBuildSeaport(30);
    auto order = orders.Orders.front();
    OrderService::Instance().AcceptOrder(order);
    order->ProductOrderData->Quantity = 12;

    Popup_BuildSeaportView& view = Open();
    SeaportStateItem& row = Row(view, 0);
    EXPECT_TRUE(Shown(row.BuildBtnDisableGO));
    EXPECT_FALSE(Shown(row.BuildBtnGO));
    EXPECT_EQ(row.RequireTxt->Value, "Deliver raw juice: 12/30") << "the order on its way counts";
    order->ProductOrderData->Quantity = 30;
    order->UpdateProcess->Execute();
    EXPECT_EQ(row.ProcessTxt->Value, "100%");

    // The claim switches the row to the live build button at once.
    Seaport().NextCurrentPhaseToUnlock = 1;
    OrderService::Instance().ClaimOrderCommand.Execute(order);
    EXPECT_TRUE(Shown(row.BuildBtnGO));
    EXPECT_FALSE(Shown(row.BuildBtnDisableGO));

    TapOn(row.BuildBtn);
    ASSERT_GT(Seaport().TriggerBuildTime, 0);
    EXPECT_FALSE(Shown(row.BuildBtnGO));
    EXPECT_TRUE(Shown(row.CooldownGO));
    EXPECT_TRUE(Shown(row.SkipBtnGO));
    EXPECT_EQ(row.CooldownTxt->Value, "05:00");

    // The ad's five minutes count even when the popup has gone meanwhile.
    const int64_t started = Seaport().TriggerBuildTime;
    TapOn(row.SkipBtn);
    RunFor(0.3f);
    Popup_BuildSeaportView::Remove(ViewLayerType::Main);
    WatchAd();
    EXPECT_EQ(Seaport().TriggerBuildTime, started - 300 * TicksPerSecond);

    // With the time up the service finishes the timer; the confirmation waits on the row.
    RunFor(0.6f);
    ASSERT_TRUE(Seaport().TriggerBuildComplete);
    Popup_BuildSeaportView& again = Open();
    SeaportStateItem& done = Row(again, 0);
    EXPECT_TRUE(Shown(done.BuildCompleteBtnGO));
    EXPECT_FALSE(Shown(done.BuildGO));
    TapOn(done.BuildCompleteBtn);
    EXPECT_EQ(Seaport().CurrentPhaseToUnlock, 1);
    ASSERT_EQ(again.Items().size(), 2u) << "the next phase is listed";
    EXPECT_TRUE(Shown(Row(again, 0).CompletedGO));
}

TEST_F(SeaportBuildPopupTest, ClosesItselfWhenTheRunningBuildEnds) {
    OwnMachine("CrusherMachine_1");
    Phases(1, 0, 1);
    Seaport().TriggerBuildTime = Time::NowLocalTicks() - 299 * TicksPerSecond;
    Raise();
    SeaportService::Instance().CheckInterval();
    Open();
    RunFor(1.6f);
    EXPECT_TRUE(Seaport().TriggerBuildComplete);
    EXPECT_EQ(Popup_BuildSeaportView::Find(ViewLayerType::Main), nullptr);
}
