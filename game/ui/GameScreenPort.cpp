#include "game/ui/GameScreenPort.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/main/Popup_MachineInfoView.h"

void GameScreenPort::Install() { ScreenPort::Install(std::make_shared<GameScreenPort>()); }

void GameScreenPort::ShowMainGame() { MainGameView::Show(ShowType::Change, ViewLayerType::Main); }

namespace {

// Where the anchor shows on the screen: a widget's centre, or a world object seen through the map's camera.
std::optional<glm::vec2> ScreenPointOf(const Ref<Node>& anchor) {
    if (!anchor) return std::nullopt;
    if (auto* rect = anchor->GetComponent<RectTransform>()) return rect->ScreenCenter();
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreen(anchor->Position());
    if (point.z <= 0) return std::nullopt;
    return glm::vec2(point);
}

} // namespace

void GameScreenPort::PlayFX_Reward(RewardType type, const Ref<Node>& from, const std::string& rewardId,
                                   double rewardValue, const std::vector<RewardResultData>& result) {
    if (FX_ViewView* overlay = FX_ViewView::Find(ViewLayerType::UI_FX))
        overlay->PlayFX_Reward(type, ScreenPointOf(from), rewardId, rewardValue, result);
}

void GameScreenPort::PlayFX_IAP(const std::string& info) {
    if (FX_ViewView* overlay = FX_ViewView::Find(ViewLayerType::UI_FX)) overlay->PlayFX_IAP(info);
}

void GameScreenPort::CloseVineyardInfo() { Screen_VineYardInfoView::Close(ViewLayerType::Main); }

void GameScreenPort::CloseStructure() { Screen_StructureView::Close(ViewLayerType::Main); }

void GameScreenPort::ShowNpcManagerInfo(const std::vector<std::shared_ptr<Quillon::UserNPCManager>>& cards,
                                        int startIndex) {
    NpcManagerInfoPopupView::Open(cards, startIndex);
}

void GameScreenPort::ShowMachineInfo(const std::string& machineId) { Popup_MachineInfoView::Open(machineId); }

void GameScreenPort::ShowStructure(Screen_StructureTab tab, const std::string& machineId) {
    Screen_StructureView::Open(tab, machineId);
}

void GameScreenPort::ShowVineYardInfo(Screen_VineYardInfoTab tab) { Screen_VineYardInfoView::Open(tab); }
