/*
 * Fills the vehicle tab once the base view is set up, skips it when the asset has none, and passes
 * events to BaseView unchanged.
 */
#include "game/ui/economy/Screen_MachineChainNVehicleInfoView.h"

REGISTER_COMPONENT(Screen_MachineChainNVehicleInfoView)

void Screen_MachineChainNVehicleInfoView::InitUI() {
    BaseView::InitUI();
    if (_vehicalTab) _vehicalTab->Init();
}

bool Screen_MachineChainNVehicleInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                                  const std::string& eventName, const EventParams& eventParams) {
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
