/*
 * Builds the list of current missions and rebuilds it after each claim. InitItems serves both
 * cases: it removes the old rows, reads MissionData and clones one row per mission. World
 * rendering follows the screen's enabled state.
 */
#include "game/ui/rewards/Screen_MissionsView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "game/world/camera/MainCamera.h"

REGISTER_COMPONENT(Screen_MissionsView)

void Screen_MissionsView::InitUI() {
    BaseView::InitUI();
    InitItems();
}

void Screen_MissionsView::InitItems() {
    for (const Ref<Screen_MissionItem>& item : _items) {
        if (!item) continue;
        // Out of the layout at once; the node itself goes at the end of the frame.
        item->GetNode().SetActive(false);
        GetScene().Destroy(&item->GetNode());
    }
    _items.clear();
    const auto missions = Quillon::UserData::MissionData.Value();
    // Missing data and an empty mission list are treated alike, and both show the notice.
    const bool any = missions && !missions->CurrentMissions.empty();
    if (_emptyNotice) _emptyNotice->SetActive(!any);
    if (!any || !_itemPrefab || !_itemContainer) return;
    // Ids are copied out first: a row's set-up can raise MissionData.
    std::vector<int> ids;
    for (const auto& entry : missions->CurrentMissions)
        ids.push_back(entry.first);
    for (int id : ids) {
        Ref<Node> copy = Clone(_itemPrefab->GetNode(), _itemContainer.Get());
        if (!copy) continue;
        copy->SetActive(true);
        auto* row = copy->GetComponent<Screen_MissionItem>();
        if (!row) continue;
        row->Init(id);
        // The callback holds a Ref to the screen and tests it, so a claim reported after the
        // screen has gone rebuilds nothing.
        row->OnClaimReward = [screen = Ref<Screen_MissionsView>(this)](Screen_MissionItem&) {
            if (screen) screen->InitItems();
        };
        _items.emplace_back(row);
    }
}

bool Screen_MissionsView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                  const std::string& eventName, const EventParams& eventParams) {
    // The event still goes on to the base class after the close, and its result is what the caller
    // gets.
    if (eventName == "CloseScreen_Missions") Close(nullptr, true);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_MissionsView::OnEnabled() {
    BaseView::OnEnabled();
    // Paired with OnDisabled, which turns rendering back on; without that the world would stay
    // undrawn after the screen closes.
    MainCamera::Rendering(false);
}

void Screen_MissionsView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
