/*
 * Keeps the bar in step with the player's data by two routes. Stars, gems, gold, the avatar and
 * the tutorial cover follow subscriptions made in InitUI. Coins come from the current map's
 * record: a coin event redraws them, and UpdateView also compares the balance with the one last
 * drawn. The coin handler is added and removed by hand through ListenToCoins, so both closing
 * methods must switch it off. The tooltip methods place their target in the bar's own coordinates
 * first.
 */
#include "game/ui/main/TopbarView.h"

#include "engine/base/Input.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/Screen_SettingView.h"
#include "game/ui/profile/Popup_UserProfileController.h"
#include "game/ui/profile/Popup_UserProfileView.h"

REGISTER_COMPONENT(TopbarView)

using Quillon::ConfigAvatarData;
using Quillon::UserData;

namespace {
// The chosen avatar's row; no choice, or one the table no longer has, means the first default avatar.
const ConfigAvatarData* AvatarRow(const std::string& avatarId) {
    // A failed lookup falls through to the empty id; DrawAvatar still tests the result for null.
    if (const ConfigAvatarData* chosen = Popup_UserProfileController::Avatar(avatarId)) return chosen;
    return Popup_UserProfileController::Avatar("");
}

void SetAmount(const Ref<Text>& label, int64_t amount) {
    if (label) label->Value = DoubleExtensions::ConvertToString(amount);
}
} // namespace

bool TopbarView::UserAvatarNoti() { return Popup_UserProfileController::UserAvatarNoti(); }

// ---- Opening -------------------------------------------------------------------------------------------------------

void TopbarView::InitUI() {
    BaseView::InitUI();
    DrawAvatar();
    if (_avaButton)
        _avaButton->OnClick.Subscribe(*this,
                                      [] { Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost); });
    // The handler added next draws only when an event arrives, so the opening balance is drawn
    // directly.
    DrawCoins();
    ListenToCoins(true);
    UserData::Star.Subscribe(*this, [this](int64_t value) { SetAmount(_star, value); });
    UserData::Gem.Subscribe(*this, [this](int64_t value) { SetAmount(_gem, value); });
    UserData::Gold.Subscribe(*this, [this](int64_t value) { SetAmount(_gold, value); });
    // A profile change can alter both the face chosen and the dot, so both are refreshed.
    UserData::UserProfileData.Subscribe(*this, [this](const auto&) {
        DrawAvatar();
        RefreshAvatarNoti();
    });
    TutorialManager::Instance().IsActiveTutorial.Subscribe(*this, [this](bool active) {
        if (overlay) overlay->SetActive(active);
    });
    // Collected manager cards can unlock avatars.
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { RefreshAvatarNoti(); });
    RefreshAvatarNoti();
}

void TopbarView::DrawAvatar() {
    const ConfigAvatarData* row = AvatarRow(Popup_UserProfileController::Profile()->CurrentAvatar);
    // Without a row the face and disc drawn before stay as they are.
    if (!row) return;
    if (_avaIcon && GameSprite::Instance()) _avaIcon->Sprite = GameSprite::Instance()->GetSprite_Avatar(row->Icon);
    if (!_avaBg) return;
    // The disc's own colour is remembered before the first overwrite. Read later, it could be a
    // manager's tint, and going back from a manager's avatar to a plain one would keep that tint.
    if (!_plainBg) _plainBg = _avaBg->Color;
    // Manager faces sit on their own colour; the others on the disc's own.
    glm::vec4 colour;
    // colour has no starting value and is read only when own is true, that is, after ParseColor
    // has reported success. A manager row whose colour does not parse gets the plain disc.
    const bool own = row->AvatarType == AvatarType::Manager && ParseColor(row->BackgroundColor, colour);
    _avaBg->Color = own ? colour : *_plainBg;
}

void TopbarView::RefreshAvatarNoti() {
    if (avatarNoti) avatarNoti->SetActive(UserAvatarNoti());
}

// ---- Coins ---------------------------------------------------------------------------------------------------------

void TopbarView::ListenToCoins(bool on) {
    // A repeated request does nothing, so the handler is not added twice, and OnDispose followed
    // by OnDestroyed removes it once.
    if (on == _listening) return;
    _listening = on;
    if (on)
        WorldPort::Events().AddEventHandler(EVENT_HANDLER(*this, UpdateCoinValue));
    else
        WorldPort::Events().RemoveEventHandler(EVENT_HANDLER(*this, UpdateCoinValue));
}

void TopbarView::UpdateCoinValue(const UserDataEvent&) { DrawCoins(); }

void TopbarView::DrawCoins() {
    const Quillon::UserMapData* record = CoinManager::Instance().CurrentMapData();
    // With no current map record the label and the remembered balance keep their last values.
    if (!record) return;
    // The number itself is kept, not its text, because UpdateView compares it exactly with the
    // record.
    _shownCoins = record->TotalCoin;
    _hasCoins = true;
    if (_income) _income->Value = DoubleExtensions::ConvertToString(_shownCoins);
}

void TopbarView::UpdateView() {
    BaseView::UpdateView();
    if (rewardTips && Input::PrimaryPressedThisFrame()) rewardTips->HideTips();
    // A move to the next map swaps the balance without a coin event.
    const Quillon::UserMapData* record = CoinManager::Instance().CurrentMapData();
    // _hasCoins covers a first balance of 0: _shownCoins also starts at 0, so the comparison alone
    // would leave the label undrawn. Later the amounts decide: with 1500 shown and 200 in the new
    // map's record, 200 != 1500 redraws in that update.
    if (record && (!_hasCoins || record->TotalCoin != _shownCoins)) DrawCoins();
}

// ---- Reward tooltip ----------------------------------------------------------------------------------------------

glm::vec2 TopbarView::TipsPoint(Node& target) const {
    auto* own = GetNode().GetComponent<RectTransform>();
    auto* rect = target.GetComponent<RectTransform>();
    glm::vec2 local{0};
    // Screen space links the two rectangles, as the target need not be a child of the bar. If
    // either node has no RectTransform the point stays (0, 0).
    if (own && rect) own->ScreenToLocal(rect->ScreenCenter(), local);
    return local;
}

void TopbarView::ShowRewardInfo(RewardInfoItem& item) {
    if (!rewardTips) return;
    // The item's node gives only the position; the item itself is passed on for the content.
    const glm::vec2 at = TipsPoint(item.GetNode());
    rewardTips->ShowTips(at.x, at.y, item);
}

void TopbarView::ShowRewardInfo(Node& target, const RewardData& reward) {
    if (!rewardTips) return;
    const glm::vec2 at = TipsPoint(target);
    rewardTips->ShowTips(at.x, at.y, reward);
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool TopbarView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                         const EventParams& eventParams) {
    if (eventName == "Setting") Screen_SettingView::Show(ShowType::Push, ViewLayerType::Topmost);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void TopbarView::OnDispose() {
    // The handler is bound to this view, so it is taken off before the base disposes of the rest.
    ListenToCoins(false);
    BaseView::OnDispose();
}

void TopbarView::OnDestroyed() {
    // Covers a view destroyed without OnDispose; after OnDispose, _listening is already false and
    // this does nothing.
    ListenToCoins(false);
    BaseView::OnDestroyed();
}
