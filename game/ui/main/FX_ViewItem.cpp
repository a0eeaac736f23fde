/*
 * Plays the overlay's single-object effects, each as one tween sequence on a reused node.
 * PlayEffect marks the item busy, places it, then calls the SetupReward and PlayAnimEffect of the
 * actual class. Each animation builds a sequence and gives it to Run, which replaces the earlier
 * one. Finish, called when the sequence completes, hides the node and clears isPlaying_Animation,
 * the flag that FX_ViewView waits on.
 */
#include "game/ui/main/FX_ViewItem.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TextFormat.h"
#include "game/common/GameSprite.h"

REGISTER_COMPONENT(FX_ViewItem)
REGISTER_COMPONENT(FX_ViewItemCard)
REGISTER_COMPONENT(FX_ViewBuyItem)

namespace {
constexpr float Rise = 150;
constexpr float TextRise = 100;
} // namespace

// ---- Shared --------------------------------------------------------------------------------------------------------

void FX_ViewItem::PlayEffect(RewardType rewardType, double rewardAmount, const std::string& rewardId,
                             glm::vec2 position) {
    isPlaying_Animation = true;
    // Placed before the animation is built, because the rise is measured from the current
    // position: an item put at y 40 with a Rise of 150 moves to y 190. It also undoes the rise of
    // the previous run.
    Place(position);
    SetupReward(rewardType, rewardAmount, rewardId);
    PlayAnimEffect();
}

void FX_ViewItem::Place(glm::vec2 position) {
    if (auto* rect = Get<RectTransform>()) rect->AnchoredPosition = position;
}

glm::vec2 FX_ViewItem::Position() const {
    auto* rect = Get<RectTransform>();
    return rect ? rect->AnchoredPosition : glm::vec2(0);
}

void FX_ViewItem::Run(std::shared_ptr<Sequence> sequence) {
    Stop();
    twSeq = std::move(sequence);
    twSeq->SetTarget(*this);
    // Runs on unscaled time, so slowing or pausing the game's clock does not hold the effect up.
    twSeq->SetUnscaled();
}

void FX_ViewItem::Stop() {
    // Finish leaves the ended sequence in twSeq, so only one that is still active is killed. The
    // member is emptied first and the local pointer keeps the sequence alive through the kill.
    if (std::shared_ptr<Sequence> running = std::exchange(twSeq, nullptr); running && running->IsActive())
        running->Kill();
}

void FX_ViewItem::Finish() {
    if (_canvasGroup) _canvasGroup->Alpha = 0;
    GetNode().SetActive(false);
    isPlaying_Animation = false;
}

// ---- Chest and token -----------------------------------------------------------------------------------------------

void FX_ViewItem::SetupReward(RewardType rewardType, double, const std::string& rewardId) {
    GameSprite* sprites = GameSprite::Instance();
    const auto& prefixes = GameSprite::MapReward_SpriteName();
    auto prefix = prefixes.find(rewardType);
    // A kind without a sprite prefix leaves the picture of the previous reward in place.
    if (!_img_Item || !sprites || prefix == prefixes.end()) return;
    _img_Item->Sprite = sprites->GetSprite_Shop(prefix->second + rewardId);
}

void FX_ViewItem::PlayAnimEffect() {
    if (_canvasGroup) _canvasGroup->Alpha = 1;
    GetNode().SetActive(true);
    auto sequence = Tweens::MakeSequence();
    if (auto* rect = Get<RectTransform>())
        sequence->Append(Tweens::AnchorMove(*rect, Position() + glm::vec2(0, Rise), 1.5f));
    // Joined to the move, so the icon fades out over the same 1.5 seconds in which it rises.
    if (_canvasGroup) sequence->Join(Tweens::Fade(*_canvasGroup, 0, 1.5f));
    sequence->OnComplete([this] { Finish(); });
    Run(sequence);
}

// ---- Manager card --------------------------------------------------------------------------------------------------

void FX_ViewItemCard::SetupReward(RewardType, double rewardAmount, const std::string& rewardId) {
    if (_img_Item && GameSprite::Instance()) _img_Item->Sprite = GameSprite::Instance()->GetSprite_Manager(rewardId);
    if (_txt_RewardAmount) _txt_RewardAmount->Value = "x" + TextFormat::Number(rewardAmount);
}

void FX_ViewItemCard::PlayAnimEffect() {
    if (_canvasGroup) _canvasGroup->Alpha = 1;
    GetNode().SetLocalScale(glm::vec3(0));
    GetNode().SetActive(true);
    auto sequence = Tweens::MakeSequence();
    auto pop = Tweens::Scale(GetNode(), 1, 0.25f);
    pop->SetEase(Ease::OutBack);
    // The card pops up in 0.25 seconds, holds for 0.5, then rises and fades in 0.25, about one
    // second in all.
    sequence->Append(pop).AppendInterval(0.5f);
    if (auto* rect = Get<RectTransform>())
        sequence->Append(Tweens::AnchorMove(*rect, Position() + glm::vec2(0, Rise), 0.25f));
    if (_canvasGroup) sequence->Join(Tweens::Fade(*_canvasGroup, 0, 0.25f));
    sequence->OnComplete([this] { Finish(); });
    Run(sequence);
}

// ---- Short text ----------------------------------------------------------------------------------------------------

void FX_ViewBuyItem::SetupReward(RewardType, double, const std::string& rewardId) {
    if (_txt_RewardAmount) _txt_RewardAmount->Value = rewardId;
}

void FX_ViewBuyItem::PlayAnimEffect() {
    Stop();
    if (_canvasGroup) _canvasGroup->Alpha = 1;
    GetNode().SetLocalScale(glm::vec3(0));
    GetNode().SetActive(true);
    auto sequence = Tweens::MakeSequence();
    if (auto* rect = Get<RectTransform>())
        sequence->Append(Tweens::AnchorMove(*rect, Position() + glm::vec2(0, TextRise), 2.5f));
    // The swell takes the first second of the 2.5 second rise. There is no fade here, so the text
    // stays opaque until Finish hides it.
    auto swell = Tweens::Scale(GetNode(), 1, 1);
    swell->SetEase(Ease::OutBack);
    sequence->Join(swell);
    sequence->OnComplete([this] {
        GetNode().SetLocalScale(glm::vec3(0));
        Finish();
    });
    Run(sequence);
}
