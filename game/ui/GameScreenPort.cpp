/*
 * Turns the requests of the ScreenPort interface into calls on concrete views, so a caller needs
 * the interface and not the view headers included here. Install() hands one shared instance to
 * ScreenPort. The class keeps no record of what is open: where that matters, the code asks
 * ViewManager or FX_ViewView at the moment of the call. Methods that open, look for or close the
 * same view have to agree on its layer.
 */
#include "game/ui/GameScreenPort.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/chest/Screen_OpenChestView.h"
#include "game/ui/common/BlockUIView.h"
#include "game/ui/economy/Screen_FactoryInfoView.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/main/Popup_MachineInfoView.h"
#include "game/ui/main/Screen_LoadMapView.h"
#include "game/ui/offers/Popup_VipInvestorView.h"
#include "game/ui/offers/Screen_SpecialDeliveryView.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/ui/seaport/Popup_BuildSeaportView.h"
#include "game/ui/seaport/Screen_BuildPortOrderView.h"
#include "game/ui/shop/Screen_ShopView.h"
#include "game/ui/tutorial/Screen_TutorialView.h"

void GameScreenPort::Install() { ScreenPort::Install(std::make_shared<GameScreenPort>()); }

// CloseLoadMap() names this same layer, so change the two together.
void GameScreenPort::ShowLoadMap() { Screen_LoadMapView::Show(ShowType::Push, ViewLayerType::Topmost); }

void GameScreenPort::CloseLoadMap() { Screen_LoadMapView::Close(ViewLayerType::Topmost); }

void GameScreenPort::ShowMainGame() { MainGameView::Show(ShowType::Change, ViewLayerType::Main); }

namespace {

// Where the anchor shows on the screen: a widget's centre, or a world object seen through the map's camera.
std::optional<glm::vec2> ScreenPointOf(const Ref<Node>& anchor) {
    // Without an anchor there is no point to give; PlayFX_Reward() passes the empty result on, so
    // the effect is still asked for.
    if (!anchor) return std::nullopt;
    // The widget test comes first because a widget already has a place on the screen and must not
    // be projected through the map's camera.
    if (auto* rect = anchor->GetComponent<RectTransform>()) return rect->ScreenCenter();
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreen(anchor->Position());
    // A depth of zero or less means the object is not in front of the camera, so its projected x
    // and y would not mark a place the player sees.
    if (point.z <= 0) return std::nullopt;
    return glm::vec2(point);
}

} // namespace

void GameScreenPort::PlayFX_Reward(RewardType type, const Ref<Node>& from, const std::string& rewardId,
                                   double rewardValue, const std::vector<RewardResultData>& result) {
    // With no effects view on the layer the animation is skipped without a word; nothing else
    // happens here, so callers cannot rely on it having played.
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

void GameScreenPort::ShowOrderInfo() { Popup_OrderInfoView::Open(); }

void GameScreenPort::ShowBuildSeaport() { Popup_BuildSeaportView::Show(ShowType::Change, ViewLayerType::Main); }

void GameScreenPort::ShowBuildPortOrder() { Screen_BuildPortOrderView::Show(ShowType::Change, ViewLayerType::Main); }

void GameScreenPort::ShowStructure(Screen_StructureTab tab, const std::string& machineId) {
    Screen_StructureView::Open(tab, machineId);
}

void GameScreenPort::ShowVineYardInfo(Screen_VineYardInfoTab tab) { Screen_VineYardInfoView::Open(tab); }

void GameScreenPort::ShowOpenChest(const std::vector<RewardResultData>& contents) {
    Screen_OpenChestView::Open(contents);
}

// IsFactoryInfoShown() looks for the view on this layer, so the two must stay in step.
void GameScreenPort::ShowFactoryInfo() { Screen_FactoryInfoView::Show(ShowType::Change, ViewLayerType::Main); }

void GameScreenPort::ShowSpecialDelivery() {
    Screen_SpecialDeliveryView::Show(ShowType::Change, ViewLayerType::Main, {});
}

void GameScreenPort::ShowVipInvestor() { Popup_VipInvestorView::Show(ShowType::Change, ViewLayerType::Main, {}); }

void GameScreenPort::ShowShop() { Screen_ShopView::Show(ShowType::Change, ViewLayerType::Main, {}); }

// Without a view manager the answer is false, the same as when another view is current on the
// layer.
bool GameScreenPort::IsFactoryInfoShown() {
    auto* manager = Quillon::UI::ViewManager::Instance();
    return manager && manager->GetCurrentViewAs<Screen_FactoryInfoView>(ViewLayerType::Main) != nullptr;
}

void GameScreenPort::ShowTutorialBlocker() { BlockUIView::Show(ShowType::Push, ViewLayerType::BlockEvent); }

void GameScreenPort::RemoveTutorialBlocker() {
    auto* manager = Quillon::UI::ViewManager::Instance();
    // The type check keeps PopView() from taking some other view off the layer, and turns a call
    // with no blocker showing into a no-op.
    if (manager && manager->GetCurrentViewAs<BlockUIView>(ViewLayerType::BlockEvent))
        manager->PopView(ViewLayerType::BlockEvent);
}

void GameScreenPort::ShowTutorial(bool useRightNpc) {
    auto* manager = Quillon::UI::ViewManager::Instance();
    if (!manager) return;
    // A step that holds the player to one button holds the back key too: else it would close the screen that button
    // is on, and leave the step waiting for a tap that can no longer come.
    manager->SetBackKeyBlocker([] { return TutorialManager::Instance().IsBlockInteract(); });
    // A tutorial view that is already current is refreshed in place, for example when the next
    // step moves the speaker to the other side. The back-key rule is set above this branch, so it
    // holds on both paths.
    if (auto* speech = manager->GetCurrentViewAs<Screen_TutorialView>(ViewLayerType::Tutorial)) {
        speech->RefreshView(useRightNpc);
        return;
    }
    Screen_TutorialView::Show(ShowType::Change, ViewLayerType::Tutorial, {useRightNpc});
}

// Only the view goes. The back-key rule from ShowTutorial() stays set, and as it asks
// TutorialManager each time it is called, it follows the current step and not this view.
void GameScreenPort::CloseTutorial() {
    auto* manager = Quillon::UI::ViewManager::Instance();
    if (manager && manager->GetCurrentViewAs<Screen_TutorialView>(ViewLayerType::Tutorial))
        manager->PopView(ViewLayerType::Tutorial);
}
