/*
 * Switches between the seaport's three tabs and keeps the marks on two of them up to date.
 * SelectTab records the chosen tab, hides the three panels and leaves it to RefreshView to show
 * the right one. Events reach OnEvent by name and either change the tab or are passed on to the
 * Order panel. Changes in the player's data redraw the marks whichever tab is open.
 */
#include "game/ui/seaport/Screen_BuildPortOrderView.h"

#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/seaport/SeaportParts.h"
#include "game/world/camera/MainCamera.h"

#include <utility>

REGISTER_COMPONENT(Screen_BuildPortOrderView)

using namespace Quillon;
using SeaportParts::SetShown;
using Tab = Screen_BuildPortOrderView::SeaportTabType;

void Screen_BuildPortOrderView::InitUI() {
    BaseView::InitUI();
    // Forced, because _seaportTabType already starts as Order and a plain call would return before
    // drawing anything.
    SelectTab(Tab::Order, true);
    UserData::SeaportData.Subscribe(*this, [this](const auto&) { CheckNotifySeaportOrder(); });
    UserData::PortOrderData.Subscribe(*this, [this](const auto&) { CheckNotifyPortOrder(); });
    // Gold and coins are watched besides the cards themselves, so the mark is worked out again
    // when the means to pay change.
    UserData::Gold.Subscribe(*this, [this](int64_t) { CheckNotifyPortOrder(); });
    CoinManager::Instance().UpdateCoinCommand.Subscribe(*this, [this] { CheckNotifyPortOrder(); });
}

void Screen_BuildPortOrderView::OnEnabled() {
    BaseView::OnEnabled();
    // World drawing stops here and starts again in OnDisabled, so the two calls must stay paired.
    MainCamera::Rendering(false);
}

void Screen_BuildPortOrderView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}

void Screen_BuildPortOrderView::CheckNotifySeaportOrder() {
    const SeaportService& seaport = SeaportService::Instance();
    SetShown(NotifySeaportOrder,
             seaport.HasPortOrderToChoose() || seaport.CanBuildPortOrder() || seaport.IsBuildPortOrderComplete());
}

void Screen_BuildPortOrderView::CheckNotifyPortOrder() {
    PortOrderService& cards = PortOrderService::Instance();
    SetShown(NotifyPortOrder, cards.CanUpgradeAnyPortOrder() || cards.CanUnlockAnyPortOrder());
}

void Screen_BuildPortOrderView::SelectTab(SeaportTabType seaportTabType, bool forceSelect) {
    if (!forceSelect && seaportTabType == _seaportTabType) return;
    _seaportTabType = seaportTabType;
    struct TabParts {
        Tab tab;
        Ref<Button>& button;
        Ref<Node>& selected;
        Ref<Node>& unselected;
    };
    // The parts are held by reference to the members, so one loop sets the three tabs alike. The
    // chosen tab's button is made inert, and its selected look replaces the unselected one.
    for (const TabParts& parts :
         {TabParts{Tab::Order, SeaportOrderTab, SeaportOrderTabSelected, SeaportOrderTabUnSelected},
          TabParts{Tab::PortOrder, SeaportPortOrderTab, SeaportPortOrderTabSelected, SeaportPortOrderTabUnSelected},
          TabParts{Tab::Manager, SeaportManagerTab, SeaportManagerTabSelected, SeaportManagerTabUnSelected}}) {
        const bool chosen = parts.tab == seaportTabType;
        if (parts.button) parts.button->Interactable = !chosen;
        SetShown(parts.selected, chosen);
        SetShown(parts.unselected, !chosen);
    }
    SetShown(SeaportOrder, false);
    SetShown(SeaportPortOrderView, false);
    SetShown(SeaportManagerView, false);
    RefreshView();
}

void Screen_BuildPortOrderView::RefreshView() {
    // The Order and PortOrder panels are set up anew on each refresh, after being shown; the
    // Manager panel only needs showing.
    switch (_seaportTabType) {
    case Tab::Order:
        SetShown(SeaportOrder, true);
        if (SeaportOrder) SeaportOrder->InitUI();
        break;
    case Tab::PortOrder:
        SetShown(SeaportPortOrderView, true);
        if (SeaportPortOrderView) SeaportPortOrderView->InitUI();
        break;
    case Tab::Manager:
        SetShown(SeaportManagerView, true);
        break;
    }
}

bool Screen_BuildPortOrderView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                        const std::string& eventName, const EventParams& eventParams) {
    // The Order tab's buttons; the services check nothing more, so each lives only where its state shows.
    static const std::pair<const char*, void (::SeaportOrder::*)()> OrderEvents[] = {
        {"Accept", &::SeaportOrder::Accept},       {"Refresh", &::SeaportOrder::Refresh},
        {"Cancel", &::SeaportOrder::Cancel},       {"Expire", &::SeaportOrder::Expire},
        {"Build", &::SeaportOrder::Build},         {"Claim", &::SeaportOrder::Claim},
        {"SkipByAds", &::SeaportOrder::SkipByAds}, {"SkipByGem", &::SeaportOrder::SkipByGem},
    };
    if (eventName == "Close_BuildPortOrder") Close({}, true);
    if (eventName == "SeaportOrderTab") SelectTab(Tab::Order, false);
    if (eventName == "SeaportPortOrderTab") SelectTab(Tab::PortOrder, false);
    if (eventName == "SeaportManagerTab") SelectTab(Tab::Manager, false);
    // The table's names differ from one another, so an event runs at most one handler.
    for (const auto& [name, handler] : OrderEvents)
        if (SeaportOrder && eventName == name) (SeaportOrder.Get()->*handler)();
    // The base view is given the event too, even when it was handled above.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
