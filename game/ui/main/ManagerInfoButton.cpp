/*
 * Redraws the dot whenever the manager record is delivered, by asking the service about the cards
 * one after another and stopping at the first that can be unlocked or upgraded.
 */
#include "game/ui/main/ManagerInfoButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"

REGISTER_COMPONENT(ManagerInfoButton)

void ManagerInfoButton::OnStart() {
    Quillon::UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { Refresh(); });
}

void ManagerInfoButton::Refresh() {
    if (!go_Notify) return;
    // Dark until a card proves otherwise, so a null record or a list with no match leaves the dot
    // off.
    go_Notify->SetActive(false);
    const auto record = Quillon::UserData::NPCManagerData.Value();
    if (!record) return;
    NPCManagerService& service = NPCManagerService::Instance();
    // Ids by value: an unlock check may rebuild the list of wrappers.
    for (const auto& manager : record->UserNPCManagers()) {
        if (!manager) continue;
        const std::string id = manager->ConfigNPCManagerID();
        if (service.CanUnlock(id) || service.CanUprade(id)) {
            go_Notify->SetActive(true);
            return;
        }
    }
}
