/*
 * Follows the mission record: a delivery shows or hides the whole button by the unlock flag and
 * then sets its dot, while a null record leaves both as they were. A click opens the missions
 * screen on the Main layer.
 */
#include "game/ui/main/MainUIMissionButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/ui/rewards/Screen_MissionsView.h"

REGISTER_COMPONENT(MainUIMissionButton)

void MainUIMissionButton::OnStart() {
    if (_openMissionBtn) _openMissionBtn->OnClick.Subscribe(*this, [] { OpenMissions(); });
    Quillon::UserData::MissionData.Subscribe(*this, [this](const auto& missions) {
        if (!missions) return;
        GetNode().SetActive(missions->IsUnlockMissionListButton);
        if (_notification) _notification->SetActive(missions->IsHasMissionCanClaimed());
    });
}

void MainUIMissionButton::OpenMissions() { Screen_MissionsView::Show(ShowType::Change, ViewLayerType::Main, {}); }
