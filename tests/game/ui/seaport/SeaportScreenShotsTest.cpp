// The seaport's screens at the design size, at 4:3 and at the widest screen, under the top bar, with real data: the
// build popup at each stage of a phase, the port-order screen while choosing, loading and claiming, the card
// collection, the evolve popup and the cancel question. No label may be clipped. With SUNPRESS_SHOT_DIR set, the
// pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "SeaportScreenFixture.h"

#include "framework/ui/ViewManager.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/seaport/Popup_BuildSeaportView.h"
#include "game/ui/seaport/Popup_ConfirmCancelPortOrderView.h"
#include "game/ui/seaport/Popup_PortOrderUpgradeView.h"
#include "game/ui/seaport/Screen_BuildPortOrderView.h"

#include <functional>

using namespace Quillon;
using Quillon::UI::ViewLayerType;

namespace {
struct SeaportScreenShotsTest : SeaportScreenFixture {
    SeaportScreenShotsTest() {
        AddStandInWorld();
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        UserData::Gold.Set(40);
        UserData::Gem.Set(25);
    }
    Screen_BuildPortOrderView& OpenPortOrders() {
        ScreenPort::Get().ShowBuildPortOrder();
        RunFor(0.4f);
        auto* view = Screen_BuildPortOrderView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};
} // namespace

TEST_F(SeaportScreenShotsTest, TheBuildPopup) {
    REQUIRE_GL();
    OwnMachine("CrusherMachine_1");
    Phases(1, 0, 0);
    OrderService::Instance().CreateOrderToBuildSeaport(30);
    auto order = UserData::OrderData.Value()->Orders.front();
    OrderService::Instance().AcceptOrder(order);
    // 12 of the 30 ordered, so the row is pictured with its delivery part of the way.
    order->ProductOrderData->Quantity = 12;
    ScreenPort::Get().ShowBuildSeaport();
    RunFor(0.4f);
    ShootAtEverySize("seaport-build-order", 0.1f);

    // The popup is removed before the record changes, so the next one is built afresh from the new
    // state.
    Popup_BuildSeaportView::Remove(ViewLayerType::Main);
    Phases(1, 0, 1);
    // The first phase builds for 300 seconds; a start 100 seconds ago leaves 200 on the countdown.
    // CheckInterval then lets the service pick up the build that was written straight into the
    // record.
    Seaport().TriggerBuildTime = Time::NowLocalTicks() - 100 * TicksPerSecond;
    Raise();
    SeaportService::Instance().CheckInterval();
    ScreenPort::Get().ShowBuildSeaport();
    RunFor(0.4f);
    ShootAtEverySize("seaport-build-running", 0.1f);

    Popup_BuildSeaportView::Remove(ViewLayerType::Main);
    // The first phase is built, but the second is not unlocked, so its row is pictured locked.
    Phases(1, 1, 1);
    ScreenPort::Get().ShowBuildSeaport();
    RunFor(0.4f);
    ShootAtEverySize("seaport-build-locked", 0.1f);
}

TEST_F(SeaportScreenShotsTest, ThePortOrderScreen) {
    REQUIRE_GL();
    CompleteSeaport(30, 20, 10);
    OpenPortOrders();
    ShootAtEverySize("portorder-choose", 0.1f);

    Press("Accept");
    RunFor(0.2f);
    ShootAtEverySize("portorder-accepted", 0.1f);

    Press("Build");
    RunFor(0.2f);
    ShootAtEverySize("portorder-loading", 0.1f);

    Screen_BuildPortOrderView::Remove(ViewLayerType::Main);
    // The chosen order is held by the service, not by the screen, so it is still there after the
    // removal. Completed, no running batch and a built time equal to the full build time together
    // give the state a claim needs.
    Chosen()->Completed = true;
    Chosen()->TriggerBuildTime = 0;
    Chosen()->BuiltTime = Chosen()->BuildTime;
    Raise();
    OpenPortOrders();
    ShootAtEverySize("portorder-claim", 0.1f);
}

TEST_F(SeaportScreenShotsTest, TheCardsTheEvolvePopupAndTheCancelQuestion) {
    REQUIRE_GL();
    CompleteSeaport();
    // Parts are collected before the screen opens, so the Cards tab is drawn with them already
    // held.
    Cards().CollectPart("PO_Barge", 0, 1);
    Cards().CollectPart("PO_Barge", 2, 2);
    Screen_BuildPortOrderView& view = OpenPortOrders();
    Press("Cards");
    RunFor(0.2f);
    // The tab behind the "Cards" button is the one the enum calls PortOrder.
    EXPECT_EQ(view.SelectedTab(), Screen_BuildPortOrderView::SeaportTabType::PortOrder);
    ShootAtEverySize("portorder-cards", 0.1f);

    Press("Crew");
    RunFor(0.2f);
    ShootAtEverySize("portorder-crew", 0.1f);

    // Taking the first entry needs a collection that is not empty; CompleteSeaport has collected a
    // card.
    auto card = Cards().PortOrders().begin()->second;
    // The popup is pushed directly with the parameters it expects, a card and a callback. The
    // callback is an empty std::function, which throws if called, so this popup is only pictured
    // and none of its buttons pressed.
    Quillon::UI::ViewManager::Instance()->PushView(Popup_PortOrderUpgradeView::PrefabPath(), ViewLayerType::Topmost,
                                                   {card, std::function<void()>()});
    RunFor(0.4f);
    ShootAtEverySize("portorder-evolve", 0.1f);
    // Clears the evolve popup first, or it would still lie on the same layer as the cancel
    // question.
    Quillon::UI::ViewManager::Instance()->PopAllView(ViewLayerType::Topmost);

    // The question takes a single callback, empty here too, so neither answer may be pressed.
    Quillon::UI::ViewManager::Instance()->PushView(Popup_ConfirmCancelPortOrderView::PrefabPath(),
                                                   ViewLayerType::Topmost, {std::function<void()>()});
    RunFor(0.4f);
    ShootAtEverySize("portorder-cancel", 0.1f);
}
