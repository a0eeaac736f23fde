/*
 * Draws the box cards and the milestone, and animates the milestone while it can be claimed.
 * InitUI runs the day check, prepares the cards and draws once; StartView then subscribes, and a
 * change of the record redraws the milestone but not the cards. UpdateMilestone starts or stops
 * the shake and gives the item a callback into ClaimMilestone, which claims through the controller
 * and shows the reward. _shakeMilestone is both the running sequence and the sign that one is
 * running, so starting and stopping can be repeated on each redraw.
 */
#include "game/ui/offers/Screen_SpecialDeliveryView.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TextFormat.h"
#include "game/data/ConfigSpecialDelivery.h"
#include "game/model/UserData.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/ui/offers/Popup_SpecialDeliveryInfoView.h"
#include "game/ui/offers/Screen_SpecialDeliveryRewardInfoView.h"
#include "game/ui/offers/SpecialDeliveryTweens.h"
#include "game/world/camera/MainCamera.h"

#include <glm/gtc/quaternion.hpp>

REGISTER_COMPONENT(Screen_SpecialDeliveryView)

using Quillon::UserData;

namespace {
// A hop of the element's offset from its anchors that dies away where it began.
std::shared_ptr<Tween> PunchOffset(RectTransform& rect, glm::vec2 punch, float duration, int vibrato,
                                   float elasticity) {
    Ref<RectTransform> ref(&rect);
    // Shared because both callbacks need it: the first records the offset the hop starts from, the
    // second adds the wave to it. Both test ref before touching the element.
    auto start = std::make_shared<glm::vec2>(rect.AnchoredPosition);
    auto tween = Tweens::Custom(
        duration, [ref, start] { *start = ref ? ref->AnchoredPosition : *start; },
        [ref, start, punch, vibrato, elasticity](float p) {
            if (ref) ref->AnchoredPosition = *start + punch * Tweens::PunchWave(p, vibrato, elasticity);
        });
    tween->SetTarget(rect);
    return tween;
}
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void Screen_SpecialDeliveryView::InitUI() {
    BaseView::InitUI();
    // Past midnight the save still holds yesterday's boxes until the day check runs: run it before drawing them.
    SpecialDeliveryController::Instance().CheckTime();
    // This screen does nothing with the rewards a card reports, so the callback is empty.
    for (const Ref<SlotOpenItem>& slot : _slotOpenItems)
        if (slot) slot->Init([](const std::vector<RewardData>&) {});
    UpdateSlotOpenItem();
    UpdateMilestone();
}

void Screen_SpecialDeliveryView::StartView() {
    BaseView::StartView();
    if (_info)
        _info->OnClick.Subscribe(
            *this, [] { Popup_SpecialDeliveryInfoView::Show(ShowType::Push, ViewLayerType::Topmost, {}); });
    UserData::SpecialDeliveryData.Subscribe(*this, [this](const auto&) { UpdateMilestone(); });
}

void Screen_SpecialDeliveryView::UpdateSlotOpenItem() {
    // The index is the slot number, so an empty entry is skipped without shifting the slots after
    // it.
    for (size_t i = 0; i < _slotOpenItems.size(); ++i)
        if (SlotOpenItem* slot = _slotOpenItems[i].Get()) slot->UpdateUi(static_cast<int>(i), {});
}

// ---- The milestone -------------------------------------------------------------------------------------------------

void Screen_SpecialDeliveryView::UpdateMilestone() {
    auto& delivery = SpecialDeliveryController::Instance();
    const Quillon::ConfigSpecialDeliveryData* row = delivery.CurrentMilestoneReward();
    const auto record = UserData::SpecialDeliveryData.Value();
    // With no row or no record the milestone stays as last drawn, shake included.
    if (!row || !record) return;
    const bool claimable = delivery.CanCollectMileStone();
    if (_milestoneRewardItem) {
        // The callback keeps a Ref and tests it instead of using a bare this, so it does nothing
        // once the Ref is empty.
        Ref<Screen_SpecialDeliveryView> self(this);
        _milestoneRewardItem->Init(row->Reward, row->RewardNum, row->RewardSub, claimable, true,
                                   [self](const RewardData& reward) {
                                       if (self) self->ClaimMilestone(reward);
                                   });
    }
    if (claimable)
        StartShake();
    else
        StopShake();
    // Shown with the shake, and hidden whenever nothing can be claimed.
    if (_claimMilestoneMessage) _claimMilestoneMessage->SetActive(claimable);

    // 3 boxes opened out of 5 give 0.6; the casts matter, as 3 / 5 in integers is 0. With AtMax
    // set, or a SlotClaim of 0 or less, the bar is full and nothing is divided.
    const float progress = record->AtMax || row->SlotClaim <= 0
                               ? 1.0f
                               : static_cast<float>(record->CountOpened) / static_cast<float>(row->SlotClaim);
    if (_progress) _progress->SetSliderValue(progress, false);
    if (_progressTxt)
        _progressTxt->Value =
            record->AtMax ? std::string("Max") : TextFormat::Format("{0}/{1}", {record->CountOpened, row->SlotClaim});
    if (_curLevel) _curLevel->Value = "Level " + std::to_string(delivery.Level);
    ActiveGrayscale(!claimable);
}

void Screen_SpecialDeliveryView::StartShake() {
    // Called on each redraw while the milestone is claimable, so a running shake is left alone
    // instead of a second one being stacked on it.
    if (_shakeMilestone || !_milestoneRewardItem) return;
    Node& item = _milestoneRewardItem->GetNode();
    _shakeMilestone = Tweens::MakeSequence();
    // The angle reaches the callback in radians and turns the item about its z axis, in the plane
    // of the screen.
    auto tilt = SpecialDeliveryTweens::PunchAngle(item, 5, 2, 5, 1, [](Node& node, float radians) {
        node.SetLocalRotation(glm::angleAxis(radians, glm::vec3(0, 0, 1)));
    });
    tilt->SetEase(Ease::Linear);
    _shakeMilestone->Append(tilt);
    if (auto* rect = item.GetComponent<RectTransform>()) {
        auto hop = PunchOffset(*rect, {0, 10}, 2, 4, 1);
        hop->SetEase(Ease::OutQuint);
        // Inserted at time 0, the hop runs beside the tilt instead of after it.
        _shakeMilestone->Insert(0, hop);
    }
    // Repeats until StopShake ends it.
    _shakeMilestone->SetLoops(-1);
    _shakeMilestone->SetTarget(item);
}

void Screen_SpecialDeliveryView::StopShake() {
    if (!_shakeMilestone) return;
    // The field is emptied before the kill, so anything the kill sets off already sees no shake,
    // and a nested StopShake returns at once.
    auto shake = std::move(_shakeMilestone);
    _shakeMilestone.reset();
    shake->SetLoops(0);
    shake->Kill();
    // The kill can catch the tilt midway, so the item is set upright again: glm takes w first,
    // which makes this the identity rotation.
    if (_milestoneRewardItem) _milestoneRewardItem->GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Screen_SpecialDeliveryView::ActiveGrayscale(bool on) {
    for (const Ref<UIImage>& image : _grayscaleImgEffecteds)
        if (image) image->GreyAmount = on ? 1.0f : 0.0f;
}

void Screen_SpecialDeliveryView::ClaimMilestone(const RewardData& reward) {
    // Copied first: the claim's raise draws the milestone item again, whose reward this is.
    const RewardData claimed = reward;
    auto& delivery = SpecialDeliveryController::Instance();
    // Checked again at the tap, since the item was drawn earlier: a tap that comes once the
    // milestone is no longer claimable does nothing.
    if (!delivery.CanCollectMileStone()) return;
    delivery.ClaimRewardAtMilestone();
    StopShake();
    // A chest gets no card from here; other rewards are shown on one.
    if (claimed.RewardType != RewardType::Chest)
        Screen_SpecialDeliveryRewardInfoView::Show(ShowType::Push, ViewLayerType::Topmost,
                                                   {std::vector<RewardData>{claimed}});
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void Screen_SpecialDeliveryView::OnEnabled() {
    BaseView::OnEnabled();
    // Paired with OnDisabled, which must turn the world's rendering back on.
    MainCamera::Rendering(false);
}

void Screen_SpecialDeliveryView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}

void Screen_SpecialDeliveryView::OnDestroyed() {
    // The shake loops without an end of its own, so it is killed before the base's teardown.
    StopShake();
    BaseView::OnDestroyed();
}
