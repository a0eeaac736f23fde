// The port-order screen's Order tab: browsing the offers, loading the chosen one with its skips, cancelling and the
// express order's expiry.
#include "SeaportScreenFixture.h"

#include "game/ui/seaport/Popup_ConfirmCancelPortOrderView.h"
#include "game/ui/seaport/Screen_BuildPortOrderView.h"

using namespace Quillon;
using Quillon::UI::ViewLayerType;

namespace {
// Each test starts from the finished seaport with 100 product, 50 food and 50 water in storage and
// three offers. The draw may make the first offer an express order, so the constructor turns them
// all into ordinary ones; a test that needs an express order makes one with MakeExpress.
struct PortOrderScreenTest : SeaportScreenFixture {
    PortOrderScreenTest() {
        CompleteSeaport(100, 50, 50);
        NoExpress();
    }
    // The returned panel belongs to the open view, so a test can keep reading it after presses and
    // see how the same panel reacts.
    SeaportOrder& Open() {
        ScreenPort::Get().ShowBuildPortOrder();
        RunFor(0.4f);
        auto* view = Screen_BuildPortOrderView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view->SeaportOrder;
    }
    // The offer at the index, chosen as the service does it.
    static PortOrderPtr Choose(int index) {
        // An index past the drawn offers throws from at(). The result is the order the service
        // itself now holds, so fields a test changes on it are what the screen reads.
        SeaportService::Instance().SelectPortOrder(Seaport().Orders.at(index));
        return Chosen();
    }
    // Turns an order into an express one with 600 seconds to complete, by moving its choosing time
    // into the past: 120 seconds left means chosen 480 seconds ago, and -5 means 605 seconds ago,
    // five past the limit. It writes plain fields and notifies nobody, so callers raise the record
    // afterwards.
    static void MakeExpress(const PortOrderPtr& order, int64_t secondsLeft) {
        order->TriggerCreateTime = Time::NowLocalTicks();
        order->LimitTimeToChoose = 600;
        order->LimitTimeToComplete = 600;
        order->TriggerChooseTime = Time::NowLocalTicks() - (600 - secondsLeft) * TicksPerSecond;
    }
};
} // namespace

TEST_F(PortOrderScreenTest, OpensOnTheFirstOfferAndPagesToTheLast) {
    SeaportOrder& panel = Open();
    ASSERT_EQ(panel.OrderItems().size(), 3u);
    EXPECT_EQ(panel.PortOrderOrder(), Seaport().Orders[0]);
    EXPECT_FALSE(panel.LeftBtn->Interactable);
    EXPECT_TRUE(panel.RightBtn->Interactable);
    // Three offers take two taps from the first to the last, where the right button must stop.
    TapOn(panel.RightBtn);
    TapOn(panel.RightBtn);
    EXPECT_EQ(panel.PortOrderOrder(), Seaport().Orders[2]);
    EXPECT_FALSE(panel.RightBtn->Interactable);
    EXPECT_TRUE(panel.LeftBtn->Interactable);

    Press("Accept");
    EXPECT_EQ(Chosen(), Seaport().Orders[2]);
    EXPECT_FALSE(Shown(panel.OrdersInfo));
    EXPECT_TRUE(Shown(panel.BuildInfo));
    EXPECT_FALSE(Shown(panel.CancelBtn)) << "no cancel before the first stage is built";
}

TEST_F(PortOrderScreenTest, BuildsWhenTheStorageCoversTheBatchAndPricesTheGemSkip) {
    // The fixture's storage would cover the batch, so the product is emptied before the screen
    // opens.
    Seaport().CurrentProduct = 0;
    Choose(0);
    SeaportOrder& panel = Open();
    EXPECT_TRUE(Shown(panel.BuildDisable));
    EXPECT_FALSE(Shown(panel.BuildBtn));
    Seaport().CurrentProduct = 100;
    // Writing CurrentProduct tells nobody; this command is what makes the open panel look at the
    // storage again.
    SeaportService::Instance().UpdateResourceInStorageCommand.Execute();
    ASSERT_TRUE(Shown(panel.BuildBtn)) << "the button follows the storage";

    Press("Build");
    ASSERT_GT(Chosen()->TriggerBuildTime, 0);
    EXPECT_TRUE(Shown(panel.BuildingInfo));
    // Priced at once from the batch just started, not free until the timer's next tick.
    const int left = SeaportService::Instance().CooldownBuildTime.Value();
    ASSERT_GT(left, 0);
    // One gem for every 20 seconds begun. Adding 19 before the integer division rounds up: 41
    // gives 60 / 20 = 3, 40 gives 59 / 20 = 2, and 0 gives 19 / 20 = 0.
    EXPECT_EQ(panel.GemPrice(), (left + 19) / 20);
    struct Price {
        int seconds, gems;
    };
    for (Price price : {Price{41, 3}, Price{40, 2}, Price{0, 0}}) {
        SeaportService::Instance().CooldownBuildTime.Set(price.seconds);
        EXPECT_EQ(panel.GemPrice(), price.gems) << price.seconds;
        EXPECT_EQ(panel.GemTxt->Value, std::to_string(price.gems));
    }
}

// An order whose batch length is not set yet reads as nothing built, not as a loss.
TEST_F(PortOrderScreenTest, AWaitNotSetYetReadsAsNone) {
    const PortOrderPtr order = Choose(0);
    order->BuildTime = 50;
    order->WaitToBuildTime = -1;
    SeaportOrder& panel = Open();
    EXPECT_EQ(panel.ProcessTxt->Value, "0%");
    EXPECT_EQ(panel.NextProcessTxt->Value, "0%");
}

TEST_F(PortOrderScreenTest, CancelAsksFirstAndNoLeavesTheOrder) {
    const PortOrderPtr order = Choose(0);
    // A fresh order has no cancel button, so one stage is marked as built before the screen opens.
    order->CurrentStage = 1;
    SeaportOrder& panel = Open();
    ASSERT_TRUE(Shown(panel.CancelBtn));
    Press("Cancel");
    RunFor(0.4f);
    ASSERT_NE(Popup_ConfirmCancelPortOrderView::Find(ViewLayerType::Topmost), nullptr);
    Press("No");
    RunFor(0.4f);
    // Compares pointers: the very same order must still be chosen, not an equal one.
    EXPECT_EQ(Chosen(), order);

    Press("Cancel");
    RunFor(0.4f);
    Press("Yes");
    RunFor(0.4f);
    EXPECT_EQ(Chosen(), nullptr);
    EXPECT_EQ(Seaport().Orders.size(), 3u) << "three new offers";
    EXPECT_TRUE(Shown(panel.OrdersInfo));
}

TEST_F(PortOrderScreenTest, AnExpressOrderOutOfTimeShowsExpiredAndGoesWithoutAsking) {
    const PortOrderPtr order = Choose(0);
    MakeExpress(order, -5);
    Raise();
    SeaportOrder& panel = Open();
    EXPECT_TRUE(Shown(panel.ExpireGO));
    EXPECT_FALSE(Shown(panel.BuildInfo));
    EXPECT_EQ(panel.CooldownTimeExpireTxt->Value, "00:00:00");

    // "Cancel" does what "Expire" does here.
    panel.Cancel();
    RunFor(0.4f);
    EXPECT_EQ(Popup_ConfirmCancelPortOrderView::Find(ViewLayerType::Topmost), nullptr) << "no question";
    EXPECT_EQ(Chosen(), nullptr);
    EXPECT_FALSE(Shown(panel.ExpireGO));
}

TEST_F(PortOrderScreenTest, AnExpressOrderWithinItsTimeAsksAndItsClockGoesWithIt) {
    const PortOrderPtr order = Choose(0);
    MakeExpress(order, 120);
    // Without a built stage there would be no Cancel button to press.
    order->CurrentStage = 1;
    Raise();
    SeaportOrder& panel = Open();
    EXPECT_EQ(panel.CooldownTimeExpireTxt->Value, "00:02:00");
    Press("Cancel");
    RunFor(0.4f);
    ASSERT_NE(Popup_ConfirmCancelPortOrderView::Find(ViewLayerType::Topmost), nullptr);
    EXPECT_EQ(Chosen(), order);
    Press("Yes");
    RunFor(0.4f);

    // The next ordinary order is not shown as expired by the clock of the order that went.
    NoExpress();
    Choose(1);
    panel.RefreshView();
    // Drives the expiry clock to zero by hand while an ordinary order is chosen; the panel must go
    // by the order's own limits and ignore it.
    SeaportService::Instance().CooldownExpireTime.SetAndNotify(0);
    EXPECT_FALSE(Shown(panel.ExpireGO));
    EXPECT_TRUE(Shown(panel.BuildInfo));
}

TEST_F(PortOrderScreenTest, AFinishedOrderIsClaimedForThreeNewOffers) {
    const PortOrderPtr order = Choose(1);
    order->Completed = true;
    // Zero means no batch is running, which goes with Completed for an order waiting to be
    // claimed.
    order->TriggerBuildTime = 0;
    Raise();
    SeaportOrder& panel = Open();
    ASSERT_TRUE(Shown(panel.BuiltInfo));
    EXPECT_FALSE(Shown(panel.BuildInfo));
    Press("Claim");
    EXPECT_EQ(Seaport().BuildPortOrderCompleted, 1);
    EXPECT_EQ(Chosen(), nullptr);
    EXPECT_TRUE(Shown(panel.OrdersInfo));
    EXPECT_EQ(panel.OrderItems().size(), 3u);
}
