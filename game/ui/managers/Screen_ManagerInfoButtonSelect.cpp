/*
 * Collects, when created, the manager rows whose area belongs to the tab, then rechecks that list
 * on every manager data notification to switch the dot on or off. Selection works apart from the
 * list: SetActiveTab compares the tab passed in with the tab's own, so a change has to be sent to
 * the previously selected tab as well, or it keeps its selected look.
 */
#include "game/ui/managers/Screen_ManagerInfoButtonSelect.h"

#include "engine/scene/Node.h"
#include "game/model/UserData.h"
#include "game/services/production/NPCManagerService.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_ManagerInfoButtonSelect)

using Quillon::UserData;

void Screen_ManagerInfoButtonSelect::OnCreated() {
    cfDataList.clear();
    for (const Quillon::ConfigNPCManagerData& row : Quillon::ConfigNPCManager::Instance().dataArray()) {
        // Workshop rows stay out even if arr_AreaInCharge names that area.
        if (row.AreaInCharge == AreaInCharge::Workshop) continue;
        if (std::ranges::find(arr_AreaInCharge, row.AreaInCharge) != arr_AreaInCharge.end()) cfDataList.push_back(row);
    }
    // Subscribed last because RefreshNotify reads cfDataList, which must be filled by then.
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { RefreshNotify(); });
}

void Screen_ManagerInfoButtonSelect::RefreshNotify() {
    if (!go_Notify) return;
    go_Notify->SetActive(false);
    NPCManagerService& managers = NPCManagerService::Instance();
    const bool any = std::ranges::any_of(cfDataList, [&](const Quillon::ConfigNPCManagerData& row) {
        return managers.CanUnlock(row.ID) || managers.CanUprade(row.ID);
    });
    if (any) go_Notify->SetActive(true);
}

void Screen_ManagerInfoButtonSelect::SetActiveTab(ManagerInfoTab tab) {
    const bool selected = tab == managerTab;
    if (go_ContainerCards) go_ContainerCards->SetActive(selected);
    if (go_GroupSelect) go_GroupSelect->SetActive(selected);
    if (go_GroupUnselect) go_GroupUnselect->SetActive(!selected);
}
