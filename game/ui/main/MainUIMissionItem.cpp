/*
 * Adds the glow, the completion tween and a one-time claim on top of the shared mission row. Init
 * subscribes to the mission record, and each delivery runs UpdateProgress until a claim or the
 * row's destruction releases the subscription.
 */
#include "game/ui/main/MainUIMissionItem.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMission.h"
#include "game/model/UserData.h"

REGISTER_COMPONENT(MainUIMissionItem)

void MainUIMissionItem::Init(int missionID) {
    MissionItem::Init(missionID);
    _disposables.push_back(Quillon::UserData::MissionData.Subscribe([this](const auto&) { UpdateProgress(); }));
}

void MainUIMissionItem::UpdateRewardInfo(const Quillon::ConfigMissionData& configMission) {
    MissionItem::UpdateRewardInfo(configMission);
    if (!_rewardTypeIconInVFX) return;
    GameSprite* sprites = GameSprite::Instance();
    _rewardTypeIconInVFX->Sprite = sprites ? sprites->GetSpriteByRewardType(configMission.RewardType) : nullptr;
}

void MainUIMissionItem::UpdateProgress() {
    MissionItem::UpdateProgress();
    const auto missions = Quillon::UserData::MissionData.Value();
    if (!missions) return;
    auto found = missions->CurrentMissions.find(_missionID);
    // After the base has drawn, a mission that is no longer current leaves the glow as it was.
    if (found == missions->CurrentMissions.end()) return;
    // Reaching the amount is enough: 10 of 10 is complete, 9 of 10 is not.
    const bool complete = found->second.CurrentAmount >= found->second.RequireAmount;
    if (_completedVFX) _completedVFX->SetActive(complete);
    if (complete && _completedAnim) TweenPlayer::Play(*_completedAnim, "Completed");
}

void MainUIMissionItem::ClaimReward() {
    // The flag is set before any other work, so a second click, or a call that comes back in
    // during the claim, does nothing.
    if (_isClaimed) return;
    _isClaimed = true;
    if (_claimRewardBtn) _claimRewardBtn->Interactable = false;
    // The mission leaves the current list during the claim; this row no longer follows it.
    ReleaseSubscriptions();
    MissionItem::ClaimReward();
    // Copied out first: the strip rebuilds itself from it and throws this row away.
    auto onClaim = OnClaimReward;
    if (onClaim) onClaim(*this);
}

void MainUIMissionItem::ReleaseSubscriptions() {
    // The list is swapped out first, so a second call, such as OnDestroyed after a claim, finds it
    // empty and releases nothing twice.
    for (Subscription& subscription : std::exchange(_disposables, {}))
        subscription.Release();
}

void MainUIMissionItem::OnDestroyed() {
    ReleaseSubscriptions();
    MissionItem::OnDestroyed();
}
