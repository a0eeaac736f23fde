#pragma once
// The finished seaport: three tabs over an opaque backdrop (the world is not drawn meanwhile). Order runs the port
// orders, PortOrder collects and evolves the cards, Manager tells of the seaport's hands. A mark on the Order tab
// shows when there is something to choose, build or claim, one on the PortOrder tab when a card can be unlocked or
// evolved.
//
//     Screen_BuildPortOrderView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: "Close_BuildPortOrder", "SeaportOrderTab", "SeaportPortOrderTab", "SeaportManagerTab", and the Order tab's
// "Accept", "Refresh", "Cancel", "Expire", "Build", "Claim", "SkipByAds", "SkipByGem".
#include "engine/ui/Button.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/seaport/SeaportOrder.h"
#include "game/ui/seaport/SeaportPortOrderView.h"

class Screen_BuildPortOrderController : public Quillon::UI::Controller {};

class Screen_BuildPortOrderView : public GameScreen<Screen_BuildPortOrderView, Screen_BuildPortOrderController> {
public:
    enum class SeaportTabType { Order = 0, PortOrder = 1, Manager = 2 };

    void InitUI() override;
    void RefreshView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    void SelectTab(SeaportTabType seaportTabType, bool forceSelect);
    SeaportTabType SelectedTab() const { return _seaportTabType; }

    // Template
    Ref<Button> SeaportOrderTab;
    Ref<Button> SeaportPortOrderTab;
    Ref<Button> SeaportManagerTab;
    Ref<Node> SeaportOrderTabSelected;
    Ref<Node> SeaportPortOrderTabSelected;
    Ref<Node> SeaportManagerTabSelected;
    Ref<Node> SeaportOrderTabUnSelected;
    Ref<Node> SeaportPortOrderTabUnSelected;
    Ref<Node> SeaportManagerTabUnSelected;
    Ref<::SeaportOrder> SeaportOrder;
    Ref<::SeaportPortOrderView> SeaportPortOrderView;
    Ref<::SeaportManagerView> SeaportManagerView;
    Ref<Node> NotifySeaportOrder;
    Ref<Node> NotifyPortOrder;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CheckNotifySeaportOrder();
    void CheckNotifyPortOrder();

    SeaportTabType _seaportTabType = SeaportTabType::Order;

public:
    BOOST_DESCRIBE_CLASS(Screen_BuildPortOrderView, (BaseView),
                         (SeaportOrderTab, SeaportPortOrderTab, SeaportManagerTab, SeaportOrderTabSelected,
                          SeaportPortOrderTabSelected, SeaportManagerTabSelected, SeaportOrderTabUnSelected,
                          SeaportPortOrderTabUnSelected, SeaportManagerTabUnSelected, SeaportOrder,
                          SeaportPortOrderView, SeaportManagerView, NotifySeaportOrder, NotifyPortOrder),
                         (), ())
};
