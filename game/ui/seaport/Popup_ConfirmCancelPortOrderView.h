#pragma once
// Asks whether the accepted port order should really be dropped, with what was loaded into it. "Yes" runs the action
// it was given, then closes; "No" only closes.
//
//     ViewManager::Instance()->PushView(Popup_ConfirmCancelPortOrderView::PrefabPath(), ViewLayerType::Topmost,
//                                       {std::function<void()>(cancel)});
//
// Events: "Yes", "No".
#include "game/ui/common/BaseView.h"

class Popup_ConfirmCancelPortOrderController : public Quillon::UI::Controller {};

class Popup_ConfirmCancelPortOrderView
    : public GameScreen<Popup_ConfirmCancelPortOrderView, Popup_ConfirmCancelPortOrderController> {
public:
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    BOOST_DESCRIBE_CLASS(Popup_ConfirmCancelPortOrderView, (BaseView), (), (), ())
};
