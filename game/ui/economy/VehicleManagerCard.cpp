/*
 * Shows one manager's state on a card and opens the manager's popup on a tap. Init binds the id,
 * the model and the fixed parts, then subscribes; OnDataUpdate redraws the parts that depend on
 * the card's status. That status has more than two values, so the lock picture and the button
 * follow different tests.
 */
#include "game/ui/economy/VehicleManagerCard.h"

#include "game/common/GameDefine.h"
#include "game/common/GameSprite.h"
#include "game/common/TextFormat.h"
#include "game/data/ConfigNPCManager.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/NPCManagerService.h"

REGISTER_COMPONENT(VehicleManagerCard)

using Quillon::UserData;

void VehicleManagerCard::Init(const std::string& id) {
    // Returning before _id is set keeps the card inert: nothing is subscribed, and OnDataUpdate
    // stops at the empty id.
    if (!Quillon::ConfigNPCManager::Instance().Index().contains(id)) return;
    _id = id;
    _npc = NPCManagerService::Instance().GetInfo(id);
    if (_name && _npc) _name->Value = _npc->Name();
    if (_avatar && GameSprite::Instance()) _avatar->Sprite = GameSprite::Instance()->GetSprite_Manager(id);
    if (_btn) _btn->OnClick.Subscribe(*this, [this] { ClickBtn(); });
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
}

void VehicleManagerCard::OnDataUpdate() {
    if (_id.empty()) return;
    const CardManagerStatus status = NPCManagerService::Instance().GetCardManagerStatus(_id);
    const bool unlocked = status == CardManagerStatus::Unlocked;
    // Only Locked disables the button. A card that is neither Locked nor Unlocked still shows the
    // lock and the grey portrait, yet can be tapped.
    if (_btn) _btn->Interactable = status != CardManagerStatus::Locked;
    if (_lockedGO) _lockedGO->SetActive(!unlocked);
    if (_grayScaleAvatar) _grayScaleAvatar->SetEnabled(!unlocked);
    if (_levellvl) {
        _levellvl->GetNode().SetActive(unlocked);
        if (_npc) _levellvl->Value = TextFormat::Format("Lv {0}", _npc->Level());
    }
    if (!_automationText) return;
    // A card not yet unlocked reads OFF whatever the saved automation flag says.
    if (!unlocked) {
        _automationText->Value = "Automate: <color=red>OFF</color>";
        return;
    }
    const auto data = UserData::NPCManagerData.Value();
    // The key is checked before at(), which would throw for a manager with no entry; no record or
    // no entry reads as OFF.
    const bool on = data && data->Automation.contains(_id) && data->Automation.at(_id);
    _automationText->Value = on ? "Automate: <color=green>ON</color>" : "Automate: <color=red>OFF</color>";
}

void VehicleManagerCard::ClickBtn() {
    if (!_npc || NPCManagerService::Instance().GetCardManagerStatus(_id) == CardManagerStatus::Locked) return;
    ScreenPort::Get().ShowNpcManagerInfo({_npc}, 0);
}
