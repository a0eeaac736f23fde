/*
 * Ties one reward cell to a rank and a track, then derives both its look and its tap from the
 * shared pass data. Init has to run first, since it sets the rank and track that the rest reads.
 * UpdateStatus writes the lock, claimed and ready nodes, and ClaimReward reads the first two back,
 * so a tap follows what the last redraw showed.
 */
#include "game/ui/battlepass/Screen_BPRewardItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/ui/main/TopbarView.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_BPRewardItem)

namespace {
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
} // namespace

void Screen_BPRewardItem::Init(int level, bool isPremium) {
    _level = level;
    _isPreimum = isPremium;
    const BattlePassManager& manager = BattlePassManager::Instance();
    const auto& rewards = isPremium ? manager.PremiumRewards() : manager.FreeRewards();
    auto reward = rewards.find(level);
    // A rank without a reward on this track hides the info node, and HasReward later reads that
    // flag to treat the cell as empty.
    if (_rewardInfo) {
        if (reward != rewards.end())
            _rewardInfo->Load(reward->second);
        else
            _rewardInfo->GetNode().SetActive(false);
    }
    if (_claimBtn) _claimBtn->OnClick.Subscribe(*this, [this] { ClaimReward(); });
}

bool Screen_BPRewardItem::IsClaimable() const {
    const auto pass = Quillon::UserData::BattlePassData.Value();
    if (!pass || !HasReward()) return false;
    const int level = pass->Level();
    // The loop row compares ranks instead of searching a list: if 31 was stored at the last claim,
    // level 32 opens it again and level 31 does not.
    if (_level >= BattlePassManager::Instance().LoopLevel())
        return level > (_isPreimum ? pass->LastLoopPremiumRewardLevelClaimed : pass->LastLoopFreeRewardLevelClaimed);
    const auto& claimed = _isPreimum ? pass->ClaimedPremiumRewards : pass->ClaimedFreeRewards;
    // At pass level 5, rank 5 is claimable until the track's list holds 5, while rank 6 stays
    // closed.
    return level >= _level && std::find(claimed.begin(), claimed.end(), _level) == claimed.end();
}

void Screen_BPRewardItem::UpdateStatus() {
    const auto pass = Quillon::UserData::BattlePassData.Value();
    if (!pass) return;
    if (!HasReward()) {
        SetShown(_lockGO, false);
        SetShown(_claimedGO, false);
        SetShown(_readyGO, false);
        if (_claimBtn) _claimBtn->GetNode().SetActive(false);
        return;
    }
    const bool claimable = IsClaimable();
    SetShown(_readyGO, claimable);
    // Returns before the claimed list is searched, so the loop row shows either ready or lock.
    if (_level >= BattlePassManager::Instance().LoopLevel()) {
        SetShown(_lockGO, !claimable);
        SetShown(_claimedGO, false);
        return;
    }
    const auto& claimed = _isPreimum ? pass->ClaimedPremiumRewards : pass->ClaimedFreeRewards;
    const bool locked = pass->Level() < _level;
    SetShown(_lockGO, locked);
    SetShown(_claimedGO, !locked && std::find(claimed.begin(), claimed.end(), _level) != claimed.end());
}

void Screen_BPRewardItem::ClaimReward() {
    if (_lockGO && _lockGO->ActiveSelf()) {
        if (TopbarView* topbar = TopbarView::Find(ViewLayerType::Top); topbar && _rewardInfo)
            topbar->ShowRewardInfo(*_rewardInfo);
        return;
    }
    if (_claimedGO && _claimedGO->ActiveSelf()) return;
    BattlePassManager& manager = BattlePassManager::Instance();
    if (_level >= manager.LoopLevel())
        manager.ClaimLoopReward(_isPreimum, Ref<Node>(&GetNode()));
    else
        manager.ClaimReward(_level, _isPreimum, Ref<Node>(&GetNode()));
}
