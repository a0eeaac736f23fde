/*
 * Lets the player rename themselves, free at first and for gems later. Typing runs UpdateBtnState,
 * which judges the text and stores the verdict in _validUserName; that flag, the saved change
 * count and the gem balance decide which button shows and whether it can be pressed. OnEvent
 * checks the same conditions again, takes the gems for a paid change, and ends in ChangeName,
 * which saves and redraws.
 */
#include "game/ui/profile/Popup_ChangeNameView.h"

#include "engine/ui/TextLayout.h"
#include "framework/core/TextFormat.h"
#include "game/model/UserData.h"
#include "game/services/progression/TrackingManager.h"

REGISTER_COMPONENT(Popup_ChangeNameView)

using Quillon::UserData;

namespace {
// White space as the name rule counts it: the ASCII controls and every space, line and paragraph separator.
bool IsBlank(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsNameCharacter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return true;
    return c == U'_' || c == U'-' || IsBlank(c);
}

std::shared_ptr<Quillon::UserProfileData> Profile() {
    auto profile = UserData::UserProfileData.Value();
    return profile ? profile : std::make_shared<Quillon::UserProfileData>();
}

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
} // namespace

bool Popup_ChangeNameView::IsValidName(std::string_view utf8, std::pair<int, int> length) {
    const std::u32string chars = DecodeUtf8(utf8);
    if (chars.empty()) return false;
    int units = 0;
    for (char32_t c : chars) {
        if (!IsNameCharacter(c)) return false;
        units += c > 0xFFFF ? 2 : 1;
    }
    // Both ends are allowed: with 3 to 20, "Al" (2 units) fails and "Ann_1" (5 units) passes.
    return units >= length.first && units <= length.second;
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void Popup_ChangeNameView::InitUI() {
    BaseView::InitUI();
    UpdateUi();
    if (_name) _name->OnValueChanged.Subscribe(*this, [this](const std::string& text) { UpdateBtnState(text); });
}

// Counts 0, 1 and 2 are free; from 3 on a change is paid.
bool Popup_ChangeNameView::IsFree() const { return Profile()->CountChangeName < FreeChanges; }

void Popup_ChangeNameView::UpdateBtnState(const std::string& text) {
    _validUserName = IsValidName(text, NameLength);
    SetInteractable();
}

void Popup_ChangeNameView::SetInteractable() {
    if (_btnChangeFree) _btnChangeFree->Interactable = _validUserName;
    if (_btnChangePaid) _btnChangePaid->Interactable = _validUserName && UserData::Gem.Value() >= ChangePrice;
}

void Popup_ChangeNameView::UpdateUi() {
    const bool free = IsFree();
    if (_btnChangeFree) SetShown(&_btnChangeFree->GetNode(), free);
    if (_textChangeNameFree) {
        SetShown(&_textChangeNameFree->GetNode(), free);
        // With one change already counted this reads "You can change 2 times for free". Once the
        // count reaches 3 the label is hidden, so its number no longer matters.
        _textChangeNameFree->Value =
            TextFormat::Format("You can change {0} times for free", FreeChanges - Profile()->CountChangeName);
    }
    if (_btnChangePaid) SetShown(&_btnChangePaid->GetNode(), !free);
    // The price label's parent is switched, so whatever sits beside the label under that node goes
    // with it.
    if (_paidText) SetShown(_paidText->GetNode().Parent(), !free);
    const std::string price = TextFormat::Format("{0}", ChangePrice);
    if (_paidText) _paidText->Value = price;
    if (_paidGemText) _paidGemText->Value = price;
    // Before the first edit _validUserName is still false, so both buttons start out unpressable.
    SetInteractable();
    const std::string name = UserData::UserName.Value().value_or(std::string());
    if (_textCurrentName) _textCurrentName->Value = "Current name: " + (name.empty() ? std::string("Player") : name);
}

// ---- Events --------------------------------------------------------------------------------------------------------

void Popup_ChangeNameView::ChangeName() {
    UserData::UserName.SetAndRaise(_name ? _name->Value : std::string());
    // The count is changed in place behind the shared pointer, so Raise is needed to tell
    // subscribers. Without a saved profile the name is still stored but no change is counted.
    if (auto profile = UserData::UserProfileData.Value()) {
        profile->CountChangeName += 1;
        UserData::UserProfileData.Raise();
    }
    // Redrawn after the count has moved: the third free change brings it to 3, and this call swaps
    // the free button for the paid one.
    UpdateUi();
}

bool Popup_ChangeNameView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams) {
    // The buttons' states are the guard; an event that slips past them changes nothing.
    if (eventName == "ChangeFree" && _validUserName && IsFree()) {
        ChangeName();
    } else if (eventName == "ChangePaid" && _validUserName && !IsFree() && UserData::Gem.Value() >= ChangePrice) {
        // Taken before ChangeName, whose redraw judges the paid button by the new balance: 30 gems
        // become 10, less than the price of 20, and the button goes off.
        UserData::Gem.SetAndRaise(UserData::Gem.Value() - ChangePrice);
        TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, static_cast<double>(ChangePrice),
                                                        RewardType::Gem);
        ChangeName();
    }
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
