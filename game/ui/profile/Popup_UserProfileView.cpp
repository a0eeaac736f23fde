/*
 * Draws the player's profile and runs its avatar picker. InitUI builds the cells once and
 * highlights the saved face; after that a press on a cell only moves _selectedAva, the highlight,
 * which stays apart from the saved CurrentAvatar until ChangeAvatar copies it over. SetButtonState
 * turns the highlighted face into a buy, use, in-use or locked button. Changes to the profile are
 * made in place through its shared pointer and then raised, which also refreshes the red dot.
 */
#include "game/ui/profile/Popup_UserProfileView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPCManager.h"
#include "game/model/NPCManagerData.h"
#include "game/model/UserData.h"
#include "game/services/progression/TrackingManager.h"
#include "game/ui/profile/Popup_ChangeNameView.h"

#include <algorithm>

REGISTER_COMPONENT(Popup_UserProfileView)

using Quillon::ConfigAvatarData;
using Quillon::UserData;

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetText(const Ref<Text>& label, std::string value) {
    if (label) label->Value = std::move(value);
}

constexpr float PickerSeconds = 0.1f;
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void Popup_UserProfileView::InitUI() {
    BaseView::InitUI();
    if (_avatarGroup) {
        // Starts flat and switched off, so that OpenPicker can grow it from nothing. The z scale
        // stays 1 throughout.
        _avatarGroup->SetLocalScale({0, 0, 1});
        _avatarGroup->SetActive(false);
    }
    _selectedAva = Popup_UserProfileController::Profile()->CurrentAvatar;
    DrawFigures();
    // The cells have to exist before FindItem can look for the highlighted one.
    InitAvatarItem();
    // A player who never chose has nothing highlighted yet.
    if (!_selectedAva.empty()) _lastSelect = FindItem(_selectedAva);
    DrawPortrait();
    SetText(_playerName, UserData::UserName.Value().value_or(std::string()));
    if (_playerName && _playerName->Value.empty()) _playerName->Value = "Player";

    // Two sources feed the dot: the profile holds the pressed and bought faces, and the manager
    // data changes which manager faces are unlocked.
    auto refreshNoti = [this](const auto&) {
        if (avatarNoti) avatarNoti->SetActive(Popup_UserProfileController::UserAvatarNoti());
    };
    UserData::UserProfileData.Subscribe(*this, refreshNoti);
    UserData::NPCManagerData.Subscribe(*this, refreshNoti);
    SetButtonState(_selectedAva);
}

void Popup_UserProfileView::DrawFigures() {
    const auto& maps = Quillon::ConfigMap::Instance().dataArray();
    const std::string mapId = UserData::MapId.Value().value_or(std::string());
    auto current = std::find_if(maps.begin(), maps.end(), [&](const auto& row) { return row.ID == mapId; });
    int highest = 0;
    for (const auto& row : maps)
        highest = std::max(highest, row.Index);
    // With map indices 1 to 5 and the current map at 3, the label reads "3/5". A map id without a
    // row gives an empty name and "0/5".
    const int index = current == maps.end() ? 0 : current->Index;
    SetText(_currentFactory, current == maps.end() ? std::string() : current->Name);
    SetText(_unlockedFactory, TextFormat::Format("{0}/{1}", index, highest));
    SetText(_unlockedVillage, "0/2");
    // Out of every manager there is to collect.
    const auto managers = UserData::NPCManagerData.Value();
    const size_t owned = managers ? managers->Owner.size() : 0;
    SetText(_numManager,
            TextFormat::Format("{0}/{1}", owned, Quillon::ConfigNPCManager::Instance().dataArray().size()));
}

// The first successful call clones a cell for each listed face; later calls redraw those same
// cells in place, which is how a purchase or a new choice reaches their locks, gems and check
// marks.
void Popup_UserProfileView::InitAvatarItem() {
    auto onClick = [this](const std::string& id) { OnClickAva(id); };
    if (_init) {
        for (const Ref<ProfileAvatarItem>& item : _items)
            if (item) item->UpdateUiItem(item->AvatarId(), onClick, _selectedAva);
        return;
    }
    // Leaves _init false, so a later call tries the build again.
    if (!_baseItem || !_avatarItemHolder) return;
    for (const ConfigAvatarData* row : Popup_UserProfileController::ListedAvatars()) {
        Ref<Node> copy = Clone(_baseItem->GetNode(), _avatarItemHolder.Raw());
        if (!copy) continue;
        // Set outright, so a copy does not depend on whether the template is active or how it is
        // scaled.
        copy->SetActive(true);
        copy->SetLocalScale({1, 1, 1});
        auto* item = copy->GetComponent<ProfileAvatarItem>();
        if (!item) continue;
        item->UpdateUiItem(row->ID, onClick, _selectedAva);
        _items.emplace_back(item);
    }
    _init = true;
}

// Shows the saved face, not the highlighted one, so browsing the picker leaves the portrait alone.
// The handler ignores the id it is given, since a press on the portrait just opens the picker.
void Popup_UserProfileView::DrawPortrait() {
    if (_currentAva)
        _currentAva->UpdateUiBig(Popup_UserProfileController::Profile()->CurrentAvatar,
                                 [this](const std::string&) { OpenPicker(); });
}

Ref<ProfileAvatarItem> Popup_UserProfileView::FindItem(const std::string& avatarId) const {
    auto found = std::find_if(_items.begin(), _items.end(),
                              [&](const Ref<ProfileAvatarItem>& item) { return item && item->AvatarId() == avatarId; });
    return found == _items.end() ? Ref<ProfileAvatarItem>() : *found;
}

// ---- Buttons -------------------------------------------------------------------------------------------------------

bool Popup_UserProfileView::CanBuy(const ConfigAvatarData& row) const {
    // A paid face priced below 1 is not for sale, and one already owned cannot be bought again.
    return row.AvatarType == AvatarType::Paid && row.Price >= 1 &&
           !Contains(Popup_UserProfileController::Profile()->OwnedPaidAvatar, row.ID);
}

bool Popup_UserProfileView::CanChoose(const ConfigAvatarData& row) const {
    // With no choice made, the first default face is the one in use.
    return Popup_UserProfileController::IsUnlocked(row) && row.ID != Popup_UserProfileController::CurrentAvatarId();
}

// Exactly one of the two buttons is shown. An unowned paid face at 50 gems shows the buy button,
// pressable with 50 gems or more and disabled with 30; any other face shows the change button,
// pressable only if the face is unlocked and not in use.
void Popup_UserProfileView::SetButtonState(const std::string& avatarId) {
    const ConfigAvatarData* row = Popup_UserProfileController::Avatar(avatarId);
    if (!row) return;
    const bool canBuy = CanBuy(*row);
    const bool canChoose = CanChoose(*row);
    if (_btnBuy) {
        _btnBuy->SetActive(canBuy);
        if (auto* button = _btnBuy->GetComponent<Button>())
            button->Interactable = canBuy && UserData::Gem.Value() >= row->Price;
    }
    SetText(_btnBuyPrice, DoubleExtensions::ConvertToString(row->Price));
    if (_btnChange) {
        _btnChange->SetActive(!canBuy);
        if (auto* button = _btnChange->GetComponent<Button>()) button->Interactable = canChoose;
    }
    if (!_btnChangeTxt) return;
    // The order matters: an unlocked face that cannot be chosen can only be the one in use, so
    // what remains after both tests is locked.
    if (canChoose)
        _btnChangeTxt->Value = "Use";
    else if (Popup_UserProfileController::IsUnlocked(*row))
        _btnChangeTxt->Value = "In use";
    else
        _btnChangeTxt->Value = "Locked";
}

// ---- The picker ----------------------------------------------------------------------------------------------------

void Popup_UserProfileView::OnClickAva(const std::string& avatarId) {
    _selectedAva = avatarId;
    SetButtonState(avatarId);
    if (Popup_UserProfileController::IsUnlocked(avatarId)) {
        if (auto profile = UserData::UserProfileData.Value()) {
            profile->ClickedAvatar.push_back(avatarId);
            // Raised after the id is added, so the dot's handler already sees this face as
            // pressed.
            UserData::UserProfileData.Raise();
        }
    }
    // The old frame goes off before the new one comes on. Pressing the same cell twice therefore
    // leaves it framed; the other way round would clear it.
    if (_lastSelect) _lastSelect->Selected(false);
    _lastSelect = FindItem(avatarId);
    if (_lastSelect) _lastSelect->Selected(true);
}

void Popup_UserProfileView::ScalePicker(float to) {
    // The running tween is stopped first, so that opening during a close, or the reverse, does not
    // leave two tweens driving one scale. The pointer is then dropped, so without a panel
    // ClosePicker finds no tween to hook onto.
    if (_scale) _scale->Kill();
    _scale.reset();
    if (!_avatarGroup) return;
    _scale = Tweens::Scale(*_avatarGroup, glm::vec3(to, to, 1), PickerSeconds);
}

void Popup_UserProfileView::OpenPicker() {
    // Switched on before the tween starts, since ClosePicker leaves the panel inactive.
    if (_avatarGroup) _avatarGroup->SetActive(true);
    ScalePicker(1);
    SetButtonState(_selectedAva);
}

void Popup_UserProfileView::ClosePicker() {
    ScalePicker(0);
    // Shrunk to nothing it is out of the way; taken out as well, its faces stop counting as shown.
    if (_scale && _avatarGroup)
        _scale->OnComplete([group = _avatarGroup] {
            // The handler holds the panel by its own reference instead of capturing the view.
            if (group) group->SetActive(false);
        });
}

void Popup_UserProfileView::ChangeAvatar() {
    auto profile = UserData::UserProfileData.Value();
    if (!profile) return;
    // Saved before the redraws, because the cells' check marks and the portrait both read
    // CurrentAvatar from the profile.
    profile->CurrentAvatar = _selectedAva;
    UserData::UserProfileData.Raise();
    InitAvatarItem();
    DrawPortrait();
    ClosePicker();
}

void Popup_UserProfileView::BuyAvatar() {
    const ConfigAvatarData* row = Popup_UserProfileController::Avatar(_selectedAva);
    auto profile = UserData::UserProfileData.Value();
    // A second press, or a price the gems no longer cover, buys nothing.
    if (!row || !profile || !CanBuy(*row) || UserData::Gem.Value() < row->Price) {
        // Redraws the button, so its state catches up with whatever made the purchase fail.
        if (row) SetButtonState(row->ID);
        return;
    }
    // Copied before any subscriber runs, so the charge, the tracking and the ownership entry all
    // work from the same id and price.
    const std::string id = row->ID;
    const int64_t price = row->Price;
    UserData::Gem.SetAndRaise(UserData::Gem.Value() - price);
    TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, static_cast<double>(price),
                                                    RewardType::Gem);
    // The face must be in the owned list before the redraws below, which decide locks and gems
    // from it.
    profile->OwnedPaidAvatar.push_back(id);
    UserData::UserProfileData.Raise();
    InitAvatarItem();
    // Buying does not put the face on: the buy button gives way to "Use", and the player still has
    // to press that.
    SetButtonState(id);
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool Popup_UserProfileView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                    const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "ChangeName")
        Popup_ChangeNameView::Show(ShowType::Change, ViewLayerType::Topmost);
    else if (eventName == "CloseGroupAvatar")
        ClosePicker();
    else if (eventName == "ChangeAvatar")
        ChangeAvatar();
    else if (eventName == "BuyAvatar")
        BuyAvatar();
    // The base view gets the event whether or not it was handled above.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
