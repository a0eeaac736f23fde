#pragma once
// The shop, a full screen over the striped cloth (the world is not drawn while it is open): shelves of chests for
// gems, the free chest of the day for ads, free gems once a day and time-travel tokens. The shelves and their items
// are the asset's; each item looks after itself.
//
//     Screen_ShopView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "CloseScreen_Shop".
#include "game/ui/common/BaseView.h"

class Screen_ShopController : public Quillon::UI::Controller {};

class Screen_ShopView : public GameScreen<Screen_ShopView, Screen_ShopController> {
public:
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Screen_ShopView, (BaseView), ())
