/*
 * Draws one slot from the save and runs a tap on it through to the rewards. UpdateUi is the single
 * drawing step: it reads the slot's opening time into _tick, picks cover or reveal, fills the
 * reward cells and starts the countdown. OnClick takes the static IsOpening flag and goes one of
 * two ways: an ad slot calls OpenSlot first and turns the cover once rewards arrive, while other
 * slots turn the cover first and call OpenSlot when the turn ends. Both ways reach OnOpenSlot,
 * which redraws and notifies the owner. OnUpdate keeps the drawing in step with the save between
 * taps.
 */
#include "game/ui/offers/SlotOpenItem.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/TextFormat.h"
#include "game/model/UserData.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/ui/offers/SpecialDeliveryTweens.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

REGISTER_COMPONENT(SlotOpenItem)

using Quillon::UserData;
using OpenType = SpecialDeliveryController::OpenType;

namespace {
// Switches the text's parent rather than the text, so whatever else sits under that parent goes
// with it. A null text, or one without a parent, is left alone.
void SetParentShown(const Ref<Text>& text, bool shown) {
    if (!text) return;
    if (Node* parent = text->GetNode().Parent()) parent->SetActive(shown);
}

// A missing record, a missing key and a stored time of 0 all count as closed.
bool IsOpenedInSave(int slotId) {
    const auto record = UserData::SpecialDeliveryData.Value();
    if (!record) return false;
    auto opened = record->SlotOpenTime.find(slotId);
    return opened != record->SlotOpenTime.end() && opened->second >= 1;
}

void SetShown(const Ref<UIImage>& image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

// The group is added on the first fade and reused on later ones, so a cover needs none in its
// layout.
CanvasGroup& FadeOf(Node& node) {
    if (auto* group = node.GetComponent<CanvasGroup>()) return *group;
    return node.AddComponent<CanvasGroup>();
}

} // namespace

void SlotOpenItem::OnStart() {
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void SlotOpenItem::UpdateUi(int slotId, const std::vector<RewardData>& rewards) {
    _slotId = slotId;
    const SpecialDeliveryController::SlotPrice price = SpecialDeliveryController::PriceOf(slotId);
    const auto record = UserData::SpecialDeliveryData.Value();
    const bool opened = IsOpenedInSave(slotId);
    // The record can be dereferenced here because opened is true only after this key was found in
    // it.
    _tick = opened ? record->SlotOpenTime.at(slotId) : 0;

    for (const Ref<RewardItemComp>& item : _rewardItems)
        if (item) item->GetNode().SetActive(false);
    // A reveal still running would go on writing the cover's scale and alpha over the drawing
    // below, so it has to stop before ResetCover.
    KillSequence();
    if (!opened) {
        // A box closed again (a new day, or a payment that fell through) is whole and can be tapped.
        _cooldown.reset();
        ResetCover();
        SetButtonShown(true);
    }
    SetShown(_CardCover, !opened);
    SetShown(_CardReveal, opened);

    if (opened) {
        // Seeded from the time left today, not from when the box was opened.
        _cooldown = Cooldown(static_cast<float>(GetRemainTime().count()));
        std::vector<RewardData> shown = rewards;
        // OnUpdate redraws with an empty list, which is what brings the saved rewards back here.
        if (shown.empty() && record)
            if (auto saved = record->SlotOpenedReward.find(slotId); saved != record->SlotOpenedReward.end())
                shown = saved->second;
        for (size_t i = 0; i < _rewardItems.size(); ++i) {
            RewardItemComp* item = _rewardItems[i].Get();
            if (!item) continue;
            // With two rewards and three cells, the third cell is hidden. Rewards beyond the
            // number of cells are not drawn.
            if (i >= shown.size()) {
                item->GetNode().SetActive(false);
                continue;
            }
            item->SetReward(shown[i]);
            item->SetupUi();
            item->GetNode().SetActive(true);
        }
    }

    // Both labels go dark first, so the switch lights at most one and None leaves neither.
    SetParentShown(_text, false);
    SetParentShown(_textGemPrize, false);
    switch (price.Type) {
    case OpenType::Gem:
        // A gem slot uses both labels: the price while closed, then the countdown in _text once
        // opened.
        if (opened) {
            if (_text) _text->Value = GetRemainTimeStr();
            SetParentShown(_text, true);
        } else {
            if (_textGemPrize) _textGemPrize->Value = std::to_string(price.Price);
            SetParentShown(_textGemPrize, true);
        }
        break;
    case OpenType::Ads:
    case OpenType::Free:
        if (_text) _text->Value = opened ? GetRemainTimeStr() : (price.Type == OpenType::Ads ? "Open" : "Free");
        SetParentShown(_text, true);
        break;
    case OpenType::None:
        break;
    }
}

// Undoes only what CardReveal changes: the x scale and the alpha. The other two scale axes keep
// their layout values, and a cover that has no CanvasGroup yet needs no alpha reset.
void SlotOpenItem::ResetCover() {
    if (!_CardCover) return;
    Node& cover = _CardCover->GetNode();
    glm::vec3 scale = cover.LocalScale();
    scale.x = 1;
    cover.SetLocalScale(scale);
    if (auto* fade = cover.GetComponent<CanvasGroup>()) fade->Alpha = 1;
}

void SlotOpenItem::SetButtonShown(bool shown) {
    if (_button) _button->GetNode().SetActive(shown);
}

// ---- Every frame ---------------------------------------------------------------------------------------------------

void SlotOpenItem::OnUpdate(float dt) {
    // The frame-driven cooldown only decides when to redraw; the digits come from the clock.
    // UpdateUi may empty _cooldown, so nothing reads it after that call.
    if (_cooldown) {
        _cooldown->Update(dt);
        if (_cooldown->isFinished())
            UpdateUi(_slotId, {});
        else if (_text)
            _text->Value = GetRemainTimeStr();
    }
    // The check runs the day's reset too. The countdown follows the frames, which a sleeping machine stops, so a box
    // the reset has closed is drawn closed at once rather than when its countdown ends.
    const bool canOpen = SpecialDeliveryController::Instance().CanOpenSlot(_slotId);
    // _tick remembers what was last drawn. Once the redraw has set it to 0 this test fails, so the
    // box is not redrawn each frame.
    if (_tick > 0 && !IsOpenedInSave(_slotId)) UpdateUi(_slotId, {});
    if (_button) _button->Interactable = canOpen;
    if (_adsIcon && _adsIcon->ActiveSelf() != canOpen) _adsIcon->SetActive(canOpen);
}

// Counts to one second before midnight. In the day's last second the difference turns negative and
// is held at 0. At 22:58:30 the result is 3689 seconds.
std::chrono::seconds SlotOpenItem::GetRemainTime() {
    const int64_t now = Time::NowLocalTicks();
    const int64_t endOfDay = ticks::NextMidnight(now) - ticks::PerSecond;
    return std::chrono::seconds(std::max<int64_t>(endOfDay - now, 0) / ticks::PerSecond);
}

std::string SlotOpenItem::GetRemainTimeStr() {
    const int64_t total = GetRemainTime().count();
    // 3689 gives 3689 / 3600 = 1, 61 % 60 = 1 and 3689 % 60 = 29, shown as 01:01:29.
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", total / 3600, total / 60 % 60, total % 60);
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void SlotOpenItem::OnClick() {
    // The flag is static, so a tap on another slot is dropped too, not queued.
    if (IsOpening) return;
    IsOpening = true;
    Ref<Node> anchor = _CardCover ? Ref<Node>(&_CardCover->GetNode()) : Ref<Node>();
    // The callbacks below can run after this component is gone, so they test this reference before
    // touching it. The slot number is copied for the same reason.
    Ref<SlotOpenItem> self(this);
    const int slot = _slotId;
    auto& delivery = SpecialDeliveryController::Instance();

    if (SpecialDeliveryController::PriceOf(slot).Type != OpenType::Ads) {
        SetButtonShown(false);
        CardReveal([self, slot, anchor] {
            SpecialDeliveryController::Instance().OpenSlot(
                slot,
                [self](const std::vector<RewardData>& rewards) {
                    if (self) self->OnOpenSlot(rewards);
                },
                {}, {}, anchor);
            // Released before the self test, so a box destroyed meanwhile cannot leave the other
            // boxes blocked.
            IsOpening = false;
            if (!self) return;
            self->SetButtonShown(true);
            // Nothing opened (the gems went elsewhere meanwhile): the box is drawn closed again.
            if (self->_tick <= 0) self->UpdateUi(slot, {});
        });
        return;
    }
    delivery.OpenSlot(
        slot,
        [self](const std::vector<RewardData>& rewards) {
            IsOpening = false;
            if (!self) return;
            // Copied: the reveal ends after this call has returned.
            std::vector<RewardData> shown = rewards;
            self->CardReveal([self, shown] {
                if (self) self->OnOpenSlot(shown);
            });
        },
        [](const std::exception&) { IsOpening = false; }, [] { IsOpening = false; }, anchor);
}

void SlotOpenItem::CardReveal(std::function<void()> onComplete) {
    KillSequence();
    // Without a cover there is nothing to animate: onComplete runs at once, before CardReveal
    // returns.
    if (!_CardCover) {
        if (onComplete) onComplete();
        IsOpening = false;
        return;
    }
    Node& cover = _CardCover->GetNode();
    sequence = Tweens::MakeSequence();
    // A turn about the vertical axis, drawn as the box's width folding and unfolding.
    auto turn = SpecialDeliveryTweens::PunchAngle(cover, 360, 1, 10, 0, [](Node& node, float radians) {
        glm::vec3 scale = node.LocalScale();
        // At 0 degrees the factor is 1, at 90 it is 0 and the box is edge-on, at 180 it is -1 and
        // the box is mirrored.
        scale.x = std::cos(radians);
        node.SetLocalScale(scale);
    });
    turn->SetEase(Ease::OutQuad);
    sequence->Append(turn);
    // Appended, so the fade starts only when the one-second turn has ended.
    sequence->Append(Tweens::Fade(FadeOf(cover), 0, 0.25f));
    sequence->SetTarget(GetNode());
    Ref<SlotOpenItem> self(this);
    sequence->OnComplete([self, onComplete = std::move(onComplete)] {
        // Only the pop needs the component. onComplete runs either way and does its own check.
        if (self && self->_CardReveal) {
            Node& reveal = self->_CardReveal->GetNode();
            reveal.SetActive(true);
            // Set to full size first, so the punch does not start from a scale left by an
            // interrupted one.
            reveal.SetLocalScale(glm::vec3(1));
            Tweens::PunchScale(reveal, {0.2f, 0.2f, 0}, 0.2f, 0, 1)->SetEase(Ease::OutQuad);
        }
        if (onComplete) onComplete();
        IsOpening = false;
    });
    // A killed reveal does not get to OnComplete. Without this release the static flag would stay
    // set and block taps on every box.
    sequence->OnKill([] { IsOpening = false; });
}

void SlotOpenItem::OnOpenSlot(const std::vector<RewardData>& rewards) {
    // After an ad, rewards lives inside the sequence's completion callback, and UpdateUi drops
    // this component's hold on that sequence. The copy keeps the list alive for the owner's
    // callback.
    const std::vector<RewardData> shown = rewards;
    UpdateUi(_slotId, shown);
    // The local copy of the function stays valid even if the handler replaces _rewardCallback or
    // destroys this component.
    if (auto callback = _rewardCallback) callback(shown);
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void SlotOpenItem::KillSequence() {
    // The member is emptied before Kill, so code run by the kill callback already finds no
    // sequence here. One that has finished is only released.
    if (!sequence) return;
    auto killed = std::move(sequence);
    sequence.reset();
    if (killed->IsActive()) killed->Kill();
}

// Hiding a free or gem box in mid-turn means OpenSlot is not called for that tap.
void SlotOpenItem::OnDisabled() { KillSequence(); }

void SlotOpenItem::OnDestroyed() { KillSequence(); }
