/*
 * Draws a manager card with an automation line. Init sets the avatar and name and starts
 * listening; the drawing that depends on status is left to OnDataUpdate, which the subscription
 * runs. CheckCardStatus then derives the button, groups, avatar, background and automation text
 * from a single status read, so they agree with one another.
 */
#include "game/ui/managers/NpcManagerCardItemVehicle.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameSprite.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"

REGISTER_COMPONENT(NpcManagerCardItemVehicle)

using Quillon::UserData;

namespace {
SpriteRef ManagerSprite(std::string_view name) {
    GameSprite* sprites = GameSprite::Instance();
    return sprites ? sprites->GetSprite_Manager(name) : SpriteRef();
}

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}
} // namespace

void NpcManagerCardItemVehicle::Init(const std::string& id) {
    if (!Bind(id)) return;
    if (_avatar) _avatar->Sprite = ManagerSprite(id);
    if (_name) _name->Value = _npc->Name();
    // Listen comes last because it runs OnDataUpdate at once, which needs the bound id and draws
    // the status part.
    Listen();
}

void NpcManagerCardItemVehicle::OnDataUpdate() {
    // A card not bound yet has nothing to look up.
    if (_id.empty()) return;
    UpdateInfo();
    CheckCardStatus();
}

void NpcManagerCardItemVehicle::UpdateInfo() {
    if (_avatar) _avatar->Sprite = ManagerSprite(_id);
}

void NpcManagerCardItemVehicle::CheckCardStatus() {
    const CardManagerStatus status = NPCManagerService::Instance().GetCardManagerStatus(_id);
    current_CardStatus = status;
    const bool unlocked = status == CardManagerStatus::Unlocked;
    const bool faceUp = unlocked || status == CardManagerStatus::CanUnlock;
    // The inherited ClickBtn tests only _npc, which a locked card has too, so it is this flag that
    // keeps a locked card from opening the popup.
    if (_btn) _btn->Interactable = faceUp;
    Show(_go_GroupUnlocked, unlocked);
    Show(_go_GroupInfo, faceUp);
    if (_avatar) {
        // Going off first makes a visible avatar activate afresh at each redraw; a face-down card
        // simply stays off.
        _avatar->GetNode().SetActive(false);
        _avatar->GetNode().SetActive(faceUp);
    }
    // A manager ready to hire is shown, but in grey; only a hired one has colour.
    if (_grayScaleAvatar) _grayScaleAvatar->SetEnabled(!unlocked);

    if (_img_CardBG) {
        if (faceUp) {
            _img_CardBG->Sprite = ManagerSprite(CARD_UNLOCKED_BACKGROUND_NAME);
        } else {
            auto back = dic_CardBackName.find(static_cast<SupervisorType>(_dat.SupervisorType));
            // A role missing from the map keeps the background it already has.
            if (back != dic_CardBackName.end())
                _img_CardBG->Sprite = ManagerSprite(TextFormat::Format(CARD_LOCKED_BACKGROUND_NAME, back->second));
        }
    }

    if (!_automationText) return;
    // Before hiring the line reads OFF without a look at the stored switch.
    if (!unlocked) {
        _automationText->Value = "Automate: <color=red>OFF</color>";
        return;
    }
    // Once hired, only the Vehicle role rewrites the line; another role leaves its text alone.
    if (static_cast<SupervisorType>(_dat.SupervisorType) != SupervisorType::Vehicle) return;
    // The stored switch, as the player last set it; none stored reads as off.
    const auto data = UserData::NPCManagerData.Value();
    // The order matters: data may be empty, and at throws for an absent id, so both are tested
    // first. A stored false also reads as OFF.
    const bool on = data && data->Automation.contains(_id) && data->Automation.at(_id);
    _automationText->Value =
        TextFormat::Format("Automate: {0}", TextFormat::Format("{0}{1}{2}", on ? "<color=green>" : "<color=red>",
                                                               on ? "ON" : "OFF", "</color>"));
}
