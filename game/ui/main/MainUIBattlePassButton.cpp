/*
 * Sets the dot from each delivery of the battle-pass record: lit only when a record exists and the
 * manager reports a reward available.
 */
#include "game/ui/main/MainUIBattlePassButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/services/progression/BattlePassManager.h"

REGISTER_COMPONENT(MainUIBattlePassButton)

void MainUIBattlePassButton::OnStart() {
    Quillon::UserData::BattlePassData.Subscribe(*this, [this](const auto& pass) {
        if (!_notification) return;
        _notification->SetActive(pass && BattlePassManager::Instance().HasRewardAvailable());
    });
}
