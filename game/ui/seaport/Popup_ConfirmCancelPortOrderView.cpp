/*
 * Runs the caller's cancel action on "Yes" and closes on either answer. The first view parameter
 * must hold exactly a std::function<void()>; a bare lambda does not match the cast, and "Yes" then
 * merely closes, as it does with an empty function or no parameter.
 */
#include "game/ui/seaport/Popup_ConfirmCancelPortOrderView.h"

#include <any>
#include <functional>

REGISTER_COMPONENT(Popup_ConfirmCancelPortOrderView)

bool Popup_ConfirmCancelPortOrderView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                               const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Yes") {
        const auto& parameters = GetData();
        const auto* action = parameters.empty() ? nullptr : std::any_cast<std::function<void()>>(&parameters[0]);
        // Copied first: the cancel redraws the screen below, which may reach this dialog.
        if (action && *action) {
            auto cancel = *action;
            cancel();
        }
        Close({}, true);
    } else if (eventName == "No") {
        Close({}, true);
    }
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
