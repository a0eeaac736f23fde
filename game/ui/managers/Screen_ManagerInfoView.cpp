/*
 * Builds the cards of all listed containers, then routes the screen's named events and keeps the
 * main camera from rendering while the screen is enabled. A tab event passes its text to the
 * controller, which stores the parsed tab and calls back into UpdateView; there every button
 * receives the same tab and works out its own look.
 */
#include "game/ui/managers/Screen_ManagerInfoView.h"

#include "engine/base/Reflect.h"
#include "game/world/camera/MainCamera.h"

REGISTER_COMPONENT(Screen_ManagerInfoView)

void Screen_ManagerInfoController::OnSelectManagerInfoTab(const std::string& param,
                                                          const std::function<void(ManagerInfoTab)>& callback) {
    ManagerInfoTab tab{};
    // Leaving early skips both the store and the callback, so the remembered tab and the shown one
    // stay in step.
    if (!reflect_detail::ParseEnum(param, tab) || static_cast<int>(tab) == 0) return;
    // Stored before the callback, so code run from it already reads the new tab.
    current_ManagerTab = tab;
    if (callback) callback(tab);
}

void Screen_ManagerInfoView::InitUI() {
    for (const Ref<Screen_ManagerInfoContainerCards>& container : lst_ContainerCards)
        if (container) container->Init();
    BaseView::InitUI();
}

void Screen_ManagerInfoView::UpdateView(ManagerInfoTab tab) {
    for (const Ref<Screen_ManagerInfoButtonSelect>& button : lst_ButtonTab)
        if (button) button->SetActiveTab(tab);
}

bool Screen_ManagerInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Close_ManagerInfoView") {
        Close(nullptr, true);
    } else if (eventName == "Select_ManagersTab") {
        // An event without parameters becomes an empty string, since front() on an empty list is
        // undefined.
        const std::string param = eventParams.empty() ? std::string() : eventParams.front();
        GetScreenController().OnSelectManagerInfoTab(param, [this](ManagerInfoTab tab) { UpdateView(tab); });
    } else if (eventName == "Click_HireMore") {
        BaseView::Show(ShopPath, ShowType::Push, ViewLayerType::Main);
    }
    // Handled events go on to the base too, and its answer is the one returned.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_ManagerInfoView::OnEnabled() {
    BaseView::OnEnabled();
    // Must stay paired with the call in OnDisabled, or the world would remain undrawn after the
    // screen goes.
    MainCamera::Rendering(false);
}

void Screen_ManagerInfoView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
