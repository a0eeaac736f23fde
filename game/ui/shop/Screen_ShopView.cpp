/*
 * Ties the main camera's rendering to the screen being enabled or disabled, and closes the screen
 * on its own event.
 */
#include "game/ui/shop/Screen_ShopView.h"

#include "game/world/camera/MainCamera.h"

REGISTER_COMPONENT(Screen_ShopView)

bool Screen_ShopView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                              const EventParams& eventParams) {
    if (eventName == "CloseScreen_Shop") Close(nullptr, true);
    // The close event also goes on to the base, whose answer is returned.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_ShopView::OnEnabled() {
    BaseView::OnEnabled();
    MainCamera::Rendering(false);
}

void Screen_ShopView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
