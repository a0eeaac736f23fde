/*
 * Draws one avatar, as a picker cell or as the large portrait, and reports presses. Both update
 * methods resolve the id to a table row, keep the caller's handler and end in SetGroupAvatarUi,
 * which picks the look; only UpdateUiItem also sets the lock, dot, gem, check mark and frame. The
 * button is wired once in OnStart and the handler is read at the time of the press, so an update
 * can replace it without subscribing again.
 */
#include "game/ui/profile/ProfileAvatarItem.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Node.h"
#include "game/common/GameSprite.h"
#include "game/ui/profile/Popup_UserProfileController.h"

#include <algorithm>

REGISTER_COMPONENT(ProfileAvatarItem)

using Quillon::ConfigAvatarData;

namespace {
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

// The class has its own AvatarType, which hides the table's enum of the same name; the leading ::
// reaches the table's. Customer and default faces both come out as None.
ProfileAvatarItem::AvatarType ProfileAvatarItem::GetType(const ConfigAvatarData& row) {
    switch (row.AvatarType) {
    case ::AvatarType::Manager:
        return AvatarType::Free;
    case ::AvatarType::Paid:
        return AvatarType::Paid;
    default:
        return AvatarType::None;
    }
}

bool ProfileAvatarItem::HasNoti(const std::string& avatarId) {
    const ConfigAvatarData* row = Popup_UserProfileController::Avatar(avatarId);
    if (!row || row->AvatarType == ::AvatarType::UserDefault) return false;
    if (Contains(Popup_UserProfileController::Profile()->ClickedAvatar, row->ID)) return false;
    return Popup_UserProfileController::IsUnlocked(*row);
}

void ProfileAvatarItem::UpdateUiBig(const std::string& avatarId, ClickHandler onClick) {
    const ConfigAvatarData* row = Popup_UserProfileController::Avatar(avatarId);
    _onClick = std::move(onClick);
    // The new handler is already stored, but an id without a row leaves the previous face and id
    // in place.
    if (!row) return;
    _avatarId = row->ID;
    _config = row;
    SetGroupAvatarUi(*row);
}

void ProfileAvatarItem::UpdateUiItem(const std::string& avatarId, ClickHandler onClick,
                                     const std::string& selectedAva) {
    const ConfigAvatarData* row = Popup_UserProfileController::Avatar(avatarId);
    _onClick = std::move(onClick);
    if (!row) return;
    _avatarId = row->ID;
    _config = row;
    _avatarType = GetType(*row);

    const bool unlocked = Popup_UserProfileController::IsUnlocked(*row);
    for (const Ref<GrayScaleImage>& grey : _grayScale)
        if (grey) grey->SetEnabled(!unlocked);
    Show(_lock, !unlocked);
    Show(_noti, HasNoti(row->ID));

    const auto profile = Popup_UserProfileController::Profile();
    // Marks a paid face that has been bought, not one still for sale.
    Show(_gem, row->Price > 0 && Contains(profile->OwnedPaidAvatar, row->ID));
    // The check mark follows the saved choice and the frame the picker's highlight, so the two can
    // sit on different cells.
    Show(_check, row->ID == Popup_UserProfileController::CurrentAvatarId());
    Show(_frameSelected, !selectedAva.empty() && row->ID == selectedAva);
    SetGroupAvatarUi(*row);
}

void ProfileAvatarItem::Selected(bool selected) { Show(_frameSelected, selected); }

void ProfileAvatarItem::SetGroupAvatarUi(const ConfigAvatarData& row) {
    const bool managerLook = row.AvatarType == ::AvatarType::Manager;
    // Only one look at a time: the portrait changes kinds as the player picks.
    Show(_type1Group, managerLook);
    Show(_type2Group, !managerLook);
    // Without a GameSprite instance the face is null, and the picture below is cleared instead of
    // keeping its old one.
    SpriteRef face = GameSprite::Instance() ? GameSprite::Instance()->GetSprite_Avatar(row.Icon) : nullptr;
    if (!managerLook) {
        if (_avatar2) _avatar2->Sprite = face;
        return;
    }
    if (_avatar1) _avatar1->Sprite = face;
    if (!_bg) return;
    if (!Popup_UserProfileController::IsUnlocked(row)) {
        _bg->Color = _grayColor;
        return;
    }
    glm::vec4 colour;
    // A colour that cannot be parsed leaves the disc as it was.
    if (ParseColor(row.BackgroundColor, colour)) _bg->Color = colour;
}

void ProfileAvatarItem::OnStart() {
    if (_btn) _btn->OnClick.Subscribe(*this, [this] { Pressed(); });
}

void ProfileAvatarItem::Pressed() {
    // Copied first: the handler may redraw this cell with a new one.
    ClickHandler onClick = _onClick;
    if (onClick) onClick(_avatarId);
    // Hidden here directly, because the picker's handler moves the frame but does not redraw the
    // cell's dot.
    Show(_noti, false);
}
