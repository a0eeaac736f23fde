/*
 * Switches a tab button between its two faces and, on the rewards tab, keeps the notification node
 * in step with the pass data.
 */
#include "game/ui/battlepass/Screen_BPTabButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/services/progression/BattlePassManager.h"

REGISTER_COMPONENT(Screen_BPTabButton)

void Screen_BPTabButton::UpdateButton_Status(BattlePass_ViewTabs tab) {
    if (_go_Select) _go_Select->SetActive(tab == buttonTab);
    if (_go_UnSelect) _go_UnSelect->SetActive(tab != buttonTab);
}

void Screen_BPTabButton::OnStart() {
    // Other tabs never subscribe, so this code leaves their notification node as it was set up.
    if (buttonTab != BattlePass_ViewTabs::Tab_Rewards) return;
    Quillon::UserData::BattlePassData.Subscribe(*this, [this](const auto&) {
        if (_notification) _notification->SetActive(BattlePassManager::Instance().HasRewardAvailable());
    });
}
