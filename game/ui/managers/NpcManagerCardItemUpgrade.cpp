/*
 * Draws a manager card as locked, ready to hire or hired. Init binds the id and draws the name and
 * rarity, while later changes of the manager data arrive through OnDataUpdate. Both paths end in
 * CheckCardStatus, which asks the service for the status, switches the groups to match and hands a
 * hired card to DrawUnlocked. The status is kept in current_CardStatus, which ClickBtn reads
 * instead of asking again.
 */
#include "game/ui/managers/NpcManagerCardItemUpgrade.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameSprite.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"

#include <string>

REGISTER_COMPONENT(NpcManagerCardItemUpgrade)

namespace {
NPCManagerService& Managers() { return NPCManagerService::Instance(); }

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

SpriteRef ManagerSprite(std::string_view name) {
    GameSprite* sprites = GameSprite::Instance();
    // Without a GameSprite instance the result is an empty reference, which callers assign as it
    // is.
    return sprites ? sprites->GetSprite_Manager(name) : SpriteRef();
}

// colour must be a complete opening tag, since only the closing one is added here.
std::string Coloured(std::string_view colour, std::string_view text) {
    return TextFormat::Format("{0}{1}{2}", colour, text, "</color>");
}

constexpr const char* ValueColour = "<color=#95B441>";
} // namespace

void NpcManagerCardItemUpgrade::OnCreated() {
    // The base subscribes _btn to the virtual ClickBtn, so a tap on the card already reaches the
    // override below.
    NpcManagerCardItem::OnCreated();
    if (_btn_Unlock) _btn_Unlock->OnClick.Subscribe(*this, [this] { ClickBtn(); });
}

void NpcManagerCardItemUpgrade::Init(const std::string& id) {
    // Cleared before Bind, so a card whose id is unknown is not left grey; CheckCardStatus greys
    // it again where the status asks for it.
    if (grayScaleImg) grayScaleImg->SetEnabled(false);
    if (!Bind(id)) return;
    if (_avatar) _avatar->Sprite = ManagerSprite(id);
    if (_levellvl) _levellvl->Value = std::to_string(_npc->Level());
    if (_txt_ManagerName) _txt_ManagerName->Value = _npc->Name();
    for (const Ref<RarityComp>& badge : _rarity)
        if (badge) badge->SetRarity(_dat.Rarity);
    Listen();
    CheckCardStatus();
}

void NpcManagerCardItemUpgrade::OnDataUpdate() {
    // _id stays empty until a Bind succeeds, and until then _npc is null, which UpdateInfo would
    // dereference.
    if (_id.empty()) return;
    Show(go_Notify, false);
    // One dot serves both cases: a manager who can be hired and one who can be upgraded.
    if (Managers().CanUnlock(_id) || Managers().CanUprade(_id)) Show(go_Notify, true);
    UpdateInfo();
    CheckCardStatus();
}

void NpcManagerCardItemUpgrade::UpdateInfo() {
    if (_avatar) _avatar->Sprite = ManagerSprite(_id);
    if (_levellvl) _levellvl->Value = std::to_string(_npc->Level());
}

void NpcManagerCardItemUpgrade::CheckCardStatus() {
    const CardManagerStatus status = Managers().GetCardManagerStatus(_id);
    current_CardStatus = status;
    const bool unlocked = status == CardManagerStatus::Unlocked;
    // Ready to hire and hired share the front picture, avatar and info group; the grey and their
    // own groups tell them apart.
    const bool faceUp = unlocked || status == CardManagerStatus::CanUnlock;
    Show(_go_GroupLocked, status == CardManagerStatus::Locked);
    Show(_go_GroupUnlocked, unlocked);
    Show(_go_GroupCanUnlock, status == CardManagerStatus::CanUnlock);
    Show(_go_GroupInfo, faceUp);
    if (_avatar) _avatar->GetNode().SetActive(faceUp);

    if (_img_CardBG) {
        if (faceUp) {
            _img_CardBG->Sprite = ManagerSprite(CARD_UNLOCKED_BACKGROUND_NAME);
        } else {
            // Roles without a card back keep the picture they have.
            const auto& backs = GameDefine::dic_CardManager_PostFix();
            // The entry found fills the {0} of the name: an entry "X" would ask for the sprite
            // "cardBack_X".
            auto back = backs.find(static_cast<SupervisorType>(_dat.SupervisorType));
            if (back != backs.end())
                _img_CardBG->Sprite = ManagerSprite(TextFormat::Format(CARD_LOCKED_BACKGROUND_NAME, back->second));
        }
    }

    // Grey goes on for both states before hiring. DrawUnlocked takes it off, so a card hired while
    // on screen regains its colour.
    if (!unlocked && grayScaleImg) grayScaleImg->SetEnabled(true);
    if (unlocked) DrawUnlocked();
    if (_txt_HintLock) _txt_HintLock->Value = _npc->FitUnlock().second;
}

void NpcManagerCardItemUpgrade::DrawUnlocked() {
    if (grayScaleImg) grayScaleImg->SetEnabled(false);
    if (_go_GroupInfo) {
        // CheckCardStatus has already made the group active, so it must go off first for the next
        // line to activate it afresh.
        _go_GroupInfo->SetActive(false);
        _go_GroupInfo->SetActive(true);
    }
    const auto role = static_cast<SupervisorType>(_dat.SupervisorType);
    const bool production = role == SupervisorType::Production;
    Show(_group_BuffOhers, !production);
    Show(_group_BuffCoin, production);

    const int level = _npc->Level();
    // Read at the current level: CardCost serves as the number of parts needed and Value as the
    // effect shown.
    const Quillon::UserNPCManager::LevelValue next = _npc->GetValueAtLevel(level);
    // Holding 5 of 20 fills the bar to 0.25; without the casts the whole-number division would
    // give 0. A cost of 0 is caught before dividing.
    const int held = _npc->PartNum();
    const int needed = next.CardCost;
    // Nothing more to collect at the top level: the bar stays full.
    const float fill = needed == 0 ? 1.0f : static_cast<float>(held) / static_cast<float>(needed);
    if (_sl_OwnedPart) _sl_OwnedPart->SetSliderValue(fill, true);
    if (_txt_PartOwned) _txt_PartOwned->Value = TextFormat::Format("{0}/{1}", held, needed);
    if (_txt_level) _txt_level->Value = TextFormat::Format("Lv {0}", level);
    // The starting name for each role. Vehicle and Storage replace it at the end, while Sales
    // keeps it.
    if (_txt_ValueBuffName_Others) _txt_ValueBuffName_Others->Value = _dat.EffectName + ": ";

    const std::string value = TextFormat::Format(_dat.ValueFormat, next.Value);
    if (_txt_ValueBuff_Coin) _txt_ValueBuff_Coin->Value = Coloured(ValueColour, value);
    // What follows fills only the labels for other roles, whose group is hidden on a Production
    // card.
    if (production) return;

    if (_txt_ValueBuffValue_Others) {
        // The automation switch is the starting text for the remaining roles. Vehicle ends as
        // "Automate: On" or "Automate: Off", while Sales overwrites the word with its formatted
        // value.
        const bool on = Managers().IsAutomationOn(_id);
        _txt_ValueBuffValue_Others->Value = Coloured(on ? ValueColour : "<color=red>", on ? "On" : "Off");
    }
    if (role == SupervisorType::Sales) {
        if (_txt_ValueBuffValue_Others) _txt_ValueBuffValue_Others->Value = Coloured(ValueColour, value);
    } else if (role == SupervisorType::Vehicle) {
        if (_txt_ValueBuffName_Others) _txt_ValueBuffName_Others->Value = "Automate: ";
    } else if (role == SupervisorType::Storage) {
        if (_txt_ValueBuffName_Others) _txt_ValueBuffName_Others->Value = "Recurring Order: ";
    }
}

void NpcManagerCardItemUpgrade::ClickBtn() {
    // current_CardStatus starts as Locked, so a card whose status has not been read yet ignores
    // taps too.
    if (_id.empty() || current_CardStatus == CardManagerStatus::Locked) return;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.CurrentStep() == TutorialStep::Manager3) tutorial.CompleteCurrentTutorial();
    NpcManagerInfoPopupData area = Managers().GetManagersWithArea(_dat);
    // A negative start index means no usable place in the area's list, so the popup gets this card
    // alone, at index 0.
    if (area.startIndex < 0) area = NpcManagerInfoPopupData{0, {_npc}};
    NpcManagerInfoPopupView::Open(std::move(area.lst_UserNPCManager), area.startIndex);
}
